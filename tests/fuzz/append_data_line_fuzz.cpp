// appendDataLine on any text, with any token and any digits: the text stays
// as it was, and exactly one DATA line follows it.

#include "fuzz_support.h"
#include "pbasic/recorded_program.h"

#include <array>

namespace {

struct TokenRow {
    pbasic::Token token;
    std::string_view name;
};

constexpr std::array<TokenRow, 8> tokens{{
    {pbasic::Token::CmdFrwd, "CmdFrwd"},
    {pbasic::Token::CmdBack, "CmdBack"},
    {pbasic::Token::CmdRght, "CmdRght"},
    {pbasic::Token::CmdLeft, "CmdLeft"},
    {pbasic::Token::CmdOpen, "CmdOpen"},
    {pbasic::Token::CmdClos, "CmdClos"},
    {pbasic::Token::CmdArmF, "CmdArmF"},
    {pbasic::Token::CmdArmB, "CmdArmB"},
}};

}  // namespace

// Input: a token byte, a length byte, that many bytes of digits, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const TokenRow& row = tokens[input.byte() % tokens.size()];
    const std::string digits(input.bytes(input.byte()));
    const std::string text(input.rest());
    const std::string_view whole(reinterpret_cast<const char*>(data), size);

    const std::string expected = text + " Data " + std::string(row.name) + ", SpdFull, " + digits + "\r\n\t";

    std::string plain = text;
    pbasic::appendDataLine(plain, row.token, digits);
    fuzz::require(plain == expected, "the text, then one DATA line", whole);

    pbasic::RecordedText holder;
    holder.setText(text);
    pbasic::appendDataLine(holder, row.token, digits);
    fuzz::require(holder.text() == expected, "the same through a holder read and written whole", whole);
    return 0;
}
