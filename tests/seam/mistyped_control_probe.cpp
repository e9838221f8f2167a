// Built only by the seam test, which expects it to fail: a control name that
// no row of the layout has is found out while compiling.
#include "main_window/main_window_layout.h"

const tk::ControlRow& probe() { return tk::rowNamed(main_window::mainWindowControls, "fieldMpa"); }
