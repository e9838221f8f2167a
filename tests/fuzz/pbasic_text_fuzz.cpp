// The PBASIC text built from any recorded text and any count: it begins with
// the header rule and ends with the closing rule, holds the right-side
// program with the recorded text unchanged and the mirrored left-side
// program, and shows the count the same way in its three places.

#include "fuzz_support.h"
#include "pbasic/pbasic_text.h"

#include <cmath>
#include <optional>

namespace {

const std::string headerRule = "'" + std::string(21, '=') + "Autonomous Mode" + std::string(22, '=');
const std::string closingRule = "'" + std::string(58, '=');
const std::string countBefore = "\r\n'This autonomous program has ";
const std::string tail =
    " functions\r\n\r\n'This autonomous program was created using\r\n'   Halvaric's Wayloom\r\n\r\n" + closingRule;

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The count of a constant line "<name>  CON <count>" TAB closing a program.
std::string_view constantCount(std::string_view program, std::string_view prefix) {
    const std::size_t at = program.rfind(prefix);
    if (at == std::string_view::npos || !endsWith(program, "\t")) return "<no constant line>";
    return program.substr(at + prefix.size(), program.size() - 1 - at - prefix.size());
}

// A count and how a person writes it: nothing while empty, plain decimal
// digits for a whole value, a minus sign only when negative. Fractions and
// double-precision values from 10^15 on are written as the number routines
// choose; they have no expected form here.
struct Count {
    pbasic::FunctionCount count;
    std::optional<std::string> plainly;
};

Count countFrom(fuzz::Input& input) {
    Count made;
    switch (input.byte() % 3) {
    case 1: {
        const std::int64_t amount = input.bitsOf<std::int64_t>() % 1'000'000'000'000'000'000;
        made.count.addToCount(amount);
        made.plainly = std::to_string(amount);
        break;
    }
    case 2: {
        const double amount = input.bitsOf<double>();
        made.count.addToCount(amount);
        if (std::isfinite(amount) && amount == std::trunc(amount) && std::fabs(amount) < 1e15)
            made.plainly = std::to_string(static_cast<long long>(amount));
        break;
    }
    default: made.plainly = ""; break;
    }
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useTheEnvironmentsLocale();
    return 0;
}

// Input: a kind byte (empty, whole or double-precision count), eight bytes of
// the count's value, then the recorded text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    fuzz::Input input(data, size);
    const auto [count, plainly] = countFrom(input);
    const std::string_view recorded = input.rest();

    const std::string right = pbasic::buildRightProgram(recorded, count);
    const std::string left = pbasic::mirrorProgram(right);
    const std::string text = pbasic::buildPbasicText(right, left, count);

    fuzz::require(startsWith(text, headerRule + "\r\n\r\n" + right + "\r\n\r\n" + left + countBefore),
                  "header rule, empty line, right program, empty line, left program, count comment", whole);
    fuzz::require(endsWith(text, tail), "ends with the credit and the closing rule", whole);
    fuzz::require(startsWith(right, recorded) && startsWith(right.substr(recorded.size()), "\r\nRghtMax  CON "),
                  "the right program is the recorded text, unchanged, then the constant line", whole);

    const std::size_t commentCount = headerRule.size() + 4 + right.size() + 4 + left.size() + countBefore.size();
    fuzz::require(text.size() >= commentCount + tail.size(), "room for the count comment", whole);
    const std::string_view inComment =
        std::string_view(text).substr(commentCount, text.size() - commentCount - tail.size());
    const std::string_view inRight = constantCount(right, "\r\nRghtMax  CON ");
    const std::string_view inLeft = constantCount(left, "\r\nLeftMax  CON ");
    fuzz::require(inRight == inLeft && inLeft == inComment, "the count is the same in its three places", whole);
    fuzz::require(!plainly || inComment == *plainly, "a whole count is written in plain digits", whole);
    return 0;
}
