/*
 * Checks a toolkit of windows, picture areas, text boxes and timers that stands on Qt widgets, by
 * sending those widgets simulated pointer and key input and reading the results back. Most tests
 * build a TestWindow, whose handlers log the moves, presses and size changes they are told of, act
 * on it and compare exact values. Toolkit sizes are in twips, 15 to a pixel, and a window's
 * reported size adds 120 across and 510 down for the frame to that of its inner widget. The test
 * that ends the program stands last, because it hides the windows and stops the timers.
 */
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/picture_area.h"
#include "toolkit/testing/qt_access.h"
#include "toolkit/testing/test_support.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace test_support;
using namespace Qt::StringLiterals;

namespace {

// The inner size is 9000 by 6000 twips, so width() reads 9120 with the frame, as later tests
// expect.
constexpr tk::WindowDesign testWindow{"Test", tk::BorderStyle::Sizable, 9000, 6000, false};
constexpr tk::ControlRow outerRow{"Outer", 150, 150, 4560, 3060, "", true, 0};
// 1500 / 15 = 100 pixels plus the outer area's 2-pixel border puts the widget at (102, 102), and
// 600 by 450 twips make it 40 by 30 pixels. The pointer tests count on these places.
constexpr tk::ControlRow innerRow{"Inner", 1500, 1500, 600, 450, "", true, 1};
constexpr tk::ControlRow buttonRow{"Button", 150, 4500, 1200, 450, "Press", true, 2};
// Invisible, and between the button (2) and the off-screen box (4) in the tab order, so that the
// Tab test can see it skipped.
constexpr tk::ControlRow hiddenRow{"Hidden", 3000, 4500, 300, 300, "", false, 3};
// Lies beyond the 9000 by 6000 window and so out of sight, but it is still marked visible and can
// take the focus.
constexpr tk::ControlRow offRow{"OffScreen", 9500, 7000, 300, 300, "Prog", true, 4};
constexpr tk::ControlRow codeRow{"Code", 4800, 150, 4000, 3000, "", true, 5};

// A small window of every kind of control the program uses.
struct TestWindow {
    // Comes first because the controls are built on it. Members are destroyed in reverse order, so
    // the controls go before their window.
    tk::Window w{testWindow};
    tk::PictureArea outer{w, outerRow, tk::Border::Sunken};
    tk::PictureArea inner{outer, innerRow, tk::Border::None};
    tk::LineShape line{outer, 300, 300, 3000, 300, 3};
    tk::PushButton button{w, buttonRow};
    tk::TextBox hidden{w, hiddenRow};
    tk::TextBox offScreen{w, offRow};
    tk::TextBox code{w, codeRow, {.multiLine = true, .scrollBars = true, .fontFamily = "Courier", .fontPoints = 9.75f}};
    std::vector<tk::MouseEvent> outerMoves, outerPresses;
    int resizes = 0;

    // The handlers hold this, so a TestWindow must stay where it was built; the window slot test
    // creates it on the heap.
    TestWindow() {
        outer.setOnMouseMove([this](const tk::MouseEvent& e) { outerMoves.push_back(e); });
        outer.setOnMouseDown([this](const tk::MouseEvent& e) { outerPresses.push_back(e); });
        w.setOnResize([this] { ++resizes; });
    }
    tk::Window& window() { return w; }
};

// The pixel of the outer area's widget at inner twips (x, y).
QPoint outerPixel(float x, float y) { return {2 + int(x / 15), 2 + int(y / 15)}; }

}  // namespace

// QTest runs the slots in the order declared, and a _data slot supplies the rows for the test of
// the same name.
class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void pointerOverAChildAreaDoesNotReachTheOuterArea();
    void dragFromTheOuterAreaKeepsReachingItOverTheChildAndOutside();
    void pointerPositionsAreTwipsOfTheInnerArea();
    void aMoveIsReportedOnlyWhenThePointerMoved_data();
    void aMoveIsReportedOnlyWhenThePointerMoved();
    void outOfTheWindowAndBackInElsewhereIsAMove();
    void persistentLineSurvivesRepaintsAndGoesWithThePicture();
    void lineShapeIsPaintedButNeverPartOfTheImage();
    void placesAndSizesReadBackExactlyAsSet();
    void resizeStepRunsAfterEachChangeOfSize();
    void textBoxesKeepLongTextsExactly_data();
    void textBoxesKeepLongTextsExactly();
    void offScreenTextBoxIsReachedByTabAndTakesTyping();
    void singleLineBoxGivesBackWhatIsTypedAndPasted_data();
    void singleLineBoxGivesBackWhatIsTypedAndPasted();
    void multiLineBoxCopiesTheExactCharacters();
    void multiLineBoxCopiesTheExactCharactersOfASelection_data();
    void multiLineBoxCopiesTheExactCharactersOfASelection();
    void multiLineBoxEditsKeepTheLineBreaksOfTheText();
    void multiLineBoxUndoAndRedoKeepTheCharactersOfItsSigns();
    void closedWindowIsCreatedAnewAtItsDesignValues();
    void builtInPicturesReadAsQtsOwnReadersReadThem_data();
    void builtInPicturesReadAsQtsOwnReadersReadThem();
    void timerTicksOnTheGuiThread();
    void endingTheProgramHidesEveryWindowAndStopsTimers();
};

void ToolkitTest::pointerOverAChildAreaDoesNotReachTheOuterArea() {
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* inner = qtWidget(tested.inner);
    moveTo(inner, {5, 5});
    moveTo(inner, {10, 12});
    click(inner, {10, 12});
    press(inner, {3, 3}, Qt::RightButton);
    release(inner, {3, 3}, Qt::RightButton);
    // Neither moves nor presses on the child go up to its parent, as Qt would pass on a mouse
    // event that the child widget ignored.
    QCOMPARE(tested.outerMoves.size(), 0u);
    QCOMPARE(tested.outerPresses.size(), 0u);

    // Shows that the log works: without this, the zeros above could also come from handlers that
    // were not connected.
    moveTo(qtWidget(tested.outer), outerPixel(600, 600));
    QCOMPARE(tested.outerMoves.size(), 1u);
}

void ToolkitTest::dragFromTheOuterAreaKeepsReachingItOverTheChildAndOutside() {
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* outer = qtWidget(tested.outer);
    moveTo(outer, outerPixel(750, 600));  // Qt drops a move to where the pointer already is
    press(outer, outerPixel(750, 600));
    QCOMPARE(tested.outerPresses.size(), 1u);
    QCOMPARE(tested.outerPresses[0].button, int(tk::leftButton));

    // geometry() is in the outer widget's coordinates, so this point can be sent to outer
    // directly.
    const QPoint overInner = qtWidget(tested.inner)->geometry().center();
    moveTo(outer, overInner);
    moveTo(outer, {-20, outer->height() + 30});
    // One move before the press, one over the child and one outside. While the button is held, Qt
    // sends the pointer to the widget that was pressed.
    QCOMPARE(tested.outerMoves.size(), 3u);
    QCOMPARE(tested.outerMoves[1].button, int(tk::leftButton));
    QCOMPARE(tested.outerMoves[1].x, float((overInner.x() - 2) * 15));
    // Positions outside are passed on as they are, not clamped to the area: (-20 - 2) * 15 = -330.
    QCOMPARE(tested.outerMoves[2].x, float(-22 * 15));
    QCOMPARE(tested.outerMoves[2].y, float((outer->height() + 28) * 15));
    release(outer, {-20, outer->height() + 30});

    moveTo(qtWidget(tested.inner), {4, 4});  // the grab is over
    QCOMPARE(tested.outerMoves.size(), 3u);
}

void ToolkitTest::pointerPositionsAreTwipsOfTheInnerArea() {
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* outer = qtWidget(tested.outer);
    moveTo(outer, {2, 2});
    press(outer, {102, 52}, Qt::MiddleButton);
    release(outer, {102, 52}, Qt::MiddleButton);
    // Pixel (2, 2) is the first one inside the border and so the origin; a move with no button
    // held reports button 0.
    QCOMPARE(tested.outerMoves.at(0).x, 0.0f);
    QCOMPARE(tested.outerMoves.at(0).y, 0.0f);
    QCOMPARE(tested.outerMoves.at(0).button, 0);
    // (102 - 2) * 15 = 1500 and (52 - 2) * 15 = 750.
    QCOMPARE(tested.outerPresses.at(0).x, 1500.0f);
    QCOMPARE(tested.outerPresses.at(0).y, 750.0f);
    QCOMPARE(tested.outerPresses.at(0).button, int(tk::middleButton));
}

// Qt sends a move of its own before a press unless a move has just put the pointer there. The area
// must pass that one on only if the pointer is somewhere new, so the table counts moves heard and
// moves reported apart.
void ToolkitTest::aMoveIsReportedOnlyWhenThePointerMoved_data() {
    // Places in the outer area's widget pixels; the inner area covers (102, 102) to (141, 131).
    QTest::addColumn<QPoint>("entered");  // where the window appears under the pointer
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<int>("heard");     // moves Qt delivers to the outer area, its own included
    QTest::addColumn<int>("reported");  // moves the outer area reports
    // Entered at (30, 40) and pressed there: Qt's one move repeats the known place, so none is
    // reported.
    QTest::newRow("a press where the pointer rests: Qt's move is none")
        << QPoint(30, 40) << QList<QPoint>{} << QPoint(30, 40) << 1 << 0;
    // The same place as the entry again, but this move comes from the window system, so the outer
    // area does report it.
    QTest::newRow("the window system's move to where it entered: a jump from outside")
        << QPoint(50, 40) << QList<QPoint>{{50, 40}} << QPoint(50, 40) << 1 << 1;
    QTest::newRow("a press elsewhere: Qt's move is one")
        << QPoint(70, 40) << QList<QPoint>{} << QPoint(70, 60) << 1 << 1;
    // Down to y 60 is one move; the press at y 40 brings the second.
    QTest::newRow("away and unseen back: Qt's move is one")
        << QPoint(90, 40) << QList<QPoint>{{90, 60}} << QPoint(90, 40) << 2 << 2;
    // The move to (120, 115) goes to the inner area, so the outer area hears the way back alone;
    // the press adds none.
    QTest::newRow("over the inner area and back")
        << QPoint(110, 40) << QList<QPoint>{{120, 115}, {110, 40}} << QPoint(110, 40) << 1 << 1;
}

void ToolkitTest::aMoveIsReportedOnlyWhenThePointerMoved() {
    QFETCH(QPoint, entered);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, pressed);
    QFETCH(int, heard);
    QFETCH(int, reported);
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* outer = qtWidget(tested.outer);
    enterAt(outer, entered);
    // Installed after the entry, so that whatever the entry itself causes is not counted.
    MoveCounter qtMoves(outer);
    for (const QPoint place : moves) moveTo(outer, place);
    click(outer, pressed);

    QCOMPARE(qtMoves.moves, heard);
    QCOMPARE(int(tested.outerMoves.size()), reported);
    QCOMPARE(tested.outerPresses.size(), 1u);
    QCOMPARE(tested.outerPresses[0].x, float((pressed.x() - 2) * 15));
    // With nothing reported outerMoves is empty, and back() on an empty vector is undefined.
    if (reported > 0) {
        QCOMPARE(tested.outerMoves.back().x, float((pressed.x() - 2) * 15));
        QCOMPARE(tested.outerMoves.back().y, float((pressed.y() - 2) * 15));
    }
}

void ToolkitTest::outOfTheWindowAndBackInElsewhereIsAMove() {
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* outer = qtWidget(tested.outer);
    moveTo(outer, {30, 150});
    // Stands for the pointer leaving the window altogether, and is therefore sent to the top-level
    // window and not to the area.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(windowOf(outer), &leave);
    enterAt(outer, {60, 150});  // back in with a jump: the window system's enter and its move
    moveTo(outer, {60, 150});
    click(outer, {60, 150});
    // One move to x 30 and one for the return at x 60, which is (60 - 2) * 15 = 870 twips; the
    // click at that same place adds none.
    QCOMPARE(tested.outerMoves.size(), 2u);
    QCOMPARE(tested.outerMoves[1].x, float(58 * 15));
    QCOMPARE(tested.outerPresses.size(), 1u);
}

void ToolkitTest::persistentLineSurvivesRepaintsAndGoesWithThePicture() {
    // Not shown: it holds on to the original picture, which is put back at the end.
    TestWindow holderWindow;
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    const QImage pristine = qtPersistentImage(tested.outer);
    holderWindow.outer.setPicture(tested.outer.picture());

    tested.outer.drawLine(300, 1500, 3000, 1500);  // nothing without persistent drawing
    QCOMPARE(qtPersistentImage(tested.outer), pristine);

    tested.outer.setPersistentDrawing(true);
    tested.outer.setPenWidth(3);
    tested.outer.drawLine(300, 1500, 3000, 1500);
    const QImage drawn = qtPersistentImage(tested.outer);
    // 1500 / 15 = 100, so a pen of 3 covers rows 99 to 101. Columns 30 to 190 stay clear of the
    // line's ends at 20 and 200.
    for (int x = 30; x <= 190; x += 20)
        for (int dy : {-1, 0, 1}) QVERIFY(drawn.pixel(x, 100 + dy) != pristine.pixel(x, 100 + dy));
    QCOMPARE(drawn.pixel(100, 103), pristine.pixel(100, 103));  // three pixels wide, no more

    qtWidget(tested.outer)->repaint();
    QCOMPARE(qtPersistentImage(tested.outer), drawn);
    // grab() takes in the 2-pixel border, hence the offset. Column 160 is right of the child area,
    // which covers columns 100 to 139 and would hide the line in the grab.
    QCOMPARE(qtWidget(tested.outer)->grab().toImage().pixel(2 + 160, 2 + 100), drawn.pixel(160, 100));

    // Setting a picture drops what was drawn, but persistent drawing and the pen width stay as
    // they were.
    tested.outer.setPicture(holderWindow.outer.picture());
    QCOMPARE(qtPersistentImage(tested.outer), pristine);
    QVERIFY(tk::persistentDrawing(tested.outer));
    QCOMPARE(tk::penWidth(tested.outer), 3);
}

void ToolkitTest::lineShapeIsPaintedButNeverPartOfTheImage() {
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    const QImage pristine = qtPersistentImage(tested.outer);
    tested.line.setX1(150);
    tested.line.setY1(2400);
    tested.line.setX2(3150);
    tested.line.setY2(2400);
    // The shape now stands at row 160, yet the image is unchanged: it is painted over the image
    // and not into it.
    QCOMPARE(qtPersistentImage(tested.outer), pristine);
    const QImage shown = qtWidget(tested.outer)->grab().toImage();
    // 2400 / 15 = 160 is the shape's new row, and column 100 lies well inside its span from 10 to
    // 210.
    QVERIFY(shown.pixel(2 + 100, 2 + 160) != pristine.pixel(100, 160));
    QCOMPARE(shown.pixel(2 + 100, 2 + 20), pristine.pixel(100, 20));  // its first place is painted over
}

void ToolkitTest::placesAndSizesReadBackExactlyAsSet() {
    TestWindow tested;
    QCOMPARE(tested.inner.width(), 600.0f);
    // Fractions such as .5 and .25 are exact in a float, so the values can be compared for
    // equality.
    tested.inner.setLeft(5580.5f);
    tested.inner.setTop(3410.25f);
    QCOMPARE(tested.inner.left(), 5580.5f);
    QCOMPARE(tested.inner.top(), 3410.25f);
    // The widget stands on whole pixels, 372.03 and 227.35 cut to 372 and 227, while the set
    // values are kept apart from it. Reading them back from the widget would give 5580 and 3405.
    QCOMPARE(qtWidget(tested.inner)->pos(), QPoint(2 + 372, 2 + 227));
    tested.line.setX2(7080.125f);
    QCOMPARE(tested.line.x2(), 7080.125f);
    QCOMPARE(tested.w.width(), 9000.0f + 120);
    tested.w.setWidth(1000.5f);
    QCOMPARE(tested.w.width(), 1000.5f);
    QCOMPARE(qtWindow(tested.w)->width(), 59);  // (1000.5 - 120) / 15, rounded
}

void ToolkitTest::resizeStepRunsAfterEachChangeOfSize() {
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    // Showing the window may already have run the step, so the count starts afresh.
    tested.resizes = 0;
    tested.w.setHeight(900);
    // The step has run by the time setHeight returns, without the event loop. Setting the same
    // height again runs nothing.
    QCOMPARE(tested.resizes, 1);
    tested.w.setHeight(900);
    QCOMPARE(tested.resizes, 1);
    handlePendingEvents();  // the platform's own resize event does not count again
    QCOMPARE(tested.resizes, 1);

    // A step that corrects the size runs again inside itself.
    std::vector<float> seen;
    tested.w.setOnResize([&] {
        seen.push_back(tested.w.width());
        // Ends after one round: 800 calls for 1000, and the nested run sees 1000, which is not
        // below the limit.
        if (tested.w.width() < 1000) tested.w.setWidth(1000);
    });
    tested.w.setWidth(800);
    QCOMPARE(seen, (std::vector<float>{800, 1000}));

    seen.clear();
    qtWindow(tested.w)->resize(200, 100);  // as the user dragging the frame
    // 200 * 15 + 120 = 3120, which is above the limit of 1000, so the step corrects nothing here.
    QCOMPARE(seen.front(), 200.0f * 15 + 120);
    QCOMPARE(tested.w.height(), 100.0f * 15 + 510);

    // Two sizes from the window system before the program hears of either,
    // as a window manager's answers may come in one go: the later holds.
    QWindow* platformWindow = qtWindow(tested.w)->windowHandle();
    platformWindow->resize(300, 200);
    platformWindow->resize(400, 250);
    handlePendingEvents();
    QCOMPARE(qtWindow(tested.w)->size(), QSize(400, 250));
    // The toolkit's size has to agree with the widget's: 400 * 15 + 120 = 6120 across and 250 * 15
    // + 510 = 4260 down.
    QCOMPARE(tested.w.width(), 400.0f * 15 + 120);
    QCOMPARE(tested.w.height(), 250.0f * 15 + 510);
}

void ToolkitTest::textBoxesKeepLongTextsExactly_data() {
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("single-line") << false;
    QTest::newRow("multi-line") << true;
}

void ToolkitTest::textBoxesKeepLongTextsExactly() {
    QFETCH(bool, multiLine);
    TestWindow tested;
    tk::TextBox& box = multiLine ? tested.code : tested.offScreen;
    std::string text;
    // With the line and paragraph separators and the signs for CR and LF, in UTF-8.
    while (text.size() < 100000) text += " Data CmdFrwd, SpdFull, 45\r\n\t\r\r\n\n\u2028\u2029\u240D\u240A\r";
    box.setText(text);
    QCOMPARE(box.text(), text);
    QVERIFY(showAndWait(qtWindow(tested.w)));
    qtWidget(box)->setFocus();
    handlePendingEvents();
    // Checked a second time, because showing and focusing the widget must not change the text
    // either.
    QCOMPARE(box.text(), text);
    // The line edit holds the characters themselves. The multi-line box shows signs for a lone CR
    // or LF, so its widget's text cannot be compared in this way.
    if (!multiLine) QCOMPARE(static_cast<QLineEdit*>(qtWidget(box))->text().toStdString(), text);
    key(qtWidget(box), Qt::Key_A, Qt::ControlModifier);
    key(qtWidget(box), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), text);
}

void ToolkitTest::offScreenTextBoxIsReachedByTabAndTakesTyping() {
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    qtWidget(tested.button)->setFocus();
    tested.offScreen.setText("RghtProg Data CmdOpen, SpdFull, 1\r\n\t");
    key(qtWidget(tested.button), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), qtWidget(tested.offScreen));  // the hidden box is skipped
    // The letters must land after the closing tab character. A plain QLineEdit selects its whole
    // text when reached by Tab, and typing would then replace it.
    type(qtWidget(tested.offScreen), "ab");
    QCOMPARE(tested.offScreen.text(), std::string("RghtProg Data CmdOpen, SpdFull, 1\r\n\tab"));
    key(qtWidget(tested.offScreen), Qt::Key_Backspace);
    QCOMPARE(tested.offScreen.text(), std::string("RghtProg Data CmdOpen, SpdFull, 1\r\n\ta"));
}

void ToolkitTest::singleLineBoxGivesBackWhatIsTypedAndPasted_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");                            // then
    // The signs U+240D and U+240A entered as such must come back as such, not turned into CR or
    // LF.
    const QString lookalikes = u"x\u2028y\u2029z\u240Dw\u240Av"_s;  // of line breaks and their signs
    QTest::newRow("typed") << lookalikes << "";
    QTest::newRow("pasted") << "" << lookalikes + "\r\n\ta\rb\n";
}

void ToolkitTest::singleLineBoxGivesBackWhatIsTypedAndPasted() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    TestWindow tested;
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* box = qtWidget(tested.offScreen);
    // Removes the design text "Prog", which would otherwise be part of what is read back.
    tested.offScreen.setText("");
    box->setFocus();
    type(box, typed);
    QApplication::clipboard()->setText(pasted);
    if (!pasted.isEmpty()) key(box, Qt::Key_V, Qt::ControlModifier);
    const std::string entered = (typed + pasted).toStdString();
    QCOMPARE(tested.offScreen.text(), entered);

    // Emptied first, so that the text read below must come from the copy and not from the earlier
    // paste.
    QApplication::clipboard()->clear();
    key(box, Qt::Key_A, Qt::ControlModifier);
    key(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), entered);
}

void ToolkitTest::multiLineBoxCopiesTheExactCharacters() {
    TestWindow tested;
    // "\recordedText" is a lone CR followed by "ecordedText". The text thus has an empty line, a
    // CR directly after a CR LF pair, and a lone CR and a lone LF within a line.
    const std::string text = "'rule\r\n\r\nRghtProg Data CmdRght, SpdFull, 45\r\n\recordedText\ry\nz\r\n";
    tested.code.setText(text);
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* code = qtWidget(tested.code);
    click(static_cast<QPlainTextEdit*>(code)->viewport(), {10, 10});
    key(code, Qt::Key_A, Qt::ControlModifier);
    key(code, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), text);
    QCOMPARE(tested.code.text(), text);
}

void ToolkitTest::multiLineBoxCopiesTheExactCharactersOfASelection_data() {
    // The box shows "ab", "cd(CR)e(LF)f", "" and "gh": a0 b1 c3 d4 (CR)5 e6 (LF)7 f8 g11 h12.
    QTest::addColumn<int>("skipped");  // characters passed over with the Right key
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("copied");
    // The positions left out of that list, 2, 9 and 10, are line breaks: each takes one key press
    // but is copied as the two characters CR LF. Here four steps from position 4 take d, CR, e and
    // LF.
    QTest::newRow("within a line, over its signs") << 4 << 4 << "d\re\n";
    QTest::newRow("over a line break") << 1 << 3 << "b\r\nc";
    QTest::newRow("a whole line with its break") << 3 << 7 << "cd\re\nf\r\n";
    // Positions 8 to 11 are f, two breaks and g, so four steps copy six characters.
    QTest::newRow("over an empty line") << 8 << 4 << "f\r\n\r\ng";
    QTest::newRow("the last line") << 11 << 2 << "gh";
}

void ToolkitTest::multiLineBoxCopiesTheExactCharactersOfASelection() {
    QFETCH(int, skipped);
    QFETCH(int, selected);
    QFETCH(QString, copied);
    TestWindow tested;
    tested.code.setText("ab\r\ncd\re\nf\r\n\r\ngh");
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* code = qtWidget(tested.code);
    code->setFocus();
    // The counts hold because the caret is at the start of the text after setText.
    for (int i = 0; i < skipped; ++i) key(code, Qt::Key_Right);
    for (int i = 0; i < selected; ++i) key(code, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::clipboard()->clear();
    key(code, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void ToolkitTest::multiLineBoxEditsKeepTheLineBreaksOfTheText() {
    TestWindow tested;
    tested.code.setText("one\r\ntwo\rthree\ry");
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* code = qtWidget(tested.code);
    code->setFocus();
    key(code, Qt::Key_End, Qt::ControlModifier);
    key(code, Qt::Key_Return);
    type(code, "3");
    // Return adds a CR LF pair, while the lone CRs already in the text stay single.
    QCOMPARE(tested.code.text(), std::string("one\r\ntwo\rthree\ry\r\n3"));
    key(code, Qt::Key_Return, Qt::ShiftModifier);  // which Qt would make a line separator
    type(code, "4");
    QCOMPARE(tested.code.text(), std::string("one\r\ntwo\rthree\ry\r\n3\r\n4"));
    tested.code.setText("fresh");
    QCOMPARE(tested.code.text(), std::string("fresh"));
}

void ToolkitTest::multiLineBoxUndoAndRedoKeepTheCharactersOfItsSigns() {
    TestWindow tested;
    tested.code.setText("x\ry");
    QVERIFY(showAndWait(qtWindow(tested.w)));
    QWidget* code = qtWidget(tested.code);
    code->setFocus();
    const auto text = [&] { return QString::fromStdString(tested.code.text()); };
    key(code, Qt::Key_Z, Qt::ControlModifier);  // the text as set is no edit
    QCOMPARE(text(), "x\ry");
    key(code, Qt::Key_End, Qt::ControlModifier);
    key(code, Qt::Key_Backspace);
    // Removes the CR after the y: it counts as one character, although a sign stands for it on the
    // screen.
    key(code, Qt::Key_Backspace);
    QCOMPARE(text(), "x");
    key(code, Qt::Key_Z, Qt::ControlModifier);
    // Two undos cover both deletions whether or not Qt joins them into one step; one too many does
    // nothing, as the first check shows.
    key(code, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), "x\ry");

    QApplication::clipboard()->setText(u"a\u2029b\nc"_s);
    key(code, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text(), u"x\rya\u2029b\nc"_s);
    // The whole paste is one undo step, and the redo below must bring back the same characters,
    // not the signs shown for them.
    key(code, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), "x\ry");
    key(code, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(text(), u"x\rya\u2029b\nc"_s);
}

void ToolkitTest::closedWindowIsCreatedAnewAtItsDesignValues() {
    int created = 0;
    // The slot calls this factory when get() finds no window, so created counts the windows built.
    tk::WindowSlot<TestWindow> slot([&] {
        ++created;
        return std::make_unique<TestWindow>();
    });
    QVERIFY(!slot.exists());
    // This reference is dead once the window is closed below; from then on the test uses second.
    TestWindow& first = slot.get();
    QCOMPARE(&slot.get(), &first);
    first.offScreen.setText("typed");
    first.w.setWidth(5000);
    first.w.setLeft(30);
    QVERIFY(showAndWait(qtWindow(first.w)));
    QPointer<QWidget> firstWidget = qtWindow(first.w);

    QVERIFY(firstWidget->close());  // the close request a title bar sends
    // The slot gives up the window at once, while the widget is deleted later by the event loop;
    // hence a plain check here and a waiting one next.
    QVERIFY(!slot.exists());
    QTRY_VERIFY(firstWidget.isNull());

    TestWindow& second = slot.get();
    QCOMPARE(created, 2);
    QCOMPARE(second.offScreen.text(), std::string("Prog"));
    QCOMPARE(second.w.width(), 9120.0f);
    QVERIFY(second.w.left() != 30.0f);
    QVERIFY(!second.w.isVisible());
}

void ToolkitTest::builtInPicturesReadAsQtsOwnReadersReadThem_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("field map") << "field_map.bmp";
    QTest::newRow("robot marker") << "robot_marker.bmp";
    QTest::newRow("icon") << "wayloom.ico";
}

void ToolkitTest::builtInPicturesReadAsQtsOwnReadersReadThem() {
    QFETCH(QString, file);
    const QImage decoded = QImage(":/assets/" + file).convertToFormat(QImage::Format_ARGB32);
    // Without this a missing resource could pass, since two null images compare equal.
    QVERIFY(!decoded.isNull());
    QImage ours;
    if (file.endsWith(".ico")) {
        tk::setProgramIcon(file.toStdString());
        // The icon is read back as the application's window icon, at the decoded size so that no
        // scaling alters its pixels.
        ours = QApplication::windowIcon().pixmap(decoded.size()).toImage();
    } else {
        ours = qtImage(tk::Picture::builtIn(file.toStdString()));
    }
    // Both sides are in one format, so pixels are compared and not ways of storing them.
    QCOMPARE(ours.convertToFormat(QImage::Format_ARGB32), decoded);
}

void ToolkitTest::timerTicksOnTheGuiThread() {
    TestWindow tested;
    tk::Timer timer(tested.w, 10);
    int ticks = 0;
    timer.setOnTimer([&] {
        // A failed QCOMPARE returns from this lambda before the count goes up, so on a wrong
        // thread the wait below fails as well.
        QCOMPARE(QThread::currentThread(), qApp->thread());
        ++ticks;
    });
    // QTRY_VERIFY runs the event loop while it waits, without which the timer could not tick.
    QTRY_VERIFY(ticks >= 3);
    QCOMPARE(qtTimer(timer)->interval(), 10);
}

void ToolkitTest::endingTheProgramHidesEveryWindowAndStopsTimers() {
    TestWindow a;
    TestWindow b;
    tk::Timer timer(a.w, 10);
    QVERIFY(showAndWait(qtWindow(a.w)));
    QVERIFY(showAndWait(qtWindow(b.w)));
    // Takes no window or timer, so it has to find both windows and the timer by itself.
    tk::endProgram();
    QVERIFY(!a.w.isVisible());
    QVERIFY(!b.w.isVisible());
    QVERIFY(!qtTimer(timer)->isActive());
}

int main(int argc, char** argv) {
    // Must exist before the first widget, and so before a test builds its TestWindow.
    tk::Application app("toolkit_test");
    ToolkitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_test.moc"
