#pragma once

#include "main_window/guide_line.h"
#include "toolkit/layout_table.h"

#include <array>
#include <string_view>

namespace main_window {

inline constexpr tk::WindowDesign mainWindowDesign{"Wayloom", tk::BorderStyle::FixedSingle, 9600, 5235, true};

// In tab order. The marker sits on the map, the rest in the window's inner
// area; the recorded text lies beyond it, unseen yet reachable by the Tab key.
inline constexpr std::array<tk::ControlRow, 9> mainWindowControls{{
    {"fieldMap", 120, 120, 9375, 4215, "", true, 0},
    {"robotMarker", 5580, 3410, 530, 430, "", true, 1},
    {"openArmsButton", 4080, 4560, 1215, 495, "Open Arms", true, 2},
    {"closeArmsButton", 5280, 4560, 1215, 495, "Close Arms", true, 3},
    {"armStateLabel", 1800, 4680, 1815, 255, "", true, 4},
    {"lastDriveTitle", 6600, 4680, 855, 255, "Last Drive:", true, 5},
    {"lastDriveLabel", 7440, 4680, 2055, 255, "", true, 6},
    {"moveArmsButton", 120, 4560, 1335, 615, "Move Arms", true, 7},
    // Reached by Tab and edited by the user, and read back as the program: a control, not a member.
    {"recordedText", 9720, 6000, 150, 285, "", true, 8},
}};

inline constexpr int guideLineWidth = 3;  // pixels, and so is the map's pen
inline constexpr Point startPosition{5580, 3410};

// What the start-up step sets, apart from the pictures.
struct StartState {
    std::string_view armState;
    bool persistentDrawing;
    int penWidth;
    std::string_view recordedText;
    Point markerPosition;
    Point centre;  // lastX, lastY
};

StartState startState(Point start, float markerWidth, float markerHeight);

}  // namespace main_window
