/*
 * Drives "to PBASIC" and the code window it opens, and compares text, geometry, clipboard and
 * pixels with expected values. Each test shows its own MainWindow with ticks by hand and reaches
 * the code window through the Qt widgets behind it. A press writes the whole text anew from the
 * recorded text and the count, so edits in the window do not last beyond it. OK hides the window
 * and keeps it, while the title-bar close destroys it, which decides whether references taken
 * earlier still hold. Sizes are in twips on the toolkit's side and in pixels on Qt's, at 15 twips
 * to the pixel.
 */
#include "main_window/main_window.h"
#include "main_window/program_setup.h"
#include "toolkit/application.h"
#include "toolkit/testing/qt_access.h"
#include "window_support.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

using namespace window_support;
using namespace Qt::StringLiterals;

namespace {

enum class Closing { Ok, TitleBar };

// From the start centre (5845, 3625) up to y 1500: 2125 twips, 146.9 units,
// one "Left" line of 147; then "Open Arms".
void recordUpAndOpenArms(MainWindow& mainWindow, float pointerX) {
    // Small offsets of pointerX from the centre do not change the line: the tests pass values from
    // 5850 to 5910 and expect the same "Left" line of 147.
    commitAt(mainWindow, pointerX, 1500);
    click(tk::qtWidget(mainWindow.openArmsButton));
}

// 21 signs, the 15 characters of the title and 22 signs make 58, the width of the closing rule.
const std::string headerRule = "'" + std::string(21, '=') + "Autonomous Mode" + std::string(22, '=');
const std::string closingRule = "'" + std::string(58, '=');

// The PBASIC text, line by line, around the lines of both programs.
std::string pbasicText(const std::vector<std::string>& rightLines, const std::vector<std::string>& leftLines,
                       const std::string& count) {
    // An empty line parts the two programs, but none parts the second from the count comment. The
    // count also stands in both constant lines, which the caller passes, so the three have to
    // agree.
    std::vector<std::string> lines{headerRule, ""};
    lines.insert(lines.end(), rightLines.begin(), rightLines.end());
    lines.push_back("");
    lines.insert(lines.end(), leftLines.begin(), leftLines.end());
    lines.insert(lines.end(),
                 {"'This autonomous program has " + count + " functions", "",
                  "'This autonomous program was created using", "'   Halvaric's Wayloom", "", closingRule});
    return joinLines(lines);
}

// What "to PBASIC" writes after recordUpAndOpenArms.
const std::string upAndOpenText = joinLines({
    "'=====================Autonomous Mode======================",
    "",
    "RghtProg Data CmdLeft, SpdFull, 147",
    "\t Data CmdOpen, SpdFull, 1",
    "\t",
    "RghtMax  CON 2\t",
    "",
    "LeftProg Data CmdRght, SpdFull, 147",
    "\t Data CmdOpen, SpdFull, 1",
    "\t",
    "LeftMax  CON 2\t",
    "'This autonomous program has 2 functions",
    "",
    "'This autonomous program was created using",
    "'   Halvaric's Wayloom",
    "",
    "'==========================================================",
});
// The mirror swaps Left and Rght in the program's name, the constant and the command; CmdOpen and
// the amounts stay.
const std::string upAndOpenLeft =
    "LeftProg Data CmdRght, SpdFull, 147\r\n\t Data CmdOpen, SpdFull, 1\r\n\t\r\nLeftMax  CON 2\t";

// "to PBASIC", then true once the code window is on the screen.
bool toPbasicShowsCodeWindow(MainWindow& mainWindow) {
    toPbasic(mainWindow);
    // exists() has to come first, as get() makes the window where there is none and would hide
    // that the press made nothing.
    return mainWindow.codeWindow.exists() &&
           QTest::qWaitForWindowExposed(tk::qtWindow(mainWindow.codeWindow.get().window()));
}

QPlainTextEdit* textBox(code_window::CodeWindow& code) {
    return static_cast<QPlainTextEdit*>(tk::qtWidget(code.codeText));
}

// Types at the end of the text, as the user editing it.
void typeAtEnd(code_window::CodeWindow& code, const QString& text) {
    QPlainTextEdit* box = textBox(code);
    // Mouse input belongs to the viewport inside the scroll area. The click gives the focus but
    // leaves the caret where it hits, hence Ctrl+End before typing.
    click(box->viewport(), {30, 30});
    key(box, Qt::Key_End, Qt::ControlModifier);
    type(box, text);
}

void pasteAtEnd(code_window::CodeWindow& code, const QString& text) {
    QPlainTextEdit* box = textBox(code);
    // Leaves the text on the clipboard, so a later copy has to clear it first to prove anything,
    // as copiedText does.
    QApplication::clipboard()->setText(text);
    click(box->viewport(), {30, 30});
    key(box, Qt::Key_End, Qt::ControlModifier);
    key(box, Qt::Key_V, Qt::ControlModifier);
}

// The whole text as Ctrl+A, Ctrl+C put it on the clipboard.
QString copiedText(code_window::CodeWindow& code) {
    QPlainTextEdit* box = textBox(code);
    QApplication::clipboard()->clear();
    click(box->viewport(), {50, 40});
    key(box, Qt::Key_A, Qt::ControlModifier);
    key(box, Qt::Key_C, Qt::ControlModifier);
    key(box, Qt::Key_End, Qt::ControlModifier);  // no selection left to show
    return QApplication::clipboard()->text();
}

// The text box as it shows, with no caret.
QImage shownBox(code_window::CodeWindow& code) {
    QPlainTextEdit* box = textBox(code);
    // A blinking caret would make two pictures of the same text differ. The pending events let the
    // box redraw before it is grabbed.
    box->clearFocus();
    handlePendingEvents();
    return box->grab().toImage();
}

}  // namespace

Q_DECLARE_METATYPE(Closing)

class CodeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void toPbasicShowsTheWindowWithBothPrograms_data();
    void toPbasicShowsTheWindowWithBothPrograms();
    void createdCentredAtItsDesignSizeAndLaidOut();
    void toPbasicAfterOkOrTitleBarClose_data();
    void toPbasicAfterOkOrTitleBarClose();
    void toPbasicTwiceGivesTheSameTextAndChangesNothing();
    void resizesKeepTheMinimumAndTheLayoutRule_data();
    void resizesKeepTheMinimumAndTheLayoutRule();
    void selectAllAndCopyPutsTheExactCharactersOnTheClipboard();
    void everyCharacterComesBackAndShowsInItsPlace_data();
    void everyCharacterComesBackAndShowsInItsPlace();
    void timedArmLineJustBeforeToPbasicIsNotCountedYet();
};

void CodeWindowTest::toPbasicShowsTheWindowWithBothPrograms_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("absent") << "absent";
    QTest::newRow("hidden, with an old text") << "hidden";
    QTest::newRow("shown, with an old text") << "shown";
}

// The three starts must end alike: a visible window with the new text in place of the old. Where a
// window was there before, it has to be the same object.
void CodeWindowTest::toPbasicShowsTheWindowWithBothPrograms() {
    QFETCH(QString, before);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    const code_window::CodeWindow* existing = nullptr;
    if (before != "absent") {
        // get() makes the window without showing it, which is what the "hidden" row needs; the
        // "shown" row goes on to show it.
        code_window::CodeWindow& code = mainWindow.codeWindow.get();
        code.codeText.setText("old\r\ntext");
        if (before == "shown") QVERIFY(showAndWait(tk::qtWindow(code.window())));
        existing = &code;
    }
    recordUpAndOpenArms(mainWindow, 5850);
    const std::string recorded = mainWindow.recordedText.text();

    toPbasic(mainWindow);

    QVERIFY(mainWindow.codeWindow.exists());
    code_window::CodeWindow& code = mainWindow.codeWindow.get();
    if (existing) QCOMPARE(&code, existing);
    QVERIFY(code.window().isVisible());
    QCOMPARE(code.codeText.text(), upAndOpenText);
    QCOMPARE(mainWindow.mirrorBuffer(), upAndOpenLeft);
    QCOMPARE(mainWindow.recordedText.text(), recorded);
    QCOMPARE(mainWindow.functionCount().countText(), std::string("2"));
    QVERIFY(mainWindow.window().isVisible());  // and the main window stays usable
    // The text is a snapshot: a further line raises the count to 3 while the window still says 2.
    click(tk::qtWidget(mainWindow.closeArmsButton));
    QCOMPARE(mainWindow.functionCount().countText(), std::string("3"));
    QCOMPARE(code.codeText.text(), upAndOpenText);
}

void CodeWindowTest::createdCentredAtItsDesignSizeAndLaidOut() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    QVERIFY(toPbasicShowsCodeWindow(mainWindow));
    code_window::CodeWindow& code = mainWindow.codeWindow.get();
    QWidget* window = tk::qtWindow(code.window());

    QCOMPARE(window->windowTitle(), QString("PBASIC CODE"));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->minimumSize() != window->maximumSize());  // sizable
    QVERIFY(centredOnScreen(code.window()));
    // Inner 8925 × 5820 in the frame of 60 twips at the sides and bottom, 450 at the top.
    QCOMPARE(code.window().width(), 9045.0f);
    QCOMPARE(code.window().height(), 6330.0f);
    QCOMPARE(window->size(), QSize(595, 388));
    // From the outer size: 9045 / 2 - 727.5 = 3795 and 6330 - 880 = 5450 for the button, and 9045
    // - 130 = 8915 for the width of the text box.
    QCOMPARE(code.okButton.left(), 3795.0f);
    QCOMPARE(code.okButton.top(), 5450.0f);
    QCOMPARE(code.okButton.width(), 1455.0f);
    QCOMPARE(code.okButton.height(), 375.0f);
    QCOMPARE(code.codeText.left(), 0.0f);
    QCOMPARE(code.codeText.top(), 0.0f);
    QCOMPARE(code.codeText.width(), 8915.0f);
    QCOMPARE(code.codeText.height(), 5450.0f);
    // The same places in pixels, rounded: 5450 / 15 = 363.3 gives 363, and 8915 / 15 = 594.3 gives
    // 594. The twips read above stay unrounded.
    QCOMPARE(tk::qtWidget(code.okButton)->geometry(), QRect(253, 363, 97, 25));
    QCOMPARE(tk::qtWidget(code.codeText)->geometry(), QRect(0, 0, 594, 363));

    QPlainTextEdit* box = textBox(code);
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(QFontInfo(box->font()).fixedPitch());
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!box->isReadOnly());
    // Enter starts a new line in the text box and Esc does nothing; neither presses "OK".
    key(box, Qt::Key_Return);
    key(box, Qt::Key_Escape);
    QVERIFY(code.window().isVisible());
    // Before the first tick the count prints as nothing.
    const std::string empty = pbasicText({"RghtProg", "RghtMax  CON \t"}, {"LeftProg", "LeftMax  CON \t"}, "");
    // The Enter above went in at the start of the text, where the caret stands when the window
    // opens, so the new line comes before the header rule.
    QCOMPARE(code.codeText.text(), "\r\n" + empty);
}

void CodeWindowTest::toPbasicAfterOkOrTitleBarClose_data() {
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<float>("pointerX");  // of the first move, each row its own
    QTest::newRow("OK hides it; the same window comes back with its size and place") << Closing::Ok << 5865.0f;
    QTest::newRow("the title-bar close discards it; a new one is made") << Closing::TitleBar << 5880.0f;
}

// Resizes, moves and edits the window before it goes away, so that a kept window and a new one can
// be told apart by size, place and text.
void CodeWindowTest::toPbasicAfterOkOrTitleBarClose() {
    QFETCH(Closing, closing);
    QFETCH(float, pointerX);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    recordUpAndOpenArms(mainWindow, pointerX);
    QVERIFY(toPbasicShowsCodeWindow(mainWindow));
    code_window::CodeWindow& first = mainWindow.codeWindow.get();
    // QPointer turns null when the widget is deleted, which makes the deletion visible without
    // touching a dead object.
    QPointer<QWidget> firstWindow = tk::qtWindow(first.window());
    firstWindow->resize(700, 450);  // as the user dragging the frame
    firstWindow->move(40, 30);
    QTRY_COMPARE(first.window().left(), 600.0f);
    const QRectF place(first.window().left(), first.window().top(), first.window().width(), first.window().height());
    // The frame adds 120 twips to the width and 510 to the height: 700 * 15 + 120 = 10620 and 450
    // * 15 + 510 = 7260.
    QCOMPARE(place, QRectF(600, 450, 700 * 15 + 120, 450 * 15 + 510));
    typeAtEnd(first, "edit");
    QCOMPARE(first.codeText.text(), upAndOpenText + "edit");

    if (closing == Closing::Ok) {
        click(tk::qtWidget(first.okButton));
        QVERIFY(!first.window().isVisible());
        QVERIFY(mainWindow.codeWindow.exists());
        QCOMPARE(first.codeText.text(), upAndOpenText + "edit");  // kept while hidden
    } else {
        // Once this close is accepted, first refers to a window that is gone, so the checks
        // further down use it in the OK case alone.
        QVERIFY(firstWindow->close());  // the close request a title bar sends
        QVERIFY(!mainWindow.codeWindow.exists());
        // The main window has let go of the code window by now, but the widget itself may go a
        // little later, from the event loop.
        QTRY_VERIFY(firstWindow.isNull());
        QVERIFY(mainWindow.window().isVisible());
    }

    toPbasic(mainWindow);
    QVERIFY(mainWindow.codeWindow.exists());
    code_window::CodeWindow& code = mainWindow.codeWindow.get();
    QVERIFY(code.window().isVisible());
    // Either way the typed "edit" is gone, as the press does not build on what the box held.
    QCOMPARE(code.codeText.text(), upAndOpenText);
    if (closing == Closing::Ok) {
        QCOMPARE(&code, &first);
        QCOMPARE(tk::qtWindow(code.window()), firstWindow.data());
        QCOMPARE(QRectF(code.window().left(), code.window().top(), code.window().width(), code.window().height()),
                 place);
        QCOMPARE(firstWindow->pos(), QPoint(40, 30));
        QCOMPARE(firstWindow->size(), QSize(700, 450));
    } else {
        QCOMPARE(code.window().width(), 9045.0f);
        QCOMPARE(code.window().height(), 6330.0f);
        QCOMPARE(code.okButton.left(), 3795.0f);
        QCOMPARE(code.codeText.width(), 8915.0f);
        QVERIFY(centredOnScreen(code.window()));
    }
}

// Also covers the count's two kinds: a double 2 prints as "2", just like the whole 2 before a
// tick.
void CodeWindowTest::toPbasicTwiceGivesTheSameTextAndChangesNothing() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    recordUpAndOpenArms(mainWindow, 5895);
    tickOnce(mainWindow);  // the count now a double-precision 2
    toPbasic(mainWindow);
    const std::string once = mainWindow.codeWindow.get().codeText.text();
    const std::string recorded = mainWindow.recordedText.text();

    toPbasic(mainWindow);

    QCOMPARE(mainWindow.codeWindow.get().codeText.text(), once);
    QCOMPARE(once, upAndOpenText);
    QCOMPARE(mainWindow.recordedText.text(), recorded);
    QVERIFY(mainWindow.functionCount().isDouble());
    QCOMPARE(mainWindow.functionCount().value(), 2.0);
    QCOMPARE(mainWindow.mirrorBuffer(), upAndOpenLeft);
}

void CodeWindowTest::resizesKeepTheMinimumAndTheLayoutRule_data() {
    QTest::addColumn<bool>("byUser");  // dragging the frame, in pixels of the widget; or the program, in twips
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("outer");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QPointF>("button");  // left, top
    QTest::addColumn<QSizeF>("text");
    // Outer W × H: button at W/2 - 727.5, H - 880; text box W - 130 by H - 880.
    const QPointF minimumButton(-227.5, 20);
    const QSizeF minimumText(870, 20);
    // Below the minimum each side is raised by itself, to 1000 or 900. In pixels that is (1000 -
    // 120) / 15 = 58.7, rounded to 59, and (900 - 510) / 15 = 26.
    QTest::newRow("program: 800 x 700 twips")
        << false << QSizeF(800, 700) << QSizeF(1000, 900) << QSize(59, 26) << minimumButton << minimumText;
    QTest::newRow("program: 999 x 899 twips")
        << false << QSizeF(999, 899) << QSizeF(1000, 900) << QSize(59, 26) << minimumButton << minimumText;
    QTest::newRow("program: exactly 1000 x 900")
        << false << QSizeF(1000, 900) << QSizeF(1000, 900) << QSize(59, 26) << minimumButton << minimumText;
    QTest::newRow("program: 12000 x 8000 twips") << false << QSizeF(12000, 8000) << QSizeF(12000, 8000)
                                                 << QSize(792, 499) << QPointF(5272.5, 7120) << QSizeF(11870, 7120);
    QTest::newRow("user: 20 x 10 pixels")
        << true << QSizeF(20, 10) << QSizeF(1000, 900) << QSize(59, 26) << minimumButton << minimumText;
    // Here the height alone is too small: 10 * 15 + 510 = 660 becomes 900, while the width stays
    // at 200 * 15 + 120 = 3120.
    QTest::newRow("user: 200 x 10 pixels")
        << true << QSizeF(200, 10) << QSizeF(3120, 900) << QSize(200, 26) << QPointF(832.5, 20) << QSizeF(2990, 20);
    QTest::newRow("user: 800 x 533 pixels") << true << QSizeF(800, 533) << QSizeF(12120, 8505) << QSize(800, 533)
                                            << QPointF(5332.5, 7625) << QSizeF(11990, 7625);
}

void CodeWindowTest::resizesKeepTheMinimumAndTheLayoutRule() {
    QFETCH(bool, byUser);
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, outer);
    QFETCH(QSize, pixels);
    QFETCH(QPointF, button);
    QFETCH(QSizeF, text);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    QVERIFY(toPbasicShowsCodeWindow(mainWindow));
    code_window::CodeWindow& code = mainWindow.codeWindow.get();
    QWidget* window = tk::qtWindow(code.window());

    // A user's drag reaches Qt first, in pixels of the inner area; the program sets the outer size
    // in twips, one side at a time.
    if (byUser) {
        window->resize(size.toSize());
    } else {
        code.window().setWidth(float(size.width()));
        code.window().setHeight(float(size.height()));
    }
    handlePendingEvents();  // whatever the platform sends back about the new size

    // The exact twips must outlast the rounding: 59 pixels read back would give 59 * 15 + 120 =
    // 1005 in place of 1000.
    QCOMPARE(code.window().width(), float(outer.width()));
    QCOMPARE(code.window().height(), float(outer.height()));
    QCOMPARE(window->size(), pixels);
    QCOMPARE(code.okButton.left(), float(button.x()));
    QCOMPARE(code.okButton.top(), float(button.y()));
    QCOMPARE(code.codeText.width(), float(text.width()));
    QCOMPARE(code.codeText.height(), float(text.height()));
    QCOMPARE(code.codeText.left(), 0.0f);
    QCOMPARE(code.codeText.top(), 0.0f);
    // The button moves with the window but keeps its size, even where its left edge lies at
    // -227.5.
    QCOMPARE(code.okButton.width(), 1455.0f);
    QCOMPARE(code.okButton.height(), 375.0f);
}

// QPlainTextEdit by itself copies line ends as LF; the comparison asks for the CR LF of the stored
// text.
void CodeWindowTest::selectAllAndCopyPutsTheExactCharactersOnTheClipboard() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    recordUpAndOpenArms(mainWindow, 5910);
    QVERIFY(toPbasicShowsCodeWindow(mainWindow));
    code_window::CodeWindow& code = mainWindow.codeWindow.get();
    QApplication::clipboard()->clear();
    QPlainTextEdit* box = textBox(code);
    click(box->viewport(), {50, 40});
    key(box, Qt::Key_A, Qt::ControlModifier);
    key(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), upAndOpenText);
    QCOMPARE(code.codeText.text(), upAndOpenText);
}

// Pairs what the box holds with what it looks like. A stored CR and a typed U+240D show the same
// sign but must come back as different characters.
void CodeWindowTest::everyCharacterComesBackAndShowsInItsPlace_data() {
    QTest::addColumn<QString>("stored");     // what "to PBASIC" left there
    QTest::addColumn<QString>("typed");      // then typed at the end; "\r" is the Enter key
    QTest::addColumn<QString>("pasted");     // then pasted at the end
    QTest::addColumn<QString>("text");       // what the box gives back and copies out
    QTest::addColumn<QStringList>("shown");  // the lines it shows, as the characters that look so
    const auto row = [](const char* name, const QString& stored, const QString& typed, const QString& pasted,
                        const QString& text, const QStringList& shown) {
        QTest::newRow(name) << stored << typed << pasted << text << shown;
    };
    const QString crSign = u"\u240D"_s, lfSign = u"\u240A"_s;
    const QString signs = "x" + crSign + "y" + lfSign + "z";
    const QString separators = u"x\u2028y\u2029z"_s;
    const QString separatorsShown = u"x\u21B5y\u00B6z"_s;
    // In this mix the CR LF is the one line break, so the box shows two lines; the lone CR and LF
    // show as signs, the separators as U+21B5 and U+00B6.
    const QString mixed = separators + signs + "a\rb\nc\r\n\td";
    const QString frameMarks = u"x\uFDD0y\uFDD1z"_s;
    row("typed signs of CR and LF", "", signs, "", signs, {signs});
    row("typed line and paragraph separators", "", separators, "", separators, {separatorsShown});
    row("pasted line and paragraph separators", "", "", separators, separators, {separatorsShown});
    row("pasted separators, signs, CR, LF, CR LF and TAB", "", "", mixed, mixed,
        {separatorsShown + signs + "a" + crSign + "b" + lfSign + "c", "\td"});
    row("pasted frame marks of the document", "", "", frameMarks, frameMarks, {u"x\uFFFDy\uFFFDz"_s});
    row("stored lone CR", "x\ry", "", "", "x\ry", {"x" + crSign + "y"});
    row("stored lone LF", "x\ny", "", "", "x\ny", {"x" + lfSign + "y"});
    row("stored CR LF", "x\r\ny", "", "", "x\r\ny", {"x", "y"});
    row("stored signs of CR and LF", signs, "", "", signs, {signs});
    row("typed Enter", "x", "\r", "", "x\r\n", {"x", ""});
    // A character typed behind a sign must stay itself and leave the CR that the sign shows
    // intact.
    row("typed behind the sign of a lone CR", "x\r", "y", "", "x\ry", {"x" + crSign + "y"});
    row("pasted behind the sign of a lone LF", "x\n", "", "y", "x\ny", {"x" + lfSign + "y"});
}

void CodeWindowTest::everyCharacterComesBackAndShowsInItsPlace() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    QVERIFY(toPbasicShowsCodeWindow(mainWindow));
    code_window::CodeWindow& code = mainWindow.codeWindow.get();
    code.codeText.setText(stored.toStdString());
    if (!typed.isEmpty()) typeAtEnd(code, typed);
    if (!pasted.isEmpty()) pasteAtEnd(code, pasted);

    QCOMPARE(QString::fromStdString(code.codeText.text()), text);
    QCOMPARE(copiedText(code), text);
    // In QPlainTextEdit a block is a line, so a lone CR or LF that wrongly broke the line would be
    // noticed here.
    QCOMPARE(textBox(code)->blockCount(), shown.size());
    const QImage entered = shownBox(code);
    // The expected picture comes from the same box, filled with the characters that should look
    // alike, so font and size are equal on both sides. This overwrites the text, so entered has to
    // be grabbed before.
    code.codeText.setText(shown.join("\r\n").toStdString());
    QCOMPARE(entered, shownBox(code));
}

void CodeWindowTest::timedArmLineJustBeforeToPbasicIsNotCountedYet() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    // Gives the count the value 0, which prints as "0"; before a tick it would print as nothing.
    tickOnce(mainWindow);
    click(tk::qtWidget(mainWindow.moveArmsButton));
    click(tk::qtWidget(mainWindow.armDialog.get().okButton));

    toPbasic(mainWindow);
    code_window::CodeWindow& code = mainWindow.codeWindow.get();
    // Line and count come apart for a moment: the arm line is in both programs, unchanged by the
    // mirror, while the count still says 0.
    QCOMPARE(code.codeText.text(), pbasicText({"RghtProg Data CmdArmF, SpdFull, 127", "\t", "RghtMax  CON 0\t"},
                                              {"LeftProg Data CmdArmF, SpdFull, 127", "\t", "LeftMax  CON 0\t"}, "0"));

    tickOnce(mainWindow);
    // The tick has moved the pending 1 into the count. The reference code still holds, since the
    // second press reuses the window.
    toPbasic(mainWindow);
    QCOMPARE(code.codeText.text(), pbasicText({"RghtProg Data CmdArmF, SpdFull, 127", "\t", "RghtMax  CON 1\t"},
                                              {"LeftProg Data CmdArmF, SpdFull, 127", "\t", "LeftMax  CON 1\t"}, "1"));
}

// The application object has to be there before the first widget, and the exit code is the number
// of failed tests.
int main(int argc, char** argv) {
    tk::Application app("code_window_test");
    main_window::setUpProgram(app);
    CodeWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "code_window_test.moc"
