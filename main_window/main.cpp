/*
 * Applies the program-wide settings before the main window is built, then runs the event loop.
 */
#include "main_window/main_window.h"
#include "main_window/program_setup.h"
#include "toolkit/application.h"

int main() {
    tk::Application app("wayloom");
    main_window::setUpProgram(app);
    main_window::MainWindow mainWindow;
    mainWindow.window().show();
    return app.run();
}
