/*
 * Reports a missing display and returns 1 before an application object exists; otherwise shows the
 * main window and runs the program.
 */
#include "main_window/form1.h"
#include "toolkit/application.h"

#include <cstdio>

int main() {
    if (const auto why = tk::missingDisplay()) {
        std::fprintf(stderr, "wayloom: %s\n", why->c_str());
        return 1;
    }
    tk::Application app("wayloom");
    tk::setProgramIcon("wayloom.ico");
    main_window::Form1 form1;
    form1.window().show();
    return app.run();
}
