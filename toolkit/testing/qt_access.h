#pragma once

// The Qt widgets behind the toolkit's windows and controls, for tests and
// benchmarks that drive them with real events. Never linked into the program.

#include "toolkit/controls.h"
#include "toolkit/picture_area.h"
#include "toolkit/window.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <string_view>

namespace tk {

QWidget* qtWidget(const Control& control);
QWidget* qtWindow(const Window& window);
QMenuBar* qtMenuBar(const Window& window);
// A command on the menu bar, a drop-down menu or an item in one, by its caption.
QAction* qtMenuAction(const Window& window, std::string_view caption);
QImage qtPersistentImage(const PictureArea& area);
QImage qtImage(const Picture& picture);
QTimer* qtTimer(const Timer& timer);

bool persistentDrawing(const PictureArea& area);
int penWidth(const PictureArea& area);
int pixelWidth(const Picture& picture);
int pixelHeight(const Picture& picture);

// The window a slot holds, or none; asking does not create it.
template <typename OwnedWindow>
OwnedWindow* ifExists(WindowSlot<OwnedWindow>& slot) {
    return slot.exists() ? &slot.get() : nullptr;
}

}  // namespace tk
