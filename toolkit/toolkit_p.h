#pragma once

// The toolkit's own inside: how its controls and windows sit on Qt widgets.

#include "toolkit/controls.h"
#include "toolkit/layout_table.h"
#include "toolkit/picture_area.h"
#include "toolkit/window.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk::detail {

inline constexpr float twipsPerPixel = 15;

// The nearest whole logical pixel.
int toPixels(float twips);
float toTwips(double pixels);

// Shown as written: '&' marks no access key.
QString plainCaption(std::string_view caption);

struct WindowImpl;
class PointerWatch;

// The application's, which tells the moves of the pointer from the ones Qt makes up.
PointerWatch& pointerWatch();

struct Surface {
    QWidget* widget = nullptr;  // the parent of the controls
    QPoint innerOrigin;         // the inner area's top-left in that widget
    WindowImpl* window = nullptr;
};

class TextHolder {
public:
    virtual ~TextHolder() = default;
    virtual const std::string& exactText() = 0;
    virtual void setExactText(std::string text) = 0;
};

struct ControlImpl {
    std::string name;
    float left;
    float top;
    float width;
    float height;
    bool shown;
    int tabIndex;
    Surface* container;
    QPointer<QWidget> widget;
    TextHolder* text = nullptr;  // set for text boxes

    // Puts the widget into its container, at its place, shown or hidden, in the tab order.
    void attach(QWidget* newWidget);
    void place();
};

struct WindowImpl {
    explicit WindowImpl(const WindowDesign& design);
    ~WindowImpl();

    WindowDesign design;
    QPointer<QWidget> widget;  // the top-level widget
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    Surface surface;
    float left = 0;
    float top = 0;
    float width = 0;  // outer
    float height = 0;
    bool shownBefore = false;
    bool framePlacePending = false;  // see keepFramePlaced
    int menuBarHeight = 0;           // pixels
    std::function<void()> onResize;
    std::function<void()> onUnload;
    std::function<std::shared_ptr<void>()> onClosed;
    std::vector<std::pair<int, QPointer<QWidget>>> tabStops;

    float frameWidth() const;   // twips the outer size adds to the inner one
    float frameHeight() const;  // menu bar included
    float titleAndBorderHeight() const;
    QSize widgetPixels() const;  // what the outer size leaves for the widget
    void applySize();
    void layoutChildren();
    void applyPlace();
    void keepFramePlaced();
    void placeByFrame();
    void centreOnScreen();
    void menuBarChanged();
    void addTabStop(int tabIndex, QWidget* control);
    void runResize() const;
    void closeRequested();
    void widgetResized(QSize pixels);
    void widgetMoved(QPoint pixels);
};

struct MenuImpl {
    QPointer<QMenu> menu;
};

struct TimerImpl {
    QPointer<QTimer> timer;
    std::function<void()> onTimer;
};

struct Bitmap {
    QImage image;
};

// The inside of the toolkit's public classes, for the toolkit itself and its
// test access only.
struct Access {
    static ControlImpl& of(const Control& control) { return *control.impl_; }
    static WindowImpl& of(const Window& window) { return *window.impl_; }
    static TimerImpl& of(const Timer& timer) { return *timer.impl_; }
    static Surface& surfaceOf(const Container& container) { return *container.surface_; }
    static const Bitmap* bitmapOf(const Picture& picture) { return picture.bitmap_.get(); }
};

// One of the pictures built into the program. Its own bitmaps and icon are
// read here directly; anything else goes through Qt's image readers.
QImage builtInImage(std::string_view fileName);

// A picture area's image: its picture and what was drawn on it, without the
// line shapes and areas painted over it.
QImage persistentImage(const ControlImpl& pictureArea);

struct PenSettings {
    bool persistentDrawing;
    int penWidth;
};
PenSettings penSettings(const ControlImpl& pictureArea);

}  // namespace tk::detail
