#include "code_window/code_window.h"

namespace code_window {

CodeWindow::CodeWindow() {
    window_.setOnResize([this] { layOut(); });
    okButton.setOnClick([this] { window_.hide(); });
    layOut();
}

// Setting a size below the minimum raises this step again inside itself; the
// outer run then lays out from what it reads, as the inner one did.
void CodeWindow::layOut() {
    const auto corrections = codeWindowLayout(window_.width(), window_.height(), okButton.width(), okButton.height());
    if (corrections.outerHeight) window_.setHeight(*corrections.outerHeight);
    if (corrections.outerWidth) window_.setWidth(*corrections.outerWidth);
    const auto layout = codeWindowLayout(window_.width(), window_.height(), okButton.width(), okButton.height());
    okButton.setTop(layout.buttonTop);
    okButton.setLeft(layout.buttonLeft);
    codeText.setWidth(layout.textWidth);
    codeText.setHeight(layout.textHeight);
}

}  // namespace code_window
