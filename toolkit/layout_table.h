#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

// A window's layout as plain data: usable, and testable, without any window.
// Places and sizes are twips; a control's place is in its container's inner
// coordinates, its size the outer size.
namespace tk {

struct ControlRow {
    std::string_view name;
    float left;
    float top;
    float width;
    float height;
    std::string_view caption;  // a label's or button's caption, a box's text
    bool shown;
    int tabIndex;
};

enum class BorderStyle { None, FixedSingle, Sizable };

struct WindowDesign {
    std::string_view caption;
    BorderStyle border;
    float innerWidth;  // below the menu bar, where there is one
    float innerHeight;
    bool hasMenuBar;
};

// The row of a layout table that names the control. Looked up while
// compiling, so a name that no row has does not build.
consteval const ControlRow& rowNamed(std::span<const ControlRow> table, std::string_view name) {
    for (const auto& row : table)
        if (row.name == name) return row;
    throw std::out_of_range("no control of that name in the layout");
}

}  // namespace tk
