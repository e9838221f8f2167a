#pragma once

#include "toolkit/layout_table.h"
#include "toolkit/window.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// The standard controls. Each takes its place, size, caption, visibility and
// tab index from a row of its window's layout table.
namespace tk {

namespace detail {
struct ControlImpl;
}

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    float left() const;
    float top() const;
    float width() const;
    float height() const;
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);
    void setHeight(float twips);

protected:
    friend struct detail::Access;
    Control(Container& container, const ControlRow& row);
    std::unique_ptr<detail::ControlImpl> impl_;
};

class Label : public Control {
public:
    Label(Container& container, const ControlRow& row);
    std::string caption() const;
    void setCaption(std::string_view caption);
};

// Neither default nor cancel button: Enter and Esc do not press it.
class PushButton : public Control {
public:
    PushButton(Container& container, const ControlRow& row);
    void setOnClick(std::function<void()> onClick);
};

struct TextBoxStyle {
    bool multiLine = false;
    bool scrollBars = false;  // both, with no wrapping
    bool readOnly = false;
    int maxLength = 0;            // characters the user may type; 0: no limit
    std::string_view fontFamily;  // empty: the window's font
    float fontPoints = 0;
};

// Gives back exactly the text last stored, typed or pasted, every character
// as it was, CR, LF and TAB included, at any length, shown or not; what is
// copied out of it carries the same characters. The text is kept here as
// well as in the widget, which is brought up to date only when it is seen or
// used, so that reading and writing a long text costs no more than copying it.
class TextBox : public Control {
public:
    TextBox(Container& container, const ControlRow& row, const TextBoxStyle& style = {});
    const std::string& text() const;
    void setText(std::string text);
};

// An editable drop-down: what it holds is the text of its edit field.
class ComboBox : public Control {
public:
    ComboBox(Container& container, const ControlRow& row, std::span<const std::string_view> items);
    std::string text() const;
};

struct ScrollRange {
    int minimum;
    int maximum;
    int value;
    int smallChange;
    int largeChange;
};

// Horizontal. A change is committed by an arrow or trough click at once, by
// a thumb drag only when the thumb is let go.
class HScrollBar : public Control {
public:
    HScrollBar(Container& container, const ControlRow& row, const ScrollRange& range);
    int value() const;
    void setOnChange(std::function<void()> onChange);
};

}  // namespace tk
