#pragma once

#include "pbasic/recorded_program.h"
#include "toolkit/layout_table.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace arm_dialog {

inline constexpr tk::WindowDesign armDialogDesign{"Move Arms", tk::BorderStyle::None, 3780, 1770, false};

inline constexpr std::array<tk::ControlRow, 7> armDialogControls{{
    {"directionBox", 120, 600, 1335, 315, "Forward", true, 0},
    {"timeBox", 1800, 600, 1815, 285, "127", true, 1},
    {"timeBar", 120, 960, 3135, 255, "", true, 2},
    {"timeCaption", 1800, 240, 1815, 255, "Time: (tenths of seconds)", true, 3},
    {"okButton", 2040, 1320, 1695, 375, "OK", true, 4},
    // Unseen, yet reached by Tab and edited by the user, and read back by the tick: a control, not a member.
    {"pendingCount", 4320, 2040, 255, 285, "0", true, 5},
    {"cancelButton", 240, 1320, 1455, 375, "CANCEL", true, 6},
}};

inline constexpr std::array<std::string_view, 2> directionChoices{"Forward", "Backward"};
inline constexpr int timeMinimum = 0;
inline constexpr int timeMaximum = 254;
inline constexpr int timeAtStart = 127;
inline constexpr int timeMaxLength = 3;

// Exactly "Forward", same case and nothing trimmed, moves the arms forward.
pbasic::Token timedArmToken(std::string_view direction);

// Plain decimal digits of the time.
std::string timeText(int time);

// The number a text begins with: blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign and digits with at most one
// "." whatever the locale. No leading number reads as 0.
struct LeadingNumber {
    double value;
    std::size_t end;  // offset just behind the last character taken
};
LeadingNumber readLeadingNumber(std::string_view text);

// The pending count after one more confirmed arm move.
std::string raisePendingCount(std::string_view pendingCount);

// What a timer tick adds to the function count, and the pending count after it.
struct Fold {
    double amount;
    std::string pendingCount;
};
Fold foldPendingCount(std::string_view pendingCount);

}  // namespace arm_dialog
