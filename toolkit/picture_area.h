#pragma once

#include "toolkit/controls.h"

#include <functional>
#include <memory>
#include <string_view>

namespace tk {

namespace detail {
struct Bitmap;
struct LineShapeImpl;
}  // namespace detail

// An unchanging bitmap, shared by whoever shows it.
class Picture {
public:
    Picture() = default;
    // One of the pictures built into the program, by its file name.
    static Picture builtIn(std::string_view fileName);
    bool isNull() const { return !bitmap_; }
    // The same picture, not merely one that looks alike.
    friend bool operator==(const Picture&, const Picture&) = default;

private:
    friend struct detail::Access;
    std::shared_ptr<const detail::Bitmap> bitmap_;
};

enum MouseButton { leftButton = 1, rightButton = 2, middleButton = 4 };

struct MouseEvent {
    int button;  // a press: the button pressed; a move: the buttons held
    float x;     // twips in the area's inner coordinates
    float y;
};

enum class Border { None, Sunken };

// Shows its picture from the top-left of its inner area. Lines drawn with
// persistent drawing on go into its image and stay there until the picture
// is assigned again. It takes the pointer over itself: the area around it
// hears nothing there, unless a button pressed on that area is still held.
class PictureArea : public Control, public Container {
public:
    PictureArea(Container& container, const ControlRow& row, Border border);
    ~PictureArea() override;

    Picture picture() const;
    void setPicture(const Picture& picture);  // discards all that was drawn

    void setPersistentDrawing(bool on);  // lines are drawn only while it is on
    void setPenWidth(int pixels);
    void drawLine(float x1, float y1, float x2, float y2);

    void setOnMouseMove(std::function<void(const MouseEvent&)> onMouseMove);
    void setOnMouseDown(std::function<void(const MouseEvent&)> onMouseDown);

private:
    std::unique_ptr<detail::Surface> innerSurface_;
};

// A line painted over its picture area and beneath the areas inside it;
// never part of the persistent image. Its ends read back exactly as set.
class LineShape {
public:
    LineShape(PictureArea& container, float x1, float y1, float x2, float y2, int widthPixels);
    ~LineShape();
    LineShape(const LineShape&) = delete;
    LineShape& operator=(const LineShape&) = delete;

    float x1() const;
    float y1() const;
    float x2() const;
    float y2() const;
    void setX1(float twips);
    void setY1(float twips);
    void setX2(float twips);
    void setY2(float twips);

private:
    std::unique_ptr<detail::LineShapeImpl> impl_;
};

}  // namespace tk
