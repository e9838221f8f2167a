/*
 * Works out where the button and the text box go from the window's outer size, raising sizes below
 * the minimum before anything is derived from them.
 */
#include "code_window/code_window_layout.h"

namespace code_window {

CodeWindowLayout codeWindowLayout(float outerWidth, float outerHeight, float buttonWidth, float buttonHeight) {
    CodeWindowLayout layout{};
    if (outerHeight < minimumOuterHeight) layout.outerHeight = outerHeight = minimumOuterHeight;
    if (outerWidth < minimumOuterWidth) layout.outerWidth = outerWidth = minimumOuterWidth;
    // At outer height 900 and button height 375, buttonTop and textHeight both come to 20.
    layout.buttonTop = (outerHeight - 2 * buttonHeight) - 130;
    layout.buttonLeft = outerWidth / 2 - buttonWidth / 2;
    layout.textWidth = outerWidth - 130;
    layout.textHeight = outerHeight - (2 * buttonHeight + 130);
    return layout;
}

}  // namespace code_window
