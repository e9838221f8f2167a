/*
 * Hands tests the Qt objects behind the toolkit's own, which keep their ownership; a widget,
 * action or timer that Qt has deleted comes back as null.
 */
#include "toolkit/qt_access.h"

#include "toolkit/toolkit_p.h"

namespace tk {

QWidget* qtWidget(const Control& control) { return control.impl().widget; }

QWidget* qtWindow(const Window& window) { return window.impl().widget; }

QMenuBar* qtMenuBar(const Window& window) { return window.impl().menuBar; }

QAction* qtMenuAction(const Window& window, std::string_view name) {
    const auto& actions = window.impl().actions;
    const auto found = actions.find(name);
    // Null means either an unknown name or an action since deleted.
    return found == actions.end() ? nullptr : found->second.data();
}

QImage qtPersistentImage(const PictureArea& area) { return detail::persistentImage(area.impl()); }

QImage qtImage(const Picture& picture) { return picture.isNull() ? QImage() : picture.bitmap()->image; }

QTimer* qtTimer(const Timer& timer) { return timer.impl().timer; }

}  // namespace tk
