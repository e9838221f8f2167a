// raisePendingCount on any text: for an ordinary count, a whole number below
// 10^15, the raised text is the next number in plain digits and reads back
// as the reading plus one; for a fraction whose fifteen significant digits
// stay below 10^15 (beyond, the text takes an exponent, as whole numbers do
// from 10^15 on) it reads back as the reading plus one to fifteen
// significant digits, with a point whatever the locale.

#include "arm_dialog/arm_dialog_logic.h"
#include "fuzz_support.h"

#include <cmath>

namespace {

bool isOrdinary(double value) { return std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15; }

// From here up, fifteen significant digits round to 1E+15.
constexpr double roundsToTenToTheFifteen = 999999999999999.5;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useTheEnvironmentsLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double reading = arm_dialog::readLeadingNumber(text).value;
    const double raised = reading + 1;
    const std::string written = arm_dialog::raisePendingCount(text);
    const double readBack = arm_dialog::readLeadingNumber(written).value;

    if (isOrdinary(reading) && isOrdinary(raised)) {
        fuzz::require(written == std::to_string(static_cast<long long>(raised)), "the next number in plain digits",
                      text);
        fuzz::require(readBack == raised, "reads back as the reading plus one", text);
    } else if (std::isfinite(raised) && std::fabs(raised) >= 1e-4 && std::fabs(raised) < roundsToTenToTheFifteen) {
        fuzz::require(written.find_first_of(",eE") == std::string::npos, "a point, and no exponent", text);
        fuzz::require(std::fabs(readBack - raised) <= std::fabs(raised) * 1e-14,
                      "reads back as the reading plus one, to fifteen digits", text);
    }
    return 0;
}
