#pragma once

#include "pbasic/recorded_program.h"

#include <string>
#include <string_view>

namespace main_window {

enum class ArmRow { Open, Close };

struct ArmCommand {
    std::string text;  // the recorded text with the arm line behind it
    pbasic::FunctionCount functionCount;
    std::string_view armState;  // for the arm-state label
};

// "Open Arms" or "Close Arms": one line with the fixed parameter 1, counted at once.
ArmCommand armCommand(ArmRow row, std::string text, pbasic::FunctionCount functionCount);

}  // namespace main_window
