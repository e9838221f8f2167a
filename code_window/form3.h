#pragma once

#include "code_window/code_window_layout.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace code_window {

// The code window: the PBASIC text in a box the user copies from.
class Form3 {
public:
    Form3();
    tk::Window& window() { return Form3Window; }

    tk::Window Form3Window{form3Window};
    tk::TextBox Text1{Form3Window, tk::rowNamed(form3Controls, "Text1"),
                      {.multiLine = true, .scrollBars = true, .fontFamily = "Courier", .fontPoints = 9.75f}};
    tk::PushButton Command1{Form3Window, tk::rowNamed(form3Controls, "Command1")};

private:
    void Form3_Load();
    void Form3_Resize();
    void Command1_Click();
};

}  // namespace code_window
