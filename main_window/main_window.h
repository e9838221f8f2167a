/*
 * Holds the main window's controls, its two secondary windows and the state that the handlers
 * share. Members are built in the order they are declared, and that order matters here: the window
 * comes first, then the controls placed on it, and the map before the marker and the guide line
 * that lie on it. The controls are public, while the remaining state can be read from outside
 * through const accessors but is changed by the private handlers.
 */
#pragma once

#include "arm_dialog/arm_dialog.h"
#include "code_window/code_window.h"
#include "main_window/arm_commands.h"
#include "main_window/main_window_layout.h"
#include "pbasic/recorded_program.h"
#include "toolkit/controls.h"
#include "toolkit/picture_area.h"
#include "toolkit/window.h"

#include <optional>
#include <string>

namespace main_window {

// The main window: the field map with the robot marker and the guide line,
// the arm buttons, the menus, and the state of the whole tool.
class MainWindow {
public:
    MainWindow();
    tk::Window& window() { return window_; }

    float lastX() const { return lastX_; }
    float lastY() const { return lastY_; }
    std::optional<int> lineAxis() const { return lineAxis_; }
    const pbasic::FunctionCount& functionCount() const { return functionCount_; }
    const tk::Picture& pristineMap() const { return pristineMap_; }
    const std::string& mirrorBuffer() const { return mirrorBuffer_; }

private:
    // Has to stay above the controls, which take it as their parent in their initializers.
    tk::Window window_{mainWindowDesign};

public:
    tk::PictureArea fieldMap{window_, tk::rowNamed(mainWindowControls, "fieldMap"), tk::Border::Sunken};
    tk::PictureArea robotMarker{fieldMap, tk::rowNamed(mainWindowControls, "robotMarker"), tk::Border::None};
    tk::LineShape guideLine{
        fieldMap,      guideLineDesign.start.x, guideLineDesign.start.y, guideLineDesign.end.x, guideLineDesign.end.y,
        guideLineWidth};
    tk::PushButton openArmsButton{window_, tk::rowNamed(mainWindowControls, "openArmsButton")};
    tk::PushButton closeArmsButton{window_, tk::rowNamed(mainWindowControls, "closeArmsButton")};
    tk::Label armStateLabel{window_, tk::rowNamed(mainWindowControls, "armStateLabel")};
    tk::Label lastDriveTitle{window_, tk::rowNamed(mainWindowControls, "lastDriveTitle")};
    tk::Label lastDriveLabel{window_, tk::rowNamed(mainWindowControls, "lastDriveLabel")};
    tk::PushButton moveArmsButton{window_, tk::rowNamed(mainWindowControls, "moveArmsButton")};
    tk::TextBox recordedText{window_, tk::rowNamed(mainWindowControls, "recordedText")};
    tk::Timer armCountTimer{window_, 100};

    tk::WindowSlot<code_window::CodeWindow> codeWindow{[] { return std::make_unique<code_window::CodeWindow>(); }};
    // The factory captures this and hands the dialog recordedText itself, so the dialog works with
    // the same text box as the main window.
    tk::WindowSlot<arm_dialog::ArmDialog> armDialog{
        [this] { return std::make_unique<arm_dialog::ArmDialog>(recordedText); }};

private:
    void buildMenu();

    void startUp();
    void steerGuideLine(const tk::MouseEvent& event);
    void commitGuideLine(const tk::MouseEvent& event);
    void recordArmCommand(ArmRow row);
    void showArmDialog();
    void startNew();
    void writePbasic();
    void countArmMoves();

    tk::Picture pristineMap_;   // the field map as it was before anything was drawn
    std::string mirrorBuffer_;  // the left-side program, while "to PBASIC" writes it
    // The marker's centre, from which the next drive is measured. Set at start-up, by each pointer
    // move and by each commit.
    float lastX_ = 0;
    float lastY_ = 0;
    // Empty until the first pointer move over the map, then 1 for horizontal or 0 for vertical.
    std::optional<int> lineAxis_;
    // Grows by one for each drive or arm line recorded here, and by the amounts folded in from the
    // arm dialog.
    pbasic::FunctionCount functionCount_;
};

}  // namespace main_window
