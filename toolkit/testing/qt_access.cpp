/*
 * Reaches through Access into the toolkit's private parts to hand out the Qt objects behind its
 * windows, controls and timers, and reads back drawing state that the public classes do not offer.
 */
#include "toolkit/testing/qt_access.h"

#include "toolkit/toolkit_p.h"

#include <QMenu>

namespace tk {

using detail::Access;

QWidget* qtWidget(const Control& control) { return Access::of(control).widget; }

QWidget* qtWindow(const Window& window) { return Access::of(window).widget; }

QMenuBar* qtMenuBar(const Window& window) { return Access::of(window).menuBar; }

QAction* qtMenuAction(const Window& window, std::string_view caption) {
    const QString wanted = detail::plainCaption(caption);
    const QMenuBar* bar = Access::of(window).menuBar;
    if (!bar) return nullptr;
    // Goes along the bar, looking at each entry and then at the items of its menu, one level deep.
    // The first match wins, so a caption used twice gives the earlier action.
    for (QAction* action : bar->actions()) {
        if (action->text() == wanted) return action;
        if (!action->menu()) continue;
        for (QAction* item : action->menu()->actions())
            if (item->text() == wanted) return item;
    }
    return nullptr;
}

QImage qtPersistentImage(const PictureArea& area) { return detail::persistentImage(Access::of(area)); }

// A null picture gives a null image, so its pixel width and height below are 0.
QImage qtImage(const Picture& picture) { return picture.isNull() ? QImage() : Access::bitmapOf(picture)->image; }

QTimer* qtTimer(const Timer& timer) { return Access::of(timer).timer; }

bool persistentDrawing(const PictureArea& area) { return detail::penSettings(Access::of(area)).persistentDrawing; }
int penWidth(const PictureArea& area) { return detail::penSettings(Access::of(area)).penWidth; }
int pixelWidth(const Picture& picture) { return qtImage(picture).width(); }
int pixelHeight(const Picture& picture) { return qtImage(picture).height(); }

}  // namespace tk
