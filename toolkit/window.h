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
void destroyLater(std::shared_ptr<void> doomed);
}  // namespace detail

// Something controls stand in: a window's inner area or a picture area.
class Container {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    detail::Surface& surface() const { return *surface_; }

protected:
    Container() = default;
    ~Container() = default;
    detail::Surface* surface_ = nullptr;
};

class Menu {
public:
    explicit Menu(std::unique_ptr<detail::MenuImpl> impl);
    ~Menu();
    void addItem(std::string_view name, std::string_view caption, std::function<void()> onClick);
    void addSeparator(std::string_view name);

private:
    std::unique_ptr<detail::MenuImpl> impl_;
};

class MenuBar {
public:
    explicit MenuBar(detail::WindowImpl& window);
    ~MenuBar();
    Menu& addMenu(std::string_view name, std::string_view caption);
    // A command on the bar itself, with no drop-down menu.
    void addCommand(std::string_view name, std::string_view caption, std::function<void()> onClick);

private:
    detail::WindowImpl& window_;
    std::vector<std::unique_ptr<Menu>> menus_;
};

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
    // Used by the window's slot: after a close the window is destroyed.
    void setOnClosed(std::function<void()> onClosed);

    MenuBar& menuBar();
    detail::WindowImpl& impl() const { return *impl_; }

private:
    std::unique_ptr<detail::WindowImpl> impl_;
    std::unique_ptr<MenuBar> menuBar_;
};

// A periodic tick on the thread that runs every handler; runs from its creation.
class Timer {
public:
    Timer(Window& owner, int intervalMilliseconds);
    ~Timer();
    void setOnTimer(std::function<void()> onTimer);
    detail::TimerImpl& impl() const { return *impl_; }

private:
    std::unique_ptr<detail::TimerImpl> impl_;
};

// Holds a window that exists at most once: any use creates it, and a close
// from its title bar destroys it with its contents until the next use.
template <typename Form>
class FormSlot {
public:
    explicit FormSlot(std::function<std::unique_ptr<Form>()> create) : create_(std::move(create)) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    bool exists() const { return form_ != nullptr; }
    Form* ifExists() const { return form_.get(); }
    Form& get() {
        if (!form_) {
            form_ = create_();
            form_->window().setOnClosed([this] { detail::destroyLater(std::shared_ptr<void>(std::move(form_))); });
        }
        return *form_;
    }

private:
    std::function<std::unique_ptr<Form>()> create_;
    std::unique_ptr<Form> form_;
};

// Ends the program from inside a handler: every window goes at once, the
// timers stop, and no further handler runs. The caller returns straight away.
void endProgram();

}  // namespace tk
