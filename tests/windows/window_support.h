#pragma once

// Using the program's own windows as a user does, for the window tests.

#include "main_window/main_window.h"
#include "toolkit/testing/qt_access.h"
#include "toolkit/testing/test_support.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <string>
#include <vector>

namespace window_support {

using main_window::MainWindow;
using namespace test_support;

// The map widget's pixel for map inner twips; twips on whole pixels.
inline QPoint mapPixel(float x, float y) { return {2 + int(x / 15), 2 + int(y / 15)}; }

// Stops the timer before its first tick, so that ticks come only when a test
// gives them, then shows the main window.
inline bool showWithTicksByHand(MainWindow& mainWindow) {
    tk::qtTimer(mainWindow.armCountTimer)->stop();
    return showAndWait(tk::qtWindow(mainWindow.window()));
}

inline void tickOnce(MainWindow& mainWindow) { fireTimeout(tk::qtTimer(mainWindow.armCountTimer)); }

inline void toPbasic(MainWindow& mainWindow) {
    clickMenuBar(tk::qtMenuBar(mainWindow.window()), tk::qtMenuAction(mainWindow.window(), "to PBASIC"));
}

inline bool pickFromFile(MainWindow& mainWindow, const char* item) {
    return pickFromMenu(tk::qtMenuBar(mainWindow.window()), tk::qtMenuAction(mainWindow.window(), "File"),
                        tk::qtMenuAction(mainWindow.window(), item));
}

inline void moveOverMap(MainWindow& mainWindow, float x, float y) {
    moveTo(tk::qtWidget(mainWindow.fieldMap), mapPixel(x, y));
}

// Moves the pointer to the map place and commits the guide line there.
inline void commitAt(MainWindow& mainWindow, float x, float y) {
    moveOverMap(mainWindow, x, y);
    click(tk::qtWidget(mainWindow.fieldMap), mapPixel(x, y));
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

}  // namespace window_support
