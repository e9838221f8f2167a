// readLeadingNumber on any text: it takes blanks, tabs and line feeds
// anywhere, then an optional sign, digits and at most one point; it never
// takes a character behind the first one it cannot take, and its value is
// that of the characters taken, read plainly in the C locale.

#include "arm_dialog/arm_dialog_logic.h"
#include "fuzz_support.h"

#include <locale.h>
#include <cerrno>
#include <cfloat>
#include <cmath>

namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the reading could take the character after the ones taken so far.
bool canTake(std::string_view taken, char c) {
    if (isDigit(c)) return true;
    if (c == '.') return taken.find('.') == std::string_view::npos;
    if (c == '+' || c == '-') return taken.empty();
    return false;
}

// The characters taken, without the skipped ones, as strtod reads them in
// the C locale, whatever the locale of the process.
double plainReading(const std::string& taken) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    errno = 0;
    return strtod_l(taken.c_str(), nullptr, cLocale);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useTheEnvironmentsLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const arm_dialog::LeadingNumber number = arm_dialog::readLeadingNumber(text);
    fuzz::require(number.end <= text.size(), "the end lies within the text", text);
    fuzz::require(number.end == 0 || !isSkipped(text[number.end - 1]), "the end lies behind a character taken", text);

    std::string taken;
    for (const char c : text.substr(0, number.end)) {
        if (isSkipped(c)) continue;
        fuzz::require(canTake(taken, c), "only a sign, digits and one point are taken", text);
        taken += c;
    }
    const std::size_t next = text.find_first_not_of(" \t\n", number.end);
    fuzz::require(next == std::string_view::npos || !canTake(taken, text[next]),
                  "the reading stops at the first character it cannot take", text);

    if (taken.find_first_of("0123456789") == std::string::npos) {
        fuzz::require(number.value == 0, "no digit reads as 0", text);
        return 0;
    }
    const double plain = plainReading(taken);
    if (errno == ERANGE && std::fabs(plain) <= DBL_MIN)  // beneath the smallest normal number
        fuzz::require(std::fabs(number.value) <= DBL_MIN, "a number too small for a double reads as nearly 0", text);
    else
        fuzz::require(number.value == plain, "the value of the characters taken", text);
    return 0;
}
