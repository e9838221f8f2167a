#include "main_window/main_window.h"
#include "toolkit/application.h"

#include <cstdio>

int main() {
    if (const auto why = tk::missingDisplay()) {
        std::fprintf(stderr, "wayloom: %s\n", why->c_str());
        return 1;
    }
    tk::Application app("wayloom");
    tk::setProgramIcon("wayloom.ico");
    main_window::MainWindow form1;
    form1.window().show();
    return app.run();
}
