#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

// Why no window could be shown, or nothing when there is a display.
std::optional<std::string> missingDisplay();

// The program's one GUI thread and its look. No command-line argument
// reaches the platform: the program takes none.
class Application {
public:
    explicit Application(std::string_view programName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs every handler until the program ends; gives the exit status.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The icon of every window and of the program, one of the built-in pictures.
void setProgramIcon(std::string_view fileName);

}  // namespace tk
