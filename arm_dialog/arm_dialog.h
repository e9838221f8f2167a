#pragma once

#include "arm_dialog/arm_dialog_logic.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace arm_dialog {

// The timed arm-move dialog. Its lines go straight into the main window's
// recorded text; the main window's timer counts them from the pending count.
class ArmDialog {
public:
    explicit ArmDialog(tk::TextBox& recordedText);
    tk::Window& window() { return window_; }

private:
    tk::Window window_{armDialogDesign};

public:
    tk::ComboBox directionBox{window_, tk::rowNamed(armDialogControls, "directionBox"), directionChoices};
    tk::TextBox timeBox{
        window_, tk::rowNamed(armDialogControls, "timeBox"), {.readOnly = true, .maxLength = timeMaxLength}};
    tk::HScrollBar timeBar{
        window_, tk::rowNamed(armDialogControls, "timeBar"), {timeMinimum, timeMaximum, timeAtStart, 1, 1}};
    tk::Label timeCaption{window_, tk::rowNamed(armDialogControls, "timeCaption")};
    tk::PushButton okButton{window_, tk::rowNamed(armDialogControls, "okButton")};
    tk::TextBox pendingCount{window_, tk::rowNamed(armDialogControls, "pendingCount")};
    tk::PushButton cancelButton{window_, tk::rowNamed(armDialogControls, "cancelButton")};

private:
    void confirm();
    void cancel();
    void showTime();

    tk::TextBox& recordedText_;
};

}  // namespace arm_dialog
