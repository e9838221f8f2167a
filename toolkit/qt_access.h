#pragma once

// The Qt widgets behind the toolkit's windows and controls, for tests that
// drive them with real events.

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
QAction* qtMenuAction(const Window& window, std::string_view name);
QImage qtPersistentImage(const PictureArea& area);
QImage qtImage(const Picture& picture);
QTimer* qtTimer(const Timer& timer);

}  // namespace tk
