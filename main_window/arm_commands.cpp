/*
 * Appends one arm line to the text and adds one to the count, so the two results stay in step.
 */
#include "main_window/arm_commands.h"

namespace main_window {

ArmCommand armCommand(ArmRow row, std::string text, pbasic::FunctionCount functionCount) {
    const bool open = row == ArmRow::Open;
    pbasic::appendDataLine(text, open ? pbasic::Token::CmdOpen : pbasic::Token::CmdClos, "1");
    // The explicit std::int64_t picks the whole-number overload, so a whole count is not turned
    // into a double.
    functionCount.addToCount(std::int64_t{1});
    return {std::move(text), functionCount, open ? "Arms are open" : "Arms are closed"};
}

}  // namespace main_window
