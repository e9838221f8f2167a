#include "toolkit/controls.h"

#include "toolkit/toolkit_p.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <limits>

namespace tk {

namespace detail {

namespace {

// Events for which the widget must show the stored text: it is painted,
// used or asked about. Until one of them comes the widget may lag behind.
bool needsWidgetText(QEvent::Type type) {
    switch (type) {
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::InputMethodQuery:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

constexpr char16_t carriageReturnSign = u'\u240D';
constexpr char16_t lineFeedSign = u'\u240A';

// A multi-line box breaks its lines at CR LF; a lone CR or LF in the text is
// shown as its sign, so that every character has its place in the document.
QString documentFromExact(const std::string& exact) {
    const QString text = QString::fromStdString(exact);
    QString document;
    document.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            document += u'\n';
            ++i;
        } else if (c == u'\r') {
            document += carriageReturnSign;
        } else if (c == u'\n') {
            document += lineFeedSign;
        } else {
            document += c;
        }
    }
    return document;
}

// The exact text of (part of) the document: every line break a CR LF.
QString exactFromDocument(const QString& raw) {
    QString exact;
    exact.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n')
            exact += u"\r\n";
        else if (c == carriageReturnSign)
            exact += u'\r';
        else if (c == lineFeedSign)
            exact += u'\n';
        else
            exact += c;
    }
    return exact;
}

class LineEditWidget final : public QLineEdit, public TextHolder {
public:
    explicit LineEditWidget(std::string text) : model_(std::move(text)) {
        setMaxLength(std::numeric_limits<int>::max());
        connect(this, &QLineEdit::textEdited, this, &LineEditWidget::takeEdit);
    }

    const std::string& exactText() override { return model_; }

    void setExactText(std::string text) override {
        model_ = std::move(text);
        widgetStale_ = true;
        if (hasFocus())
            bringUp();
        else
            update();
    }

protected:
    bool event(QEvent* event) override {
        if (widgetStale_ && needsWidgetText(event->type())) bringUp();
        return QLineEdit::event(event);
    }

    // Reached by the Tab key, the caret goes behind the text instead of
    // selecting it all, so typing adds to the text rather than replacing it.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
            deselect();
            end(false);
        }
    }

private:
    void takeEdit(const QString& text) { model_ = text.toStdString(); }
    void bringUp() {
        widgetStale_ = false;
        setText(QString::fromStdString(model_));
    }

    std::string model_;
    bool widgetStale_ = true;
};

class PlainTextWidget final : public QPlainTextEdit, public TextHolder {
public:
    explicit PlainTextWidget(std::string text) : model_(std::move(text)) {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setTabChangesFocus(true);
        connect(document(), &QTextDocument::contentsChange, this, &PlainTextWidget::noteChange);
    }

    const std::string& exactText() override {
        if (edited_) {
            model_ = exactFromDocument(document()->toRawText()).toStdString();
            edited_ = false;
        }
        return model_;
    }

    void setExactText(std::string text) override {
        model_ = std::move(text);
        edited_ = false;
        documentStale_ = true;
        if (hasFocus())
            bringUp();
        else
            viewport()->update();
    }

protected:
    bool event(QEvent* event) override {
        if (documentStale_ && needsWidgetText(event->type())) bringUp();
        return QPlainTextEdit::event(event);
    }

    bool viewportEvent(QEvent* event) override {
        if (documentStale_ && needsWidgetText(event->type())) bringUp();
        return QPlainTextEdit::viewportEvent(event);
    }

    // What is copied or dragged out carries the exact characters, CR LF included.
    QMimeData* createMimeDataFromSelection() const override {
        auto* mime = new QMimeData;
        mime->setText(exactFromDocument(textCursor().selectedText()));
        return mime;
    }

private:
    void noteChange(int, int, int) {
        if (!bringingUp_) edited_ = true;
    }

    void bringUp() {
        documentStale_ = false;
        bringingUp_ = true;
        setPlainText(documentFromExact(model_));
        bringingUp_ = false;
    }

    std::string model_;
    bool documentStale_ = true;
    bool edited_ = false;
    bool bringingUp_ = false;
};

QFont fixedPitchFont(std::string_view family, float points) {
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

}  // namespace detail

TextBox::TextBox(Container& container, const ControlRow& row, const TextBoxStyle& style) : Control(container, row) {
    std::string design(row.caption);
    if (style.multiLine) {
        auto* box = new detail::PlainTextWidget(std::move(design));
        if (!style.fontFamily.empty()) box->setFont(detail::fixedPitchFont(style.fontFamily, style.fontPoints));
        box->setTabStopDistance(8 * QFontMetricsF(box->font()).horizontalAdvance(u' '));
        const auto policy = style.scrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
        box->setHorizontalScrollBarPolicy(policy);
        box->setVerticalScrollBarPolicy(policy);
        box->setReadOnly(style.readOnly);
        impl_->text = box;
        impl_->attach(box);
    } else {
        auto* box = new detail::LineEditWidget(std::move(design));
        if (style.maxLength > 0) box->setMaxLength(style.maxLength);
        box->setReadOnly(style.readOnly);
        impl_->text = box;
        impl_->attach(box);
    }
}

const std::string& TextBox::text() const { return impl_->text->exactText(); }

void TextBox::setText(std::string text) { impl_->text->setExactText(std::move(text)); }

}  // namespace tk
