#include "form3.h"

namespace code_window {

Form3::Form3() {
    Form3Window.setOnResize([this] { Form3_Resize(); });
    Command1.setOnClick([this] { Command1_Click(); });
    Form3_Load();
}

void Form3::Form3_Load() { Form3_Resize(); }

// Setting a size below the minimum raises this step again inside itself; the
// outer run then lays out from what it reads, as the inner one did.
void Form3::Form3_Resize() {
    const auto corrections =
        codeWindowLayout(Form3Window.width(), Form3Window.height(), Command1.width(), Command1.height());
    if (corrections.outerHeight) Form3Window.setHeight(*corrections.outerHeight);
    if (corrections.outerWidth) Form3Window.setWidth(*corrections.outerWidth);
    const auto layout = codeWindowLayout(Form3Window.width(), Form3Window.height(), Command1.width(), Command1.height());
    Command1.setTop(layout.buttonTop);
    Command1.setLeft(layout.buttonLeft);
    Text1.setWidth(layout.textWidth);
    Text1.setHeight(layout.textHeight);
}

void Form3::Command1_Click() { Form3Window.hide(); }

}  // namespace code_window
