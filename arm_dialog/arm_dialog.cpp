/*
 * Turns a press of OK into one recorded arm-move line and a raised pending count, and mirrors the
 * scroll bar's value in the read-only time box.
 */
#include "arm_dialog/arm_dialog.h"

namespace arm_dialog {

ArmDialog::ArmDialog(tk::TextBox& recordedText) : recordedText_(recordedText) {
    okButton.setOnClick([this] { confirm(); });
    cancelButton.setOnClick([this] { cancel(); });
    timeBar.setOnChange([this] { showTime(); });
}

void ArmDialog::confirm() {
    const pbasic::Token token = timedArmToken(directionBox.text());
    const int time = timeBar.value();
    pbasic::appendDataLine(recordedText_, token, timeText(time));
    // The count is kept as text in the control, so it is parsed again at each OK.
    pendingCount.setText(raisePendingCount(pendingCount.text()));
    window_.hide();
}

void ArmDialog::cancel() { window_.hide(); }

void ArmDialog::showTime() { timeBox.setText(timeText(timeBar.value())); }

}  // namespace arm_dialog
