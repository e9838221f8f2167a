#include "toolkit/controls.h"

#include "toolkit/toolkit_p.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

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

// The multi-line box shows its text in a document, which makes a block break
// of every CR, LF and U+2029 and of its own frame marks U+FDD0 and U+FDD1, and
// lays out U+2028 as a line break. Only CR LF is shown as a line break; each
// of the others is shown as a sign whose format says which character it stands
// for. That mark is the format's object type, which QTextCursor::insertText
// never passes on to typed text, and pasted text is put in here unmarked: a
// sign that the user enters as a character stays that character.
struct Sign {
    char16_t exact;
    char16_t shown;
};

constexpr std::array<Sign, 6> signs{{
    {u'\r', u'\u240D'},
    {u'\n', u'\u240A'},
    {u'\u2028', u'\u21B5'},
    {u'\u2029', u'\u00B6'},
    {u'\uFDD0', u'\uFFFD'},
    {u'\uFDD1', u'\uFFFD'},
}};

constexpr int firstSignObjectType = QTextFormat::UserObject;

std::optional<std::size_t> signFor(QChar exact) {
    const auto sign = std::ranges::find(signs, exact.unicode(), &Sign::exact);
    if (sign == signs.end()) return std::nullopt;
    return static_cast<std::size_t>(sign - signs.begin());
}

std::optional<std::size_t> signOf(const QTextCharFormat& format) {
    const int sign = format.objectType() - firstSignObjectType;
    if (sign < 0 || sign >= int(signs.size())) return std::nullopt;
    return static_cast<std::size_t>(sign);
}

QTextCharFormat signFormat(std::size_t sign) {
    QTextCharFormat format;
    format.setObjectType(firstSignObjectType + int(sign));
    return format;
}

// Consecutive signs for one character, at offsets of a shown text.
struct SignRun {
    int from;
    int length;
    std::size_t sign;
};

// What the document holds for an exact text: every CR LF a '\n', which the
// document takes for a block break, and every other breaking character a sign.
struct ShownText {
    QString text;
    std::vector<SignRun> signRuns;
};

ShownText shownFromExact(QStringView exact) {
    ShownText shown;
    shown.text.reserve(exact.size());
    for (qsizetype i = 0; i < exact.size(); ++i) {
        const QChar c = exact[i];
        const std::optional<std::size_t> sign = signFor(c);
        if (c == u'\r' && i + 1 < exact.size() && exact[i + 1] == u'\n') {
            shown.text += u'\n';
            ++i;
        } else if (sign) {
            const int at = int(shown.text.size());
            std::vector<SignRun>& runs = shown.signRuns;
            if (!runs.empty() && runs.back().sign == *sign && runs.back().from + runs.back().length == at)
                ++runs.back().length;
            else
                runs.push_back({at, 1, *sign});
            shown.text += QChar(signs[*sign].shown);
        } else {
            shown.text += c;
        }
    }
    return shown;
}

// Gives the signs of a shown text put into the document at `at` their marks.
void markSigns(QTextDocument& document, int at, const std::vector<SignRun>& signRuns) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const SignRun& run : signRuns) {
        cursor.setPosition(at + run.from);
        cursor.setPosition(at + run.from + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(signFormat(run.sign));
    }
    cursor.endEditBlock();
}

bool holdsSeparator(const QString& text) {
    return text.contains(QChar::LineSeparator) || text.contains(QChar::ParagraphSeparator);
}

// Puts an exact text in at the cursor, in place of its selection.
void insertExact(QTextCursor& cursor, QStringView exact) {
    const ShownText shown = shownFromExact(exact);
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(QTextFormat::ObjectType);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int at = cursor.position();
    cursor.insertText(shown.text, plain);
    markSigns(*cursor.document(), at, shown.signRuns);
    cursor.endEditBlock();
}

// Appends what the characters of a fragment at `at` from `from` up to `to` stand for.
void appendExact(QString& exact, const QTextFragment& fragment, int at, int from, int to) {
    const int start = std::max(from, at);
    const int end = std::min(to, at + fragment.length());
    if (start >= end) return;
    if (const std::optional<std::size_t> sign = signOf(fragment.charFormat()))
        exact += QString(end - start, QChar(signs[*sign].exact));
    else
        exact += QStringView(fragment.text()).sliced(start - at, end - start);
}

// The exact text of the document's characters from `from` up to `to`: every
// block break a CR LF, every sign the character it stands for. Positions are
// counted along, as Qt finds each one anew from the start of the document.
QString exactFromDocument(const QTextDocument& document, int from, int to) {
    QString exact;
    exact.reserve(to - from + (to - from) / 16);
    QTextBlock block = document.findBlock(from);
    int blockAt = block.position();
    while (block.isValid() && blockAt <= to) {
        if (blockAt > from) exact += u"\r\n";
        int at = blockAt;
        for (QTextBlock::iterator fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            appendExact(exact, fragment, at, from, to);
            at += fragment.length();
        }
        blockAt += block.length();
        block = block.next();
    }
    return exact;
}

QString wholeExactText(const QTextDocument& document) {
    return exactFromDocument(document, 0, document.characterCount() - 1);
}

class LineEditWidget final : public QLineEdit, public TextHolder {
public:
    explicit LineEditWidget(std::string text) : model_(std::move(text)) {
        // QLineEdit starts with a limit of 32767 characters, which would cut longer texts.
        setMaxLength(std::numeric_limits<int>::max());
        // textEdited, unlike textChanged, is not emitted by setText, so bringUp cannot overwrite
        // the model with the widget's version.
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
        // Comes before the base class handles the event, so that it already acts on the new text.
        if (widgetStale_ && needsWidgetText(event->type())) bringUp();
        return QLineEdit::event(event);
    }

    // Reached by the Tab key, the caret goes behind the text instead of
    // selecting it all, so typing adds to the text rather than replacing it.
    void focusInEvent(QFocusEvent* event) override {
        // The base class does the selecting, so it has to run before the selection is undone.
        QLineEdit::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
            deselect();
            end(false);
        }
    }

private:
    void takeEdit(const QString& text) { model_ = text.toStdString(); }
    void bringUp() {
        // Cleared first, so an event set off by setText does not start a second bringUp.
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
            model_ = wholeExactText(*document()).toStdString();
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

    // A scroll area gets paint and mouse events through its viewport, but keys and focus through
    // event(), so both need the check.
    bool viewportEvent(QEvent* event) override {
        if (documentStale_ && needsWidgetText(event->type())) bringUp();
        return QPlainTextEdit::viewportEvent(event);
    }

    // What is copied or dragged out carries the exact characters, CR LF included.
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor selection = textCursor();
        auto* mime = new QMimeData;
        mime->setText(exactFromDocument(*document(), selection.selectionStart(), selection.selectionEnd()));
        return mime;
    }

    // What is pasted or dropped goes in with every character as itself.
    void insertFromMimeData(const QMimeData* source) override {
        if (isReadOnly() || !source->hasText()) return;
        insertAtCursor(source->text());
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::InsertLineSeparator)) {
            // Shift+Enter breaks the line as Enter does, with a CR LF.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QPlainTextEdit::keyPressEvent(&enter);
            event->setAccepted(enter.isAccepted());
        } else if (!isReadOnly() && holdsSeparator(event->text())) {
            // Qt would put a typed separator in as a line or block break.
            insertAtCursor(event->text());
        } else {
            QPlainTextEdit::keyPressEvent(event);
        }
    }

private:
    void noteChange(int, int, int) {
        // setPlainText emits contentsChange as well; the flag tells the program's own filling from
        // a user's edit.
        if (!bringingUp_) edited_ = true;
    }

    void insertAtCursor(const QString& exact) {
        QTextCursor cursor = textCursor();
        insertExact(cursor, exact);
        setTextCursor(cursor);
        ensureCursorVisible();
    }

    void bringUp() {
        documentStale_ = false;
        bringingUp_ = true;
        const ShownText shown = shownFromExact(QString::fromStdString(model_));
        setPlainText(shown.text);
        if (!shown.signRuns.empty()) {
            // The marks are part of the text as it was set, not an edit to undo.
            QTextDocument& shownDocument = *document();
            const bool undoable = shownDocument.isUndoRedoEnabled();
            shownDocument.setUndoRedoEnabled(false);
            markSigns(shownDocument, 0, shown.signRuns);
            shownDocument.setUndoRedoEnabled(undoable);
        }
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
    // QFontInfo describes the font Qt really found, which may be a substitute of varying pitch
    // when the family is not installed.
    if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Size and weight come last because the fallback replaces the whole font.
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
