/*
 * Writes DATA lines and keeps the function count that goes with them. The count is empty, a whole
 * number or a double; it stays whole while whole amounts are added and becomes a double once a
 * double is added. countText chooses the notation from that state.
 */
#include "pbasic/recorded_program.h"

#include <array>
#include <charconv>
#include <cmath>

namespace pbasic {

std::string_view tokenName(Token token) {
    switch (token) {
    case Token::CmdFrwd: return "CmdFrwd";
    case Token::CmdBack: return "CmdBack";
    case Token::CmdRght: return "CmdRght";
    case Token::CmdLeft: return "CmdLeft";
    case Token::CmdOpen: return "CmdOpen";
    case Token::CmdClos: return "CmdClos";
    case Token::CmdArmF: return "CmdArmF";
    case Token::CmdArmB: return "CmdArmB";
    }
    // Reached just for a value outside the enumeration, which gives an empty name.
    return {};
}

std::string dataLine(Token token, std::string_view digits) {
    std::string line;
    // 24 covers the fixed words and a seven-letter token name, 3 the line ending. The closing tab
    // indents whatever is appended next.
    line.reserve(24 + digits.size() + 3);
    line += " Data ";
    line += tokenName(token);
    line += ", SpdFull, ";
    line += digits;
    line += "\r\n\t";
    return line;
}

void appendDataLine(std::string& text, Token token, std::string_view digits) { text += dataLine(token, digits); }

namespace {

std::string wholeText(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

// 15 significant digits, trailing zeros dropped; an exponent written as E+n or E-n.
std::string shortDecimalText(double value) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    // Without a point the zeros are part of the number: 100000000000000.25 comes out as 15 digits
    // and no point.
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    if (e == std::string::npos) return mantissa;
    std::string exponent = text.substr(e + 1);  // like "+20" or "-07"
    const char sign = exponent.front();
    // Drops the sign, already saved above, and the leading zeros, so 1.5e-07 becomes 1.5E-7.
    exponent.erase(0, exponent.find_first_not_of("+-0", 0));
    return mantissa + 'E' + sign + exponent;
}

}  // namespace

std::string numberText(double value) {
    if (value == 0.0) return "0";  // minus zero too
    // The limit keeps the cast within the 64-bit range; larger, fractional and non-finite values
    // take the decimal path.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return wholeText(static_cast<std::int64_t>(value));
    return shortDecimalText(value);
}

double FunctionCount::value() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    // An empty count is worth zero in sums, though countText shows it as no text at all.
    return 0.0;
}

void FunctionCount::addToCount(std::int64_t amount) {
    if (isDouble())
        value_ = std::get<double>(value_) + static_cast<double>(amount);
    else
        value_ = (isWhole() ? std::get<std::int64_t>(value_) : 0) + amount;
}

// The result is a double even when the sum is whole, and numberText still prints 3.0 as 3.
void FunctionCount::addToCount(double amount) { value_ = value() + amount; }

std::string FunctionCount::countText() const {
    if (isEmpty()) return {};
    if (isWhole()) return wholeText(std::get<std::int64_t>(value_));
    return numberText(std::get<double>(value_));
}

}  // namespace pbasic
