#pragma once

// Real pointer and key input for window tests: events enter through the
// window, as the window system delivers them, so that grabs, propagation
// and focus work as they do for a user.

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace test_support {

inline QWindow* windowOf(QWidget* widget) { return widget->window()->windowHandle(); }

inline QPoint inWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

inline void moveTo(QWidget* widget, QPoint at) { QTest::mouseMove(windowOf(widget), inWindow(widget, at)); }

inline void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(windowOf(widget), button, Qt::NoModifier, inWindow(widget, at));
}

inline void release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(windowOf(widget), button, Qt::NoModifier, inWindow(widget, at));
}

inline void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    press(widget, at, button);
    release(widget, at, button);
}

inline void click(QWidget* widget) { click(widget, widget->rect().center()); }

// The enter the window system sends when it finds the pointer at that place
// of the window: alone when the window appears under a resting pointer,
// followed by a move when the pointer jumps in from outside.
inline void enterAt(QWidget* widget, QPoint at) {
    const QPointF inside = inWindow(widget, at);
    QEnterEvent enter(inside, inside, windowOf(widget)->mapToGlobal(inside));
    QCoreApplication::sendEvent(windowOf(widget), &enter);
}

// Counts the pointer moves Qt delivers to a widget, whatever it makes of them.
class MoveCounter : public QObject {
public:
    explicit MoveCounter(QWidget* widget) { widget->installEventFilter(this); }
    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) ++moves;
        return false;
    }
};

inline void key(QWidget* anyInWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(windowOf(anyInWindow), key, modifiers);
}

// A character beyond ASCII comes as a key that types it, as from a keyboard layout that has it.
inline void type(QWidget* anyInWindow, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(windowOf(anyInWindow), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, windowOf(anyInWindow), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Handles every event already queued, the window system's included, without
// waiting for any more: what the platform sends back about a change is then in.
inline void handlePendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

inline bool showAndWait(QWidget* window) {
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// A command on the menu bar itself, clicked with the pointer.
inline void clickMenuBar(QMenuBar* bar, QAction* command) { click(bar, bar->actionGeometry(command).center()); }

// Opens a drop-down menu of the bar with the pointer and clicks one of its
// items; false when the menu did not open or did not close again.
inline bool pickFromMenu(QMenuBar* bar, QAction* menuAction, QAction* item) {
    QMenu* menu = menuAction->menu();
    clickMenuBar(bar, menuAction);
    if (!menu || !QTest::qWaitForWindowExposed(menu)) return false;
    click(menu, menu->actionGeometry(item).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

// One tick of a timer, whether it runs or was stopped to give ticks by hand.
inline void fireTimeout(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

}  // namespace test_support
