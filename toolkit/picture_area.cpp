/*
 * Draws a bordered picture area and the lines on it, and passes pointer input to handlers in
 * twips. What is shown comes in two layers: an image that setPicture rebuilds and drawLine paints
 * into, and line shapes that are painted afresh over that image on each repaint. Changes to either
 * layer only mark a region for update, and paintEvent then puts the layers together. Line shapes
 * register themselves with the widget and take themselves off its list when destroyed. Geometry is
 * kept in pixels of the inner area and shifted by the border's width on its way to the widget.
 */
#include "toolkit/picture_area.h"

#include "toolkit/pointer_watch.h"
#include "toolkit/toolkit_p.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace tk {

namespace detail {

namespace {

// Must match the two one-pixel rings that paintSunkenBorder draws, since the inner area begins
// right after them.
constexpr int sunkenBorderPixels = 2;

QPointF toPixelPoint(float x, float y) { return {x / twipsPerPixel, y / twipsPerPixel}; }

// Takes a single button or a set of them: left and right held together give 1 | 2 = 3, and a
// button other than these three adds nothing.
int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? leftButton : 0) | (buttons & Qt::RightButton ? rightButton : 0) |
           (buttons & Qt::MiddleButton ? middleButton : 0);
}

QPen penOf(const QColor& colour, int widthPixels) {
    return QPen(colour, widthPixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The pixels a line of this width covers, with a margin for its round caps.
QRect reachOf(QPointF a, QPointF b, int widthPixels) {
    const double margin = widthPixels / 2.0 + 1.0;
    return QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

}  // namespace

struct LineShapeImpl;

class PictureWidget final : public QWidget {
public:
    explicit PictureWidget(int border) : border_(border) {
        setAttribute(Qt::WA_NoMousePropagation);  // the area around hears nothing from here
        // Qt does not clear the background first, so paintEvent has to cover the border and the
        // inner area itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without tracking, Qt would deliver moves only while a button is held.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

    int border() const { return border_; }
    QPoint innerOrigin() const { return {border_, border_}; }
    QSize innerSize() const { return size() - QSize(2 * border_, 2 * border_); }
    const QImage& image() const { return image_; }
    const Picture& picture() const { return picture_; }

    void setPicture(const Picture& picture) {
        picture_ = picture;
        // Uses the widget's size and palette as they are at this call. The minimum of 1 by 1 keeps
        // the image from being null, which a painter could not draw on. Where the picture is
        // smaller than the image the window colour shows, and what sticks out is cut off.
        image_ = QImage(innerSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image_.fill(palette().color(QPalette::Window));
        if (!picture.isNull()) {
            QPainter painter(&image_);
            painter.drawImage(0, 0, Access::bitmapOf(picture)->image);
        }
        update();
    }

    bool persistentDrawing = false;
    int penWidth = 1;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseDown;
    // Not owned; each LineShape adds and removes its own entry. Later entries are painted over
    // earlier ones.
    std::vector<LineShapeImpl*> lines;

    void drawLine(QPointF from, QPointF to) {
        QPainter painter(&image_);
        painter.setPen(penOf(palette().color(QPalette::WindowText), penWidth));
        painter.drawLine(from, to);
        update(reachOf(from, to, penWidth).translated(innerOrigin()));
    }

    void lineMoved(QRect before, QRect after) { update(before.united(after).translated(innerOrigin())); }

protected:
    void paintEvent(QPaintEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        // Only a held move with this press's time and place is dropped; any other one happened,
        // and is reported before the press to keep the order.
        if (heldMove_ && heldMove_->isHalfOf(*event)) heldMove_.reset();
        reportHeldMove();
        if (onMouseDown) onMouseDown(mouseEvent(*event, buttonsOf(event->button())));
    }
    // The second press of a double click is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    // A move that Qt may have made up from a press (see PointerWatch) is
    // held until the events of the moment are handled; the press it turns
    // out to be half of drops it.
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        reportHeldMove();
        const MouseEvent move = mouseEvent(*event, buttonsOf(event->buttons()));
        switch (pointerWatch().kindOf(*event)) {
        case PointerWatch::Move::Real:
            if (onMouseMove) onMouseMove(move);
            break;
        case PointerWatch::Move::MadeUp: break;
        case PointerWatch::Move::MaybeMadeUp:
            heldMove_ = HeldMove{move, event->globalPosition(), event->timestamp()};
            // Runs once control is back in the event loop. If a press has dropped the move by
            // then, the call finds nothing held and does nothing.
            QMetaObject::invokeMethod(this, &PictureWidget::reportHeldMove, Qt::QueuedConnection);
            break;
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

private:
    struct HeldMove {
        MouseEvent move;
        QPointF globalPlace;
        quint64 timestamp;
        bool isHalfOf(const QMouseEvent& press) const {
            return press.timestamp() == timestamp && press.globalPosition() == globalPlace;
        }
    };

    void reportHeldMove() {
        if (!heldMove_) return;
        // Copied and cleared before the handler runs, so that events handled from within it cannot
        // report the same move again.
        const MouseEvent move = heldMove_->move;
        heldMove_.reset();
        if (onMouseMove) onMouseMove(move);
    }

    // Places over the border lie outside the inner area: with a border of 2, a pointer at pixel 1
    // gives -1 pixel, in twips.
    MouseEvent mouseEvent(const QMouseEvent& event, int button) const {
        const QPointF inner = event.position() - QPointF(innerOrigin());
        return {button, toTwips(inner.x()), toTwips(inner.y())};
    }

    void paintSunkenBorder(QPainter& painter) const;

    int border_;
    Picture picture_;
    QImage image_;
    std::optional<HeldMove> heldMove_;
};

struct LineShapeImpl {
    // Becomes null when the widget is destroyed, so a line may outlive its area.
    QPointer<PictureWidget> area;
    float x1, y1, x2, y2;
    int widthPixels;

    QRect reach() const { return reachOf(toPixelPoint(x1, y1), toPixelPoint(x2, y2), widthPixels); }

    void set(float& end, float twips) {
        // Taken before the end changes, as the old place must be repainted too.
        const QRect before = reach();
        end = twips;
        if (area) area->lineMoved(before, reach());
    }
};

void PictureWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (border_ > 0) paintSunkenBorder(painter);
    const QRect inner(innerOrigin(), innerSize());
    // In widget coordinates, while the image starts at its own (0, 0): with a border of 2, widget
    // pixel (12, 12) shows image pixel (10, 10). The clip keeps lines that reach beyond the inner
    // area off the border.
    const QRect dirty = event->rect().intersected(inner);
    painter.setClipRect(inner);
    painter.drawImage(dirty.topLeft(), image_, dirty.translated(-innerOrigin()));
    painter.translate(innerOrigin());
    for (const LineShapeImpl* line : lines) {
        if (!line->reach().intersects(dirty.translated(-innerOrigin()))) continue;
        painter.setPen(penOf(palette().color(QPalette::WindowText), line->widthPixels));
        painter.drawLine(toPixelPoint(line->x1, line->y1), toPixelPoint(line->x2, line->y2));
    }
}

// Two one-pixel rings, shadowed at the top and left, lit at the bottom and right.
void PictureWidget::paintSunkenBorder(QPainter& painter) const {
    // The lit sides are filled last, so they take the top-right and bottom-left corners that both
    // colours share.
    const auto ring = [&](QRect box, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(box.left(), box.top(), box.width(), 1, topLeft);
        painter.fillRect(box.left(), box.top(), 1, box.height(), topLeft);
        painter.fillRect(box.left(), box.bottom(), box.width(), 1, bottomRight);
        painter.fillRect(box.right(), box.top(), 1, box.height(), bottomRight);
    };
    ring(rect(), palette().color(QPalette::Mid), palette().color(QPalette::Light));
    ring(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Shadow), palette().color(QPalette::Midlight));
}

QImage persistentImage(const ControlImpl& pictureArea) {
    return static_cast<const PictureWidget*>(pictureArea.widget.data())->image();
}

PenSettings penSettings(const ControlImpl& pictureArea) {
    const auto& area = *static_cast<const PictureWidget*>(pictureArea.widget.data());
    return {area.persistentDrawing, area.penWidth};
}

}  // namespace detail

Picture Picture::builtIn(std::string_view fileName) {
    Picture picture;
    // Each call makes a new bitmap, and pictures compare by the bitmap they share, so two calls
    // with one name give unequal pictures; copies of one result are equal.
    picture.bitmap_ = std::make_shared<const detail::Bitmap>(detail::Bitmap{detail::builtInImage(fileName)});
    return picture;
}

namespace {

detail::PictureWidget& widgetOf(const detail::ControlImpl& impl) {
    return *static_cast<detail::PictureWidget*>(impl.widget.data());
}

}  // namespace

PictureArea::PictureArea(Container& container, const ControlRow& row, Border border) : Control(container, row) {
    auto* area = new detail::PictureWidget(border == Border::Sunken ? detail::sunkenBorderPixels : 0);
    impl_->attach(area);
    // Creates the image even without a picture, so that painting and drawing have one from the
    // start.
    area->setPicture({});
    innerSurface_ = std::make_unique<detail::Surface>(
        detail::Surface{area, area->innerOrigin(), detail::Access::surfaceOf(container).window});
    // Controls placed in this area go by the inner surface, whose origin lies inside the border,
    // and belong to the container's window.
    surface_ = innerSurface_.get();
}

PictureArea::~PictureArea() = default;

Picture PictureArea::picture() const { return widgetOf(*impl_).picture(); }
void PictureArea::setPicture(const Picture& picture) { widgetOf(*impl_).setPicture(picture); }
void PictureArea::setPersistentDrawing(bool on) { widgetOf(*impl_).persistentDrawing = on; }
void PictureArea::setPenWidth(int pixels) { widgetOf(*impl_).penWidth = pixels; }

void PictureArea::drawLine(float x1, float y1, float x2, float y2) {
    auto& area = widgetOf(*impl_);
    // The only check of the switch; while it is off the call leaves no trace.
    if (area.persistentDrawing) area.drawLine(detail::toPixelPoint(x1, y1), detail::toPixelPoint(x2, y2));
}

void PictureArea::setOnMouseMove(std::function<void(const MouseEvent&)> onMouseMove) {
    widgetOf(*impl_).onMouseMove = std::move(onMouseMove);
}

void PictureArea::setOnMouseDown(std::function<void(const MouseEvent&)> onMouseDown) {
    widgetOf(*impl_).onMouseDown = std::move(onMouseDown);
}

LineShape::LineShape(PictureArea& container, float x1, float y1, float x2, float y2, int widthPixels)
    : impl_(std::make_unique<detail::LineShapeImpl>(
          detail::LineShapeImpl{static_cast<detail::PictureWidget*>(detail::Access::of(container).widget.data()), x1,
                                y1, x2, y2, widthPixels})) {
    // The list keeps the address of the heap object, which stays put for the life of the
    // LineShape.
    impl_->area->lines.push_back(impl_.get());
    impl_->area->lineMoved(impl_->reach(), impl_->reach());
}

LineShape::~LineShape() {
    // With the widget gone its list is gone too, so there is nothing to leave or repaint.
    if (!impl_->area) return;
    auto& lines = impl_->area->lines;
    lines.erase(std::remove(lines.begin(), lines.end(), impl_.get()), lines.end());
    impl_->area->lineMoved(impl_->reach(), impl_->reach());
}

float LineShape::x1() const { return impl_->x1; }
float LineShape::y1() const { return impl_->y1; }
float LineShape::x2() const { return impl_->x2; }
float LineShape::y2() const { return impl_->y2; }
// Each setter hands over the field itself, so set can measure the line before and after the
// change. Twips are stored unrounded and become pixels only for measuring and painting.
void LineShape::setX1(float twips) { impl_->set(impl_->x1, twips); }
void LineShape::setY1(float twips) { impl_->set(impl_->y1, twips); }
void LineShape::setX2(float twips) { impl_->set(impl_->x2, twips); }
void LineShape::setY2(float twips) { impl_->set(impl_->y2, twips); }

}  // namespace tk
