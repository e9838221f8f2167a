#include "toolkit/pointer_watch.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QMouseEvent>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tk::detail {

namespace {

// The major opcode of the X input extension, whose events carry the
// pointer's moves wherever the server has it.
std::optional<std::uint8_t> inputExtensionOf(xcb_connection_t* connection) {
    constexpr char name[] = "XInputExtension";
    const xcb_query_extension_cookie_t cookie = xcb_query_extension(connection, std::strlen(name), name);
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
    if (!reply || !reply->present) return std::nullopt;
    return reply->major_opcode;
}

QPointF globalPlaceOf(const QEvent& event) { return static_cast<const QSinglePointEvent&>(event).globalPosition(); }

}  // namespace

PointerWatch::PointerWatch(QCoreApplication& application) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        onX_ = true;
        inputExtension_ = inputExtensionOf(x11->connection());
        application.installNativeEventFilter(this);
    } else {
        application.installEventFilter(this);
    }
}

PointerWatch::Move PointerWatch::kindOf(const QMouseEvent& move) const {
    if (move.source() != Qt::MouseEventNotSynthesized) return Move::Real;
    if (onX_) return motionCameAt(move.timestamp()) ? Move::Real : Move::MadeUp;
    return entryPlace_ && *entryPlace_ == move.globalPosition() ? Move::MaybeMadeUp : Move::Real;
}

bool PointerWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_MOTION_NOTIFY: noteMotion(static_cast<const xcb_motion_notify_event_t*>(message)->time); break;
    case XCB_GE_GENERIC: {
        const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
        if (generic->extension == inputExtension_ && generic->event_type == XCB_INPUT_MOTION)
            noteMotion(static_cast<const xcb_input_motion_event_t*>(message)->time);
        break;
    }
    default: break;
    }
    return false;
}

// Watched on the windows themselves: the enters that Qt makes up between the
// widgets of a window during a move never reach them. A move to the entry
// place, as Qt makes up from a press there, comes to the window before it
// reaches the widget under the pointer, and leaves the place known.
bool PointerWatch::eventFilter(QObject* receiver, QEvent* event) {
    if (!receiver->isWindowType()) return false;
    if (event->type() == QEvent::Enter) {
        entryPlace_ = globalPlaceOf(*event);
    } else if (event->type() == QEvent::Leave ||
               (event->isSinglePointEvent() &&
                !(event->type() == QEvent::MouseMove && entryPlace_ == globalPlaceOf(*event)))) {
        entryPlace_.reset();
    }
    return false;
}

void PointerWatch::noteMotion(std::uint32_t time) {
    motionTimes_[nextMotion_] = time;
    nextMotion_ = (nextMotion_ + 1) % motionTimes_.size();
    motionsNoted_ = std::min(motionsNoted_ + 1, motionTimes_.size());
}

bool PointerWatch::motionCameAt(std::uint64_t time) const {
    const auto noted = motionTimes_.begin() + static_cast<std::ptrdiff_t>(motionsNoted_);
    return std::find(motionTimes_.begin(), noted, time) != noted;
}

}  // namespace tk::detail
