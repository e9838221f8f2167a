#pragma once

#include "main_window/guide_line.h"
#include "pbasic/recorded_program.h"
#include "toolkit/layout_table.h"

#include <array>
#include <optional>
#include <string_view>

namespace main_window {

inline constexpr tk::WindowDesign form1Window{"Form1", "Wayloom", tk::BorderStyle::FixedSingle, 9600, 5235, true};

// In tab order. The map's marker sits on the map; tx lies beyond the inner
// area, unseen yet reachable by the Tab key; Picture3 and tx1 are hidden.
inline constexpr std::array<tk::ControlRow, 11> form1Controls{{
    {"Picture1", tk::ControlKind::PictureArea, "Form1", 120, 120, 9375, 4215, "", true, 0},
    {"Picture2", tk::ControlKind::PictureArea, "Picture1", 5580, 3410, 530, 430, "", true, 1},
    {"Command4", tk::ControlKind::PushButton, "Form1", 4080, 4560, 1215, 495, "Open Arms", true, 2},
    {"Command5", tk::ControlKind::PushButton, "Form1", 5280, 4560, 1215, 495, "Close Arms", true, 3},
    {"Label2", tk::ControlKind::Label, "Form1", 1800, 4680, 1815, 255, "", true, 4},
    {"Label3", tk::ControlKind::Label, "Form1", 6600, 4680, 855, 255, "Last Drive:", true, 5},
    {"Label4", tk::ControlKind::Label, "Form1", 7440, 4680, 2055, 255, "", true, 6},
    {"Command6", tk::ControlKind::PushButton, "Form1", 120, 4560, 1335, 615, "Move Arms", true, 7},
    {"Picture3", tk::ControlKind::PictureArea, "Form1", 9600, 6000, 615, 255, "", false, 8},
    {"tx", tk::ControlKind::TextBox, "Form1", 9720, 6000, 150, 285, "", true, 9},
    {"tx1", tk::ControlKind::TextBox, "Form1", 9720, 6000, 255, 285, "", false, 10},
}};

struct MenuItemSpec {
    std::string_view name;
    std::string_view caption;
    std::string_view menu;  // the drop-down menu it stands in; empty: on the bar itself
};

inline constexpr std::array<MenuItemSpec, 5> form1Menu{{
    {"File", "File", ""},
    {"New", "New", "File"},
    {"minu", "-", "File"},
    {"Close", "Close", "File"},
    {"Command1", "to PBASIC", ""},
}};

inline constexpr int guideLineWidth = 3;  // pixels, and so is the map's pen
inline constexpr Point startPosition{5580, 3410};

// What the start-up step leaves behind, apart from the pictures.
struct StartState {
    std::string_view armState;  // Label2
    bool persistentDrawing;
    int penWidth;
    std::string_view recordedText;
    Point markerPosition;
    Point centre;  // lastX, lastY
    std::string_view lastDrive;  // Label4
    std::optional<int> lineAxis;
    pbasic::FunctionCount functionCount;  // empty
    Segment guideLine;
};

StartState startState(Point start, float markerWidth, float markerHeight);

}  // namespace main_window
