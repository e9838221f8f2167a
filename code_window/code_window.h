#pragma once

#include "code_window/code_window_layout.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace code_window {

// The code window: the PBASIC text in a box the user copies from.
class CodeWindow {
public:
    CodeWindow();
    tk::Window& window() { return window_; }

private:
    tk::Window window_{codeWindowDesign};

public:
    tk::TextBox codeText{window_,
                         tk::rowNamed(codeWindowControls, "codeText"),
                         {.multiLine = true, .scrollBars = true, .fontFamily = "Courier", .fontPoints = 9.75f}};
    tk::PushButton okButton{window_, tk::rowNamed(codeWindowControls, "okButton")};

private:
    void layOut();
};

}  // namespace code_window
