/*
 * Stateless conversions between the dialog's texts and the numbers and tokens behind them. Both
 * pending-count functions read through readLeadingNumber, so edited text counts as the number it
 * begins with.
 */
#include "arm_dialog/arm_dialog_logic.h"

#include <charconv>
#include <limits>

namespace arm_dialog {

namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Too many digits for a double: too large when a whole digit other than 0 stands, else too small.
double outOfRange(std::string_view magnitude) {
    const std::string_view whole = magnitude.substr(0, magnitude.find('.'));
    return whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : std::numeric_limits<double>::infinity();
}

}  // namespace

pbasic::Token timedArmToken(std::string_view direction) {
    return direction == "Forward" ? pbasic::Token::CmdArmF : pbasic::Token::CmdArmB;
}

std::string timeText(int time) { return std::to_string(time); }

LeadingNumber readLeadingNumber(std::string_view text) {
    std::string number;  // the characters taken, without the skipped ones
    std::size_t end = 0;
    bool hasDigit = false;
    bool hasPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isSkipped(c)) continue;
        // A sign counts only as the first character taken, so "1-2" stops at the minus and gives 1
        // with end 1.
        const bool sign = (c == '+' || c == '-') && number.empty();
        const bool point = c == '.' && !hasPoint;
        if (!sign && !point && !isDigit(c)) break;
        hasDigit = hasDigit || isDigit(c);
        hasPoint = hasPoint || point;
        number += c;
        // Moves only for characters taken, so trailing blanks stay behind it: "1 2 " gives 12 with
        // end 3.
        end = i + 1;
    }
    // A lone sign still moves end: "-" gives 0 with end 1.
    if (!hasDigit) return {0.0, end};

    const bool negative = number.front() == '-';
    std::string_view magnitude(number);
    // from_chars rejects a leading plus, so either sign is cut off here and the minus is put back
    // on return.
    if (number.front() == '+' || negative) magnitude.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
    if (result.ec == std::errc::result_out_of_range) value = outOfRange(magnitude);
    return {negative ? -value : value, end};
}

std::string raisePendingCount(std::string_view pendingCount) {
    return pbasic::numberText(readLeadingNumber(pendingCount).value + 1.0);
}

Fold foldPendingCount(std::string_view pendingCount) { return {readLeadingNumber(pendingCount).value, "0"}; }

}  // namespace arm_dialog
