/*
 * Checks what New resets and what it leaves alone, and that closing the main window ends the
 * program's activity. Most tests hold the timer back and give ticks by hand, build up a path, arm
 * lines or open windows, pick New, and compare the result with the start state or an earlier
 * snapshot. New puts back the map, marker, recorded text and count, but the stored centre, the
 * guide line and the labels survive it. What comes next therefore matters: a pointer move takes
 * the centre from the marker again, while a press without one still uses the old values.
 */
#include "main_window/form1.h"
#include "form_support.h"
#include "toolkit/application.h"
#include "toolkit/qt_access.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <array>
#include <cmath>
#include <optional>
#include <string>

using namespace form_support;

namespace {

bool pickNew(Form1& form) { return pickFromFile(form, "New"); }

// New with the keys alone, Alt to the menu bar, so the pointer stays where it is.
bool pickNewByKeys(Form1& form) {
    QWidget* inWindow = tk::qtWidget(form.Picture1);
    QMenu* file = tk::qtMenuAction(form.window(), "File")->menu();
    // Alt gives the menu bar the focus and Down opens its first menu, File.
    key(inWindow, Qt::Key_Alt);
    key(inWindow, Qt::Key_Down);
    // An open menu is a window of its own, and the next key is sent to that window, so it has to
    // be open by now.
    if (!file->isVisible()) return false;
    key(file, Qt::Key_Return);  // the first item
    // The menu closes when an item is taken, so a menu still open means that New was not picked.
    return !file->isVisible();
}


// Everything New sets or leaves, as the windows show it.
struct State {
    // The recorded text of the main window, not that of the code window.
    std::string tx;
    std::string count;
    // Needed beside the text, because a whole 0 from New and a floating-point 0 from a tick both
    // read "0".
    bool countWhole;
    QImage map;
    std::array<float, 4> marker;  // left, top, lastX, lastY
    // x1, y1, x2, y2, in twips.
    std::array<float, 4> guideLine;
    std::optional<int> lineAxis;
    std::string armState;
    std::string lastDrive;
    bool codeWindowShown;
    // "(none)" when there is no code window, so that a missing window does not compare equal to an
    // emptied one.
    std::string codeText;
    // Compares member by member; QImage's own comparison looks at the contents, so two separate
    // copies of the same map are equal.
    bool operator==(const State&) const = default;
};

State stateOf(Form1& form) {
    // ifExists() and not get(), which would create the window and so change the very state being
    // recorded.
    code_window::Form3* code = form.codeWindow.ifExists();
    return {form.tx.text(),
            form.functionCount().countText(),
            form.functionCount().isWhole(),
            tk::qtPersistentImage(form.Picture1),
            {form.Picture2.left(), form.Picture2.top(), form.lastX(), form.lastY()},
            {form.Line1.x1(), form.Line1.y1(), form.Line1.x2(), form.Line1.y2()},
            form.lineAxis(),
            form.Label2.caption(),
            form.Label4.caption(),
            code && code->window().isVisible(),
            code ? code->Text1.text() : std::string("(none)")};
}

}  // namespace

// Slots run in the order of their declaration, so a new test belongs above the two close slots.
// Each test and each data row starts with a fresh Form1.
class NewAndExitTest : public QObject {
    Q_OBJECT

private slots:
    void newRightAfterStartUp();
    void toPbasicRightAfterNewWritesBothProgramsWithZero();
    void newAfterADrawnPathRestoresMapMarkerTextAndCount();
    void newEmptiesTheCodeWindowWhereverItStands_data();
    void newEmptiesTheCodeWindowWhereverItStands();
    void newLeavesTheShownArmDialogAndItsChoices();
    void firstMoveAfterNewStartsAtTheStartPosition();
    void pressAfterNewWithoutMoveCommitsTheGuideLineFromBefore();
    void newTwiceEqualsNewOnce();
    void armLineConfirmedJustBeforeNewIsAddedToTheFreshZero();
    // Last: they end the program's event loop.
    void closeHidesEveryWindowAndStopsTheTimer_data();
    void closeHidesEveryWindowAndStopsTheTimer();
};

void NewAndExitTest::newRightAfterStartUp() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    // With the timer held back no tick has come, so New meets a count that is still empty and not
    // 0.
    QVERIFY(form.functionCount().isEmpty());
    QVERIFY(pickNew(form));

    // New stores a whole 0, unlike the first tick, whose 0 is floating-point.
    QVERIFY(form.functionCount().isWhole());
    QCOMPARE(form.functionCount().countText(), std::string("0"));
    QCOMPARE(form.tx.text(), std::string("RghtProg"));
    QCOMPARE(form.Picture2.left(), 5580.0f);
    QCOMPARE(form.Picture2.top(), 3410.0f);

    // New empties the code window's text and for that creates the window when there is none, but
    // does not show it.
    QVERIFY(form.codeWindow.exists());
    code_window::Form3& code = form.codeWindow.get();
    QVERIFY(!code.window().isVisible());
    QCOMPARE(code.Text1.text(), std::string());
    QCOMPARE(code.window().width(), 9045.0f);
    QCOMPARE(code.window().height(), 6330.0f);
    QCOMPARE(code.Command1.left(), 3795.0f);  // laid out, not at the design 3600
    QCOMPARE(code.Command1.top(), 5450.0f);
    QCOMPARE(code.Text1.width(), 8915.0f);
    // The text box's height equals the button's top, so the layout has already been worked out for
    // a window that was never shown.
    QCOMPARE(code.Text1.height(), 5450.0f);

    QVERIFY(!form.armDialog.exists());  // New does not create it
}

void NewAndExitTest::toPbasicRightAfterNewWritesBothProgramsWithZero() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    commitAt(form, 5850, 600);
    click(tk::qtWidget(form.Command4));
    QVERIFY(pickNew(form));
    // No tick comes between New and this command, so the zeros below are New's own whole 0,
    // written into both programs.
    toPbasic(form);

    code_window::Form3& code = form.codeWindow.get();
    QVERIFY(code.window().isVisible());
    const std::string expected = joinLines({
        "'=====================Autonomous Mode======================",
        "",
        "RghtProg",
        "RghtMax  CON 0\t",
        "",
        "LeftProg",
        "LeftMax  CON 0\t",
        "'This autonomous program has 0 functions",
        "",
        "'This autonomous program was created using",
        "'   Halvaric's Wayloom",
        "",
        "'==========================================================",
    });
    QCOMPARE(code.Text1.text(), expected);
    // The left program also stays in a text box of the main window, without the closing remarks
    // that the code window adds.
    QCOMPARE(form.tx1.text(), std::string("LeftProg\r\nLeftMax  CON 0\t"));
}

void NewAndExitTest::newAfterADrawnPathRestoresMapMarkerTextAndCount() {
    Form1 form;
    // Taken before anything is drawn, as the picture that New has to bring back.
    const QImage pristine = tk::qtPersistentImage(form.Picture1);
    QVERIFY(showWithTicksByHand(form));
    commitAt(form, 5850, 1515);  // up to (5845, 1515)
    commitAt(form, 8505, 1530);  // then right to (8505, 1515)
    click(tk::qtWidget(form.Command4));
    // Makes sure that the path did change the map; otherwise the same comparison after New would
    // prove nothing.
    QVERIFY(tk::qtPersistentImage(form.Picture1) != pristine);
    const State before = stateOf(form);
    QCOMPARE(before.lastDrive, std::string("Forward"));
    QCOMPARE(before.count, std::string("3"));  // 146 units up, 184 across, and the arm line

    QVERIFY(pickNew(form));

    QCOMPARE(tk::qtPersistentImage(form.Picture1), pristine);
    // Later segments are drawn on the restored map, so the drawing mode and pen width must still
    // be in force after the picture is replaced.
    QVERIFY(form.Picture1.persistentDrawing());
    QCOMPARE(form.Picture1.penWidth(), 3);
    QCOMPARE(form.Picture2.left(), 5580.0f);
    QCOMPARE(form.Picture2.top(), 3410.0f);
    QCOMPARE(tk::qtWidget(form.Picture2)->pos(), QPoint(2 + 372, 2 + 227));
    QCOMPARE(form.tx.text(), std::string("RghtProg"));
    QCOMPARE(form.functionCount().countText(), std::string("0"));
    QVERIFY(form.functionCount().isWhole());
    // Left as they were: the centre, the guide line and both labels.
    QCOMPARE(form.lastX(), 8505.0f);
    QCOMPARE(form.lastY(), 1515.0f);
    const State after = stateOf(form);
    QCOMPARE(after.guideLine, before.guideLine);
    QCOMPARE(after.lineAxis, before.lineAxis);
    QCOMPARE(after.armState, std::string("Arms are open"));
    QCOMPARE(after.lastDrive, std::string("Forward"));
}

void NewAndExitTest::newEmptiesTheCodeWindowWhereverItStands_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("shown, with the user's edits") << "shown" << true;
    QTest::newRow("hidden by its OK") << "hidden" << false;
    QTest::newRow("closed by its title bar") << "closed" << false;
}

void NewAndExitTest::newEmptiesTheCodeWindowWhereverItStands() {
    QFETCH(QString, before);
    QFETCH(bool, shownAfter);
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    click(tk::qtWidget(form.Command5));
    toPbasic(form);
    code_window::Form3* code = &form.codeWindow.get();
    QVERIFY(code->window().isVisible());
    QPlainTextEdit* box = static_cast<QPlainTextEdit*>(tk::qtWidget(code->Text1));
    // A QPlainTextEdit takes the pointer in its viewport, so the click goes there; it gives the
    // box the focus for the typing that follows.
    click(box->viewport(), {40, 20});
    type(box, "edit");
    QVERIFY(code->Text1.text().find("edit") != std::string::npos);
    // Values that differ from the design, to tell a window that was kept from one that was built
    // again.
    code->window().setWidth(12000);
    code->window().setLeft(300);

    if (before == "hidden") {
        click(tk::qtWidget(code->Command1));
        QVERIFY(!code->window().isVisible());
    } else if (before == "closed") {
        // Closing by the title bar destroys the window, whereas its OK only hides it. QPointer
        // turns null once the widget is deleted, and since that may need the event loop, the check
        // waits for it.
        QPointer<QWidget> closed = tk::qtWindow(code->window());
        QVERIFY(closed->close());
        QTRY_VERIFY(closed.isNull());
        QVERIFY(!form.codeWindow.exists());
    }
    QVERIFY(pickNew(form));

    QVERIFY(form.codeWindow.exists());
    // Taken again because after a close the old pointer refers to a destroyed window.
    code = &form.codeWindow.get();
    QCOMPARE(code->window().isVisible(), shownAfter);
    QCOMPARE(code->Text1.text(), std::string());
    // A window built anew has the design's size and is centred; one that was shown or hidden keeps
    // the width and place set above.
    if (before == "closed") {
        QCOMPARE(code->window().width(), 9045.0f);
        QCOMPARE(code->window().height(), 6330.0f);
        QCOMPARE(code->Command1.left(), 3795.0f);
        QVERIFY(centredOnScreen(code->window()));
    } else {
        QCOMPARE(code->window().width(), 12000.0f);
        QCOMPARE(code->window().left(), 300.0f);
    }
    toPbasic(form);  // and the next "to PBASIC" shows that window
    // The command reuses the window that New left behind and does not make a second one.
    QCOMPARE(&form.codeWindow.get(), code);
    QVERIFY(code->window().isVisible());
    QVERIFY(code->Text1.text().find("RghtProg\r\nRghtMax  CON 0\t") != std::string::npos);
}

void NewAndExitTest::newLeavesTheShownArmDialogAndItsChoices() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    click(tk::qtWidget(form.Command6));
    arm_dialog::Form4& dialog = form.armDialog.get();
    QVERIFY(dialog.window().isVisible());
    // With the keys: the direction box has the focus, two Tabs on stands the scroll bar.
    QWidget* inDialog = tk::qtWidget(dialog.Combo1);
    // Ctrl+A selects the text in the box, so that the typed word replaces it.
    key(inDialog, Qt::Key_A, Qt::ControlModifier);
    type(inDialog, "Backward");
    key(inDialog, Qt::Key_Tab);
    key(inDialog, Qt::Key_Tab);
    for (int step = 0; step < 3; ++step) key(inDialog, Qt::Key_PageDown);
    QCOMPARE(dialog.Combo1.text(), std::string("Backward"));
    QCOMPARE(dialog.Text1.text(), std::string("130"));

    QVERIFY(pickNew(form));

    QVERIFY(dialog.window().isVisible());
    QCOMPARE(dialog.Combo1.text(), std::string("Backward"));
    QCOMPARE(dialog.HScroll1.value(), 130);
    QCOMPARE(dialog.Text1.text(), std::string("130"));
    // This box holds the arm lines waiting to be counted by the next tick; none was confirmed
    // here.
    QCOMPARE(dialog.Text2.text(), std::string("0"));
}

void NewAndExitTest::firstMoveAfterNewStartsAtTheStartPosition() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    commitAt(form, 5850, 1545);  // the marker now stands around (5845, 1545)
    QVERIFY(pickNew(form));
    // New moved the marker back but not the stored centre, which still has the old height.
    QCOMPARE(form.lastY(), 1545.0f);

    // The move sets the centre from the marker's place first and then aims: 3850 twips across
    // against 5 down gives a level line at the centre's height, 3625.
    moveOverMap(form, 1995, 3630);
    QCOMPARE(form.Line1.x1(), 5845.0f);
    QCOMPARE(form.Line1.y1(), 3625.0f);
    QCOMPARE(form.Line1.x2(), 1995.0f);
    QCOMPARE(form.Line1.y2(), 3625.0f);
    QCOMPARE(form.lastX(), 5845.0f);
    QCOMPARE(form.lastY(), 3625.0f);
}

void NewAndExitTest::pressAfterNewWithoutMoveCommitsTheGuideLineFromBefore() {
    Form1 form;
    const QImage pristine = tk::qtPersistentImage(form.Picture1);
    QVERIFY(showWithTicksByHand(form));
    commitAt(form, 5850, 1560);     // up to (5845, 1560)
    moveOverMap(form, 8010, 1575);  // guide line (5845, 1560) to (8010, 1560)
    // Picking New with the pointer would take it off the map, and coming back would be a move that
    // replaces the old guide line.
    QVERIFY(pickNewByKeys(form));
    QCOMPARE(tk::qtPersistentImage(form.Picture1), pristine);

    // Where the pointer still is, so that no move comes first.
    click(tk::qtWidget(form.Picture1), mapPixel(8010, 1575));

    // 2165 twips forward from the centre stored before New: 149.6 units.
    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdFrwd, SpdFull, 150\r\n\t"));
    QCOMPARE(form.functionCount().countText(), std::string("1"));
    QCOMPARE(form.Label4.caption(), std::string("Forward"));
    QCOMPARE(form.Picture2.left(), 8010.0f - 265);
    QCOMPARE(form.Picture2.top(), 1560.0f - 215);
    QCOMPARE(form.lastX(), 8010.0f);
    QCOMPARE(form.lastY(), 1560.0f);
    // Only that segment stands on the fresh map.
    const QImage drawn = tk::qtPersistentImage(form.Picture1);
    // x 7000 lies between the segment's ends at 5845 and 8010, so this pixel must have changed.
    QVERIFY(drawn.pixel(7000 / 15, 1560 / 15) != pristine.pixel(7000 / 15, 1560 / 15));
    // Column 389, row 166 was on the first segment, which ran from 3625 up to 1560. It must look
    // untouched again.
    QCOMPARE(drawn.pixel(5845 / 15, 2500 / 15), pristine.pixel(5845 / 15, 2500 / 15));
}

void NewAndExitTest::newTwiceEqualsNewOnce() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    commitAt(form, 3000, 3645);
    click(tk::qtWidget(form.Command4));
    toPbasic(form);
    QVERIFY(pickNew(form));
    const State once = stateOf(form);
    QVERIFY(pickNew(form));
    QVERIFY(stateOf(form) == once);
    QCOMPARE(once.tx, std::string("RghtProg"));
    QCOMPARE(once.codeText, std::string());
    // New empties a code window that is on the screen but leaves it open.
    QVERIFY(once.codeWindowShown);
}

void NewAndExitTest::armLineConfirmedJustBeforeNewIsAddedToTheFreshZero() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    click(tk::qtWidget(form.Command4));
    tickOnce(form);
    click(tk::qtWidget(form.Command6));
    arm_dialog::Form4& dialog = form.armDialog.get();
    // Confirming in the dialog records the line at once, but its count waits in Text2 until a tick
    // adds it.
    click(tk::qtWidget(dialog.Command1));
    QCOMPARE(dialog.Text2.text(), std::string("1"));
    // Still only the line from the button on the main window, counted before the dialog opened.
    QCOMPARE(form.functionCount().countText(), std::string("1"));

    QVERIFY(pickNew(form));
    QCOMPARE(form.tx.text(), std::string("RghtProg"));  // the line went with the old text
    QCOMPARE(form.functionCount().countText(), std::string("0"));
    QCOMPARE(dialog.Text2.text(), std::string("1"));

    // The tick adds the waiting 1 to New's 0, which makes the count a floating-point 1, and sets
    // the waiting number back to 0. New itself does not touch that number.
    tickOnce(form);
    QVERIFY(form.functionCount().isDouble());
    QCOMPARE(form.functionCount().value(), 1.0);
    QCOMPARE(dialog.Text2.text(), std::string("0"));
}

void NewAndExitTest::closeHidesEveryWindowAndStopsTheTimer_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Close in the File menu") << true;
    QTest::newRow("close request of the main window") << false;
}

void NewAndExitTest::closeHidesEveryWindowAndStopsTheTimer() {
    QFETCH(bool, fromMenu);
    Form1 form;
    // Shown with the timer running, unlike in the other tests, because the point is that closing
    // stops it.
    QVERIFY(showAndWait(tk::qtWindow(form.window())));
    toPbasic(form);
    click(tk::qtWidget(form.Command6));
    QVERIFY(form.codeWindow.get().window().isVisible());
    QVERIFY(form.armDialog.get().window().isVisible());
    QVERIFY(tk::qtTimer(form.Timer1)->isActive());

    if (fromMenu)
        QVERIFY(pickFromFile(form, "Close"));
    else
        QVERIFY(tk::qtWindow(form.window())->close());

    QVERIFY(!form.window().isVisible());
    QVERIFY(!form.codeWindow.get().window().isVisible());
    QVERIFY(!form.armDialog.get().window().isVisible());
    // A stopped timer means no further tick can count lines or bring a window back into being.
    QVERIFY(!tk::qtTimer(form.Timer1)->isActive());
}

int main(int argc, char** argv) {
    // The application object must exist before the tests build their windows, and it outlives them
    // because it is declared first.
    tk::Application app("new_and_exit_test");
    NewAndExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "new_and_exit_test.moc"
