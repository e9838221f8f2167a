#pragma once

#include "toolkit/application.h"

namespace main_window {

// What the program chooses for itself once its application has started,
// before its first window: the window tests and benchmarks choose the same.
void setUpProgram(tk::Application& app);

}  // namespace main_window
