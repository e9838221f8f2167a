#pragma once

#include "toolkit/layout_table.h"

#include <array>
#include <optional>

namespace code_window {

inline constexpr tk::WindowDesign codeWindowDesign{"PBASIC CODE", tk::BorderStyle::Sizable, 8925, 5820, false};

inline constexpr std::array<tk::ControlRow, 2> codeWindowControls{{
    {"codeText", 0, 0, 8895, 5415, "", true, 0},
    {"okButton", 3600, 5400, 1455, 375, "OK", true, 1},
}};

inline constexpr float minimumOuterWidth = 1000;
inline constexpr float minimumOuterHeight = 900;

// What the window's size and its button's size make of the layout; the
// corrections come first and the rest is computed from the corrected size.
struct CodeWindowLayout {
    std::optional<float> outerHeight;  // to set, when below the minimum
    std::optional<float> outerWidth;
    float buttonTop;
    float buttonLeft;
    float textWidth;
    float textHeight;
};

CodeWindowLayout codeWindowLayout(float outerWidth, float outerHeight, float buttonWidth, float buttonHeight);

}  // namespace code_window
