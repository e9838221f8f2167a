#pragma once

// Using the program's own windows as a user does, for the window tests.

#include "main_window/form1.h"
#include "test_support.h"
#include "toolkit/qt_access.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <string>
#include <vector>

namespace form_support {

using main_window::Form1;
using namespace test_support;

// The map widget's pixel for map inner twips; twips on whole pixels.
inline QPoint mapPixel(float x, float y) { return {2 + int(x / 15), 2 + int(y / 15)}; }

// Stops the timer before its first tick, so that ticks come only when a test
// gives them, then shows the main window.
inline bool showWithTicksByHand(Form1& form) {
    tk::qtTimer(form.Timer1)->stop();
    return showAndWait(tk::qtWindow(form.window()));
}

inline void tickOnce(Form1& form) { fireTimeout(tk::qtTimer(form.Timer1)); }

inline void toPbasic(Form1& form) {
    clickMenuBar(tk::qtMenuBar(form.window()), tk::qtMenuAction(form.window(), "Command1"));
}

inline bool pickFromFile(Form1& form, const char* item) {
    return pickFromMenu(tk::qtMenuBar(form.window()), tk::qtMenuAction(form.window(), "File"),
                        tk::qtMenuAction(form.window(), item));
}

inline void moveOverMap(Form1& form, float x, float y) { moveTo(tk::qtWidget(form.Picture1), mapPixel(x, y)); }

// Moves the pointer to the map place and commits the guide line there.
inline void commitAt(Form1& form, float x, float y) {
    moveOverMap(form, x, y);
    click(tk::qtWidget(form.Picture1), mapPixel(x, y));
}

// Whether the window's outer rectangle is centred on the screen, to a pixel.
inline bool centredOnScreen(const tk::Window& window) {
    const QPointF centre = QPointF(window.left() + window.width() / 2, window.top() + window.height() / 2) / 15;
    const QPointF screen = QRectF(QGuiApplication::primaryScreen()->availableGeometry()).center();
    return std::abs(centre.x() - screen.x()) <= 1 && std::abs(centre.y() - screen.y()) <= 1;
}

inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r\n") + lines[i];
    return text;
}

}  // namespace form_support
