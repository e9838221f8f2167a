/*
 * Holds the main window's controls and the state its handlers share: the stored centre, the axis
 * and the count. Members are built in the order written, and that order matters, as the map and
 * the controls after it take an earlier member as parent. The handlers registered on the controls
 * capture this, so the object must stay at its address while they can fire. Outside code reads the
 * private state through the const accessors, and the handlers write it.
 */
#pragma once

#include "arm_dialog/form4.h"
#include "code_window/form3.h"
#include "main_window/arm_commands.h"
#include "main_window/main_window_layout.h"
#include "pbasic/recorded_program.h"
#include "toolkit/controls.h"
#include "toolkit/picture_area.h"
#include "toolkit/window.h"

#include <optional>

namespace main_window {

// The main window: the field map with the robot marker and the guide line,
// the arm buttons, the menus, and the state of the whole tool.
class Form1 {
public:
    Form1();
    tk::Window& window() { return Form1Window; }

    float lastX() const { return lastX_; }
    float lastY() const { return lastY_; }
    std::optional<int> lineAxis() const { return lineAxis_; }
    const pbasic::FunctionCount& functionCount() const { return functionCount_; }

    tk::Window Form1Window{form1Window};
    tk::PictureArea Picture1{Form1Window, tk::rowNamed(form1Controls, "Picture1"), tk::Border::Sunken};
    tk::PictureArea Picture2{Picture1, tk::rowNamed(form1Controls, "Picture2"), tk::Border::None};
    // Starts at the design position, where both ends lie off the marker's centre; the first
    // pointer move replaces it.
    tk::LineShape Line1{Picture1, "Line1", guideLineDesign.start.x, guideLineDesign.start.y,
                        guideLineDesign.end.x, guideLineDesign.end.y, guideLineWidth};
    tk::PushButton Command4{Form1Window, tk::rowNamed(form1Controls, "Command4")};
    tk::PushButton Command5{Form1Window, tk::rowNamed(form1Controls, "Command5")};
    tk::Label Label2{Form1Window, tk::rowNamed(form1Controls, "Label2")};
    tk::Label Label3{Form1Window, tk::rowNamed(form1Controls, "Label3")};
    tk::Label Label4{Form1Window, tk::rowNamed(form1Controls, "Label4")};
    tk::PushButton Command6{Form1Window, tk::rowNamed(form1Controls, "Command6")};
    tk::PictureArea Picture3{Form1Window, tk::rowNamed(form1Controls, "Picture3"), tk::Border::Sunken};
    tk::TextBox tx{Form1Window, tk::rowNamed(form1Controls, "tx")};    // the recorded program
    tk::TextBox tx1{Form1Window, tk::rowNamed(form1Controls, "tx1")};  // the mirror buffer
    tk::Timer Timer1{Form1Window, 100};

    tk::FormSlot<code_window::Form3> codeWindow{[] { return std::make_unique<code_window::Form3>(); }};
    // The dialog is handed this form's tx, so the recorded text has one holder. Standing behind
    // tx, the slot is destroyed before it.
    tk::FormSlot<arm_dialog::Form4> armDialog{[this] { return std::make_unique<arm_dialog::Form4>(tx); }};

private:
    void buildMenu();

    void Form1_Load();
    void Form1_Unload();
    void Picture1_MouseMove(const tk::MouseEvent& event);
    void Picture1_MouseDown(const tk::MouseEvent& event);
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void New_Click();
    void Close_Click();
    void Command1_Click();
    void Timer1_Timer();

    void armCommandClick(ArmRow row);

    float lastX_ = 0;
    float lastY_ = 0;
    // Empty until the pointer first moves over the map.
    std::optional<int> lineAxis_;
    pbasic::FunctionCount functionCount_;
};

}  // namespace main_window
