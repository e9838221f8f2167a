#include "toolkit/window.h"

#include "toolkit/toolkit_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tk {

namespace detail {

namespace {

// Destroys what it is given once the event at hand has been handled, which
// may be one of its own windows' events.
void destroyLater(std::shared_ptr<void> doomed) {
    QMetaObject::invokeMethod(
        qApp, [doomed = std::move(doomed)]() mutable { doomed.reset(); }, Qt::QueuedConnection);
}

// A frame like the one the layouts were made for: 4 pixels on each side and
// 30 from the outer top edge to the inner area. Kept the same whatever the
// window manager draws, so outer sizes mean the same on every desktop.
constexpr float frameSide = 60;
// In pixels, 450 / 15 = 30; frameSide is 60 / 15 = 4.
constexpr float frameTop = 450;

Qt::WindowFlags flagsFor(BorderStyle border) {
    if (border == BorderStyle::None) return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off the default decorations, leaving title and close button
    // without minimise or maximise. Fixed and sizable windows differ only in applySize.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

}  // namespace

int toPixels(float twips) {
    // Clamped before the conversion, since a float beyond the range of the integer has no defined
    // result.
    const float pixels = std::clamp(twips / twipsPerPixel, -1e6f, 1e6f);
    // Rounding loses twips: 100 give 7 pixels, and 7 pixels give 105 twips.
    return static_cast<int>(std::lround(pixels));
}

float toTwips(double pixels) { return static_cast<float>(pixels * twipsPerPixel); }

QString plainCaption(std::string_view caption) {
    // Qt shows a doubled ampersand as a single one, so "Cut & Paste" is passed on as "Cut &&
    // Paste".
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())).replace('&', "&&");
}

class WindowWidget final : public QWidget {
public:
    WindowWidget(WindowImpl& window, Qt::WindowFlags flags) : QWidget(nullptr, flags), window_(window) {}

protected:
    // A borderless window has no close button, yet a window manager may
    // still ask it to close (Alt+F4): it is only hidden, as hiding it by
    // hand would, and keeps all that it holds, on the screen too.
    void closeEvent(QCloseEvent* event) override {
        if (window_.design.border == BorderStyle::None) {
            event->ignore();
            hide();
            return;
        }
        event->accept();
        window_.closeRequested();
    }
    // The widget's own size, not the event's: when the window system tells
    // of two sizes at once, Qt gives the widget the later one with the event
    // of the earlier, and sends no event for the later.
    void resizeEvent(QResizeEvent*) override {
        window_.layoutChildren();
        window_.widgetResized(size());
    }
    void moveEvent(QMoveEvent*) override { window_.widgetMoved(pos()); }

private:
    WindowImpl& window_;
};

WindowImpl::WindowImpl(const WindowDesign& windowDesign) : design(windowDesign) {
    widget = new WindowWidget(*this, flagsFor(design.border));
    widget->setWindowTitle(plainCaption(design.caption));
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    client = new QWidget(widget);
    if (design.hasMenuBar) {
        menuBar = new QMenuBar(widget);
        menuBar->setNativeMenuBar(false);
    }
    surface = {client, QPoint(0, 0), this};
    width = design.innerWidth + frameWidth();
    height = design.innerHeight + frameHeight();
    applySize();
    centreOnScreen();
}

// Takes the widget's children along, the inner area, menu bar and timers among them.
WindowImpl::~WindowImpl() { delete widget; }

float WindowImpl::frameWidth() const { return design.border == BorderStyle::None ? 0 : 2 * frameSide; }

float WindowImpl::titleAndBorderHeight() const { return design.border == BorderStyle::None ? 0 : frameTop + frameSide; }

// With a border and a menu bar of 20 pixels: 450 + 60 + 300 = 810 twips.
float WindowImpl::frameHeight() const { return titleAndBorderHeight() + toTwips(menuBarHeight); }

// The widget holds the menu bar and the inner area.
QSize WindowImpl::widgetPixels() const {
    // Takes off title and border but not the menu bar, which is inside the widget. At least one
    // pixel remains, however small the outer size.
    return {std::max(1, toPixels(width - frameWidth())), std::max(1, toPixels(height - titleAndBorderHeight()))};
}

void WindowImpl::applySize() {
    if (design.border == BorderStyle::FixedSingle) {
        widget->setFixedSize(widgetPixels());
    } else {
        // The least size told to the window manager (see widgetResized) never
        // holds back a size the program sets.
        widget->setMinimumSize(widget->minimumSize().boundedTo(widgetPixels()));
        widget->resize(widgetPixels());
    }
    keepFramePlaced();
    layoutChildren();
}

// The menu bar across the top, the inner area below it.
void WindowImpl::layoutChildren() {
    const QSize size = widget->size();
    if (menuBar) menuBar->setGeometry(0, 0, size.width(), menuBarHeight);
    client->setGeometry(0, menuBarHeight, size.width(), std::max(0, size.height() - menuBarHeight));
}

void WindowImpl::applyPlace() {
    widget->move(toPixels(left), toPixels(top));
    keepFramePlaced();
}

// Qt takes a size or place set on a window it has made (one shown before) as
// the inner area's from then on: its size hints then say static gravity. The
// toolkit's places are the frame's, as the hints say (north-west gravity) for
// a first showing, and window managers move a window whose gravity changed:
// openbox by the frame's border at the end of a frame drag, mutter by the
// title bar's height at every hide and show. So the place is handed back as
// the frame's, where the frame stands, once the handler that set sizes and
// places is done: Qt holds that frame's place as the inner area's until the
// window manager answers, and a size set before then would move the window.
void WindowImpl::keepFramePlaced() {
    if (framePlacePending || !widget->windowHandle()) return;
    framePlacePending = true;
    QMetaObject::invokeMethod(
        widget, [this] { placeByFrame(); }, Qt::QueuedConnection);
}

void WindowImpl::placeByFrame() {
    framePlacePending = false;
    if (QWindow* const handle = widget->windowHandle()) handle->setFramePosition(handle->framePosition());
}

void WindowImpl::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Worked out in whole pixels: a window of 6120 twips is 408 pixels, and on a screen 1024 wide
    // it starts at 308, or 4620 twips.
    left = toTwips(area.x() + (area.width() - toPixels(width)) / 2);
    top = toTwips(area.y() + (area.height() - toPixels(height)) / 2);
    applyPlace();
}

// A fixed window keeps its inner area; a menu bar that grows makes it taller.
void WindowImpl::menuBarChanged() {
    menuBarHeight = menuBar->sizeHint().height();
    // With other borders the outer height stays and the inner area gives up the room.
    if (design.border == BorderStyle::FixedSingle) height = design.innerHeight + frameHeight();
    applySize();
}

void WindowImpl::addTabStop(int tabIndex, QWidget* control) {
    // upper_bound puts a control behind those with the same index, so equal ones keep the order
    // they were added in.
    const auto at = std::upper_bound(tabStops.begin(), tabStops.end(), tabIndex,
                                     [](int index, const auto& stop) { return index < stop.first; });
    tabStops.insert(at, {tabIndex, control});
    // An insertion in the middle changes the links on both sides, so the whole chain is set again.
    // Deleted controls have turned null and are passed over.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        if (tabStops[i - 1].second && tabStops[i].second)
            QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
}

void WindowImpl::runResize() const {
    if (onResize) onResize();
}

void WindowImpl::closeRequested() {
    if (onUnload) onUnload();
    if (onClosed) destroyLater(onClosed());
}

// A size that the resize step sets back above the one given is the least it
// takes. While the user drags the frame, a window manager goes on with its
// own sizes over the ones the program sets back, so it is told that least
// size and offers none smaller from then on.
void WindowImpl::widgetResized(QSize pixels) {
    if (pixels == widgetPixels()) return;  // the size the program set, or no change
    width = toTwips(pixels.width()) + frameWidth();
    height = toTwips(pixels.height()) + titleAndBorderHeight();
    runResize();
    if (design.border != BorderStyle::Sizable || !widget) return;
    const QSize kept = widgetPixels();
    QSize least = widget->minimumSize();
    if (kept.width() > pixels.width()) least.setWidth(kept.width());
    if (kept.height() > pixels.height()) least.setHeight(kept.height());
    widget->setMinimumSize(least);
}

void WindowImpl::widgetMoved(QPoint pixels) {
    // As with the size, a left of 100 twips stays 100 rather than becoming 105.
    if (pixels == QPoint(toPixels(left), toPixels(top))) return;
    left = toTwips(pixels.x());
    top = toTwips(pixels.y());
}

}  // namespace detail

Window::Window(const WindowDesign& design) : impl_(std::make_unique<detail::WindowImpl>(design)) {
    surface_ = &impl_->surface;
}

Window::~Window() = default;

float Window::left() const { return impl_->left; }
float Window::top() const { return impl_->top; }
float Window::width() const { return impl_->width; }
float Window::height() const { return impl_->height; }

void Window::setLeft(float twips) {
    impl_->left = twips;
    impl_->applyPlace();
}

void Window::setTop(float twips) {
    impl_->top = twips;
    impl_->applyPlace();
}

void Window::setWidth(float twips) {
    if (twips == impl_->width) return;
    // Stored before applySize, so that widgetResized recognises the new size and onResize runs
    // once, from here.
    impl_->width = twips;
    impl_->applySize();
    impl_->runResize();
}

void Window::setHeight(float twips) {
    if (twips == impl_->height) return;
    impl_->height = twips;
    impl_->applySize();
    impl_->runResize();
}

void Window::show() {
    auto& w = *impl_->widget;
    // Only the first showing chooses the focus; later ones leave it where it was.
    if (!impl_->shownBefore) {
        impl_->shownBefore = true;
        // The first control of the tab order that can take the focus gets it.
        for (const auto& [index, control] : impl_->tabStops) {
            // isVisible() would be false for all controls here, as the window is not shown yet;
            // isHidden() tells which were hidden on purpose.
            if (control && !control->isHidden() && control->isEnabled()) {
                control->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    w.show();
    w.raise();
    w.activateWindow();
}

void Window::hide() { impl_->widget->hide(); }

bool Window::isVisible() const { return impl_->widget && impl_->widget->isVisible(); }

void Window::setOnResize(std::function<void()> onResize) { impl_->onResize = std::move(onResize); }
void Window::setOnUnload(std::function<void()> onUnload) { impl_->onUnload = std::move(onUnload); }
void Window::setOnClosed(std::function<std::shared_ptr<void>()> giveUpOwner) {
    impl_->onClosed = std::move(giveUpOwner);
}

MenuBar& Window::menuBar() {
    if (!menuBar_) menuBar_.reset(new MenuBar(*this));
    return *menuBar_;
}

Menu::Menu() = default;
Menu::~Menu() = default;

void Menu::addItem(std::string_view caption, std::function<void()> onClick) {
    QAction* action = impl_->menu->addAction(detail::plainCaption(caption));
    QObject::connect(action, &QAction::triggered, action, [onClick = std::move(onClick)] { onClick(); });
}

void Menu::addSeparator() { impl_->menu->addSeparator(); }

MenuBar::MenuBar(Window& window) : window_(window) {}
MenuBar::~MenuBar() = default;

Menu& MenuBar::addMenu(std::string_view caption) {
    detail::WindowImpl& window = detail::Access::of(window_);
    std::unique_ptr<Menu> menu(new Menu);
    menu->impl_ =
        std::make_unique<detail::MenuImpl>(detail::MenuImpl{window.menuBar->addMenu(detail::plainCaption(caption))});
    window.menuBarChanged();
    menus_.push_back(std::move(menu));
    return *menus_.back();
}

void MenuBar::addCommand(std::string_view caption, std::function<void()> onClick) {
    detail::WindowImpl& window = detail::Access::of(window_);
    QAction* action = window.menuBar->addAction(detail::plainCaption(caption));
    QObject::connect(action, &QAction::triggered, action, [onClick = std::move(onClick)] { onClick(); });
    window.menuBarChanged();
}

Timer::Timer(Window& owner, int intervalMilliseconds) : impl_(std::make_unique<detail::TimerImpl>()) {
    impl_->timer = new QTimer(detail::Access::of(owner).widget);
    QObject::connect(impl_->timer, &QTimer::timeout, impl_->timer, [impl = impl_.get()] {
        if (impl->onTimer) impl->onTimer();
    });
    impl_->timer->start(intervalMilliseconds);
}

// Ends the ticks that use impl_. If the window went first, the QPointer is null and nothing is
// deleted.
Timer::~Timer() { delete impl_->timer; }

void Timer::setOnTimer(std::function<void()> onTimer) { impl_->onTimer = std::move(onTimer); }

void endProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
        // Hiding sends no close event, so neither onUnload nor onClosed runs.
        window->hide();
    }
    // Only tells the event loop to stop; the caller's code still runs on after this returns.
    QCoreApplication::exit(0);
}

}  // namespace tk
