// Built only by the seam test, which expects it to fail: with the cores'
// include paths and libraries, no Qt header can be found.
#include "arm_dialog/arm_dialog_logic.h"
#include "code_window/code_window_layout.h"
#include "main_window/main_window_layout.h"
#include "pbasic/pbasic_text.h"

#include <QString>

QString probe() { return {}; }
