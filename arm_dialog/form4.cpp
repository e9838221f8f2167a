/*
 * Connects two buttons and the scroll bar to handlers: scrolling refreshes the shown time, OK
 * appends a line to the caller's text box and raises the pending count, and both buttons hide the
 * window.
 */
#include "form4.h"

namespace arm_dialog {

Form4::Form4(tk::TextBox& recordedText) : tx(recordedText) {
    Command1.setOnClick([this] { Command1_Click(); });
    Command2.setOnClick([this] { Command2_Click(); });
    HScroll1.setOnChange([this] { HScroll1_Change(); });
}

void Form4::Command1_Click() {
    const pbasic::Token token = timedArmToken(Combo1.text());
    const int time = HScroll1.value();
    pbasic::appendDataLine(tx, token, timeText(time));
    Text2.setText(raisePendingCount(Text2.text()));
    Form4Window.hide();
}

void Form4::Command2_Click() { Form4Window.hide(); }

void Form4::HScroll1_Change() { Text1.setText(timeText(HScroll1.value())); }

}  // namespace arm_dialog
