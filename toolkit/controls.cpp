/*
 * Builds the toolkit's label, button, combo box and horizontal scroll bar on Qt widgets, from rows
 * of a layout table. The base Control stores the row's geometry and creates no widget; each
 * derived constructor makes and configures its own, then hands it to attach(), which parents,
 * places and shows it. Position and size are kept in twips in the shared impl, and every setter
 * ends in place(), which converts them to pixels. Callers' handlers are connected to Qt signals.
 */
#include "toolkit/controls.h"

#include "toolkit/toolkit_p.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace tk {

namespace detail {

namespace {

// QScrollBar inverts its controls to suit vertical bars, which turns the Left
// and Right keys of a horizontal bar round; here Right goes to the maximum.
class HorizontalScrollBar final : public QScrollBar {
public:
    HorizontalScrollBar() : QScrollBar(Qt::Horizontal) {}

protected:
    // triggerAction() ends by setting the value, so a key step is committed at once even with
    // tracking off.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) return QScrollBar::keyPressEvent(event);
        triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
    }
};

}  // namespace

// The focus policy must be set before this call, since it decides whether the widget becomes a tab
// stop. The parent comes before setVisible(), because a shown widget without a parent would be a
// window of its own.
void ControlImpl::attach(QWidget* newWidget) {
    widget = newWidget;
    widget->setObjectName(QString::fromStdString(name));
    widget->setParent(container->widget);
    place();
    widget->setVisible(shown);
    if (shown && (widget->focusPolicy() & Qt::TabFocus)) container->window->addTabStop(tabIndex, widget);
}

// A negative size gives a zero-sized widget, while the stored twips stay negative. With an inner
// origin of 2, a left that converts to 10 pixels puts the widget at x = 12.
void ControlImpl::place() {
    const QPoint origin = container->innerOrigin;
    widget->setGeometry(origin.x() + toPixels(left), origin.y() + toPixels(top), std::max(0, toPixels(width)),
                        std::max(0, toPixels(height)));
}

}  // namespace detail

// The widget is still null here, so a derived constructor must attach one before any setter runs
// place(). The initialisers go by position and must follow the field order of ControlImpl.
Control::Control(Container& container, const ControlRow& row)
    : impl_(std::make_unique<detail::ControlImpl>(
          detail::ControlImpl{std::string(row.name), row.left, row.top, row.width, row.height, row.shown, row.tabIndex,
                              &detail::Access::surfaceOf(container), nullptr, nullptr})) {}

// Deleting the widget also takes it off its Qt parent's child list, so the parent does not delete
// it again.
Control::~Control() { delete impl_->widget; }

// Gives back the stored twips, not the pixel geometry, so no rounding creeps in when a caller
// reads and writes positions repeatedly.
float Control::left() const { return impl_->left; }
float Control::top() const { return impl_->top; }
float Control::width() const { return impl_->width; }
float Control::height() const { return impl_->height; }

void Control::setLeft(float twips) {
    impl_->left = twips;
    impl_->place();
}

void Control::setTop(float twips) {
    impl_->top = twips;
    impl_->place();
}

void Control::setWidth(float twips) {
    impl_->width = twips;
    impl_->place();
}

void Control::setHeight(float twips) {
    impl_->height = twips;
    impl_->place();
}

Label::Label(Container& container, const ControlRow& row) : Control(container, row) {
    auto* label = new QLabel;
    // Without this, QLabel would guess at the format and could render a caption containing tags as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size())));
    impl_->attach(label);
}

std::string Label::caption() const { return static_cast<QLabel*>(impl_->widget.data())->text().toStdString(); }

void Label::setCaption(std::string_view caption) {
    static_cast<QLabel*>(impl_->widget.data())
        ->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

PushButton::PushButton(Container& container, const ControlRow& row) : Control(container, row) {
    auto* button = new QPushButton(detail::plainCaption(row.caption));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    impl_->attach(button);
}

// Each call adds a connection, so after two calls a click runs both handlers.
void PushButton::setOnClick(std::function<void()> onClick) {
    auto* button = static_cast<QPushButton*>(impl_->widget.data());
    QObject::connect(button, &QPushButton::clicked, button, [onClick = std::move(onClick)] { onClick(); });
}

ComboBox::ComboBox(Container& container, const ControlRow& row, std::span<const std::string_view> items)
    : Control(container, row) {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);  // Enter keeps the list as it is
    combo->setCompleter(nullptr);                 // what is typed stays as typed
    combo->setFocusPolicy(Qt::StrongFocus);
    for (const auto item : items) combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    // Comes after the items, because adding the first item to an empty combo box selects it and
    // overwrites the edit text.
    combo->setEditText(QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size())));
    impl_->attach(combo);
}

std::string ComboBox::text() const {
    return static_cast<QComboBox*>(impl_->widget.data())->currentText().toStdString();
}

HScrollBar::HScrollBar(Container& container, const ControlRow& row, const ScrollRange& range)
    : Control(container, row) {
    auto* bar = new detail::HorizontalScrollBar;
    // The range goes first because setValue() clamps to it: under Qt's default of 0 to 99, a value
    // of 150 would become 99.
    bar->setRange(range.minimum, range.maximum);
    bar->setValue(range.value);
    bar->setSingleStep(range.smallChange);
    bar->setPageStep(range.largeChange);
    bar->setTracking(false);  // a thumb drag counts when it is let go
    bar->setFocusPolicy(Qt::StrongFocus);
    impl_->attach(bar);
}

int HScrollBar::value() const { return static_cast<QScrollBar*>(impl_->widget.data())->value(); }

// Runs only when the value really changes; a step at the end of the range calls nothing.
void HScrollBar::setOnChange(std::function<void()> onChange) {
    auto* bar = static_cast<QScrollBar*>(impl_->widget.data());
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [onChange = std::move(onChange)] { onChange(); });
}

}  // namespace tk
