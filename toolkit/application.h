#pragma once

#include <memory>
#include <string_view>

namespace tk {

// The program's one GUI thread, the platform its windows go on, and its
// look. No command-line argument reaches the platform: the program takes
// none.
class Application {
public:
    // Starts the platform. Where no window can be shown, it says why in one
    // line that begins with the program's name, and the process ends with
    // status 1.
    explicit Application(std::string_view programName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The font of every control that does not ask for its own; where the
    // family is not installed, the platform's own family at that size.
    void setFont(std::string_view family, float points);

    // Runs every handler until the program ends; gives the exit status.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The icon of every window and of the program, one of the built-in pictures.
void setProgramIcon(std::string_view fileName);

}  // namespace tk
