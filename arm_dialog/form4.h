#pragma once

#include "arm_dialog/arm_dialog_logic.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace arm_dialog {

// The timed arm-move dialog. Its lines go straight into the main window's
// recorded text; the main window's timer counts them from the pending count.
class Form4 {
public:
    explicit Form4(tk::TextBox& recordedText);
    tk::Window& window() { return Form4Window; }

    tk::Window Form4Window{form4Window};
    tk::ComboBox Combo1{Form4Window, tk::rowNamed(form4Controls, "Combo1"), directionChoices};
    tk::TextBox Text1{Form4Window, tk::rowNamed(form4Controls, "Text1"),
                      {.readOnly = true, .maxLength = timeMaxLength}};
    tk::HScrollBar HScroll1{Form4Window, tk::rowNamed(form4Controls, "HScroll1"),
                            {timeMinimum, timeMaximum, timeAtStart, 1, 1}};
    tk::Label Label1{Form4Window, tk::rowNamed(form4Controls, "Label1")};
    tk::PushButton Command1{Form4Window, tk::rowNamed(form4Controls, "Command1")};
    tk::TextBox Text2{Form4Window, tk::rowNamed(form4Controls, "Text2")};  // the pending count
    tk::PushButton Command2{Form4Window, tk::rowNamed(form4Controls, "Command2")};

private:
    void Command1_Click();
    void Command2_Click();
    void HScroll1_Change();

    tk::TextBox& tx;
};

}  // namespace arm_dialog
