#pragma once

#include "toolkit/layout_table.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Windows, their menus and timers. Places and sizes are twips (15 to a
// logical pixel); what the program sets reads back exactly as set.
namespace tk {

namespace detail {
struct Surface;
struct WindowImpl;
struct MenuImpl;
struct TimerImpl;
struct Access;
}  // namespace detail

class Window;

// Something controls stand in: a window's inner area or a picture area.
class Container {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

protected:
    friend struct detail::Access;
    Container() = default;
    ~Container() = default;
    detail::Surface* surface_ = nullptr;
};

// A drop-down menu of a window's menu bar, made by the bar.
class Menu {
public:
    ~Menu();
    void addItem(std::string_view caption, std::function<void()> onClick);
    void addSeparator();

private:
    friend class MenuBar;
    Menu();
    std::unique_ptr<detail::MenuImpl> impl_;
};

// A window's menu bar, made by the window.
class MenuBar {
public:
    ~MenuBar();
    Menu& addMenu(std::string_view caption);
    // A command on the bar itself, with no drop-down menu.
    void addCommand(std::string_view caption, std::function<void()> onClick);

private:
    friend class Window;
    explicit MenuBar(Window& window);
    Window& window_;
    std::vector<std::unique_ptr<Menu>> menus_;
};

template <typename OwnedWindow>
class WindowSlot;

class Window : public Container {
public:
    // Created hidden and centred on the screen, with the program's icon.
    explicit Window(const WindowDesign& design);
    ~Window();

    // The outer size and place: frame, title bar and menu bar included.
    float left() const;
    float top() const;
    float width() const;
    float height() const;
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);  // runs the resize step when the size changes
    void setHeight(float twips);

    // Showing does not block; hiding keeps size, place and contents.
    void show();
    void hide();
    bool isVisible() const;

    // Runs after every change of the size, also inside a size set by itself.
    void setOnResize(std::function<void()> onResize);
    // Runs when the window is asked to close, before it goes.
    void setOnUnload(std::function<void()> onUnload);

    MenuBar& menuBar();

private:
    friend struct detail::Access;
    template <typename OwnedWindow>
    friend class WindowSlot;
    // After a close, what owns the window is given up by its slot and
    // destroyed once the close has been handled.
    void setOnClosed(std::function<std::shared_ptr<void>()> giveUpOwner);

    std::unique_ptr<detail::WindowImpl> impl_;
    std::unique_ptr<MenuBar> menuBar_;
};

// A periodic tick on the thread that runs every handler; runs from its creation.
class Timer {
public:
    Timer(Window& owner, int intervalMilliseconds);
    ~Timer();
    void setOnTimer(std::function<void()> onTimer);

private:
    friend struct detail::Access;
    std::unique_ptr<detail::TimerImpl> impl_;
};

// Holds a window that exists at most once: any use creates it, and a close
// from its title bar destroys it with its contents until the next use.
template <typename OwnedWindow>
class WindowSlot {
public:
    explicit WindowSlot(std::function<std::unique_ptr<OwnedWindow>()> create) : create_(std::move(create)) {}
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    bool exists() const { return window_ != nullptr; }
    OwnedWindow& get() {
        if (!window_) {
            window_ = create_();
            window_->window().setOnClosed([this] { return std::shared_ptr<void>(std::move(window_)); });
        }
        return *window_;
    }

private:
    std::function<std::unique_ptr<OwnedWindow>()> create_;
    std::unique_ptr<OwnedWindow> window_;
};

// Ends the program from inside a handler: every window goes at once, the
// timers stop, and no further handler runs. The caller returns straight away.
void endProgram();

}  // namespace tk
