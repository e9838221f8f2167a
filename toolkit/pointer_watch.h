#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointF>

#include <array>
#include <cstdint>
#include <optional>

class QCoreApplication;
class QMouseEvent;

namespace tk::detail {

// Tells the pointer moves that happened from the ones Qt makes up.
//
// 1. Qt splits a press at a place where it has not seen the pointer into a
//    move to that place and the press, both with the press's timestamp. So
//    when a window appears under a resting pointer, its first press comes
//    with a move, though nothing moved.
// 2. A move that Qt makes from a touch is marked as such: the touch landed
//    there, so it counts.
// 3. On X the watch sees the server's own events before Qt turns them into
//    its own. The server sends a motion event for every real move, and none
//    for a press at a new place: a move counts when a motion event with its
//    timestamp came, and any other move was made up.
// 4. Where the window system's own events cannot be seen, the watch
//    remembers where the pointer entered one of the program's windows, until
//    the pointer is heard of anywhere else. A move to just there may be made
//    up: whoever asks waits until the events of the moment are handled, and
//    a press with the move's timestamp at its place shows that it was.
class PointerWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    enum class Move { Real, MadeUp, MaybeMadeUp };

    // Watches the application's events from its creation on.
    explicit PointerWatch(QCoreApplication& application);

    Move kindOf(const QMouseEvent& move) const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void noteMotion(std::uint32_t time);
    bool motionCameAt(std::uint64_t time) const;

    // X: the input extension's events, and the times of the latest motions,
    // more than Qt can have taken in but not yet handed on.
    bool onX_ = false;
    std::optional<std::uint8_t> inputExtension_;
    std::array<std::uint32_t, 64> motionTimes_{};
    std::size_t nextMotion_ = 0;
    std::size_t motionsNoted_ = 0;

    // Elsewhere: where the pointer entered a window.
    std::optional<QPointF> entryPlace_;
};

}  // namespace tk::detail
