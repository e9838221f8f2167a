/*
 * Drives the whole main window through Qt Test and pins down what New in the File menu resets,
 * what it leaves alone, and what closing the program does. The tests build a MainWindow, bring it
 * to some state with clicks or keys, pick New or Close, and compare fields, labels and the map
 * image with exact values. Map positions are in twips, 15 to a pixel; the robot's centre starts at
 * (5845, 3625), which is 265 right of and 215 below the marker's left and top. The closing test
 * must run last, because it ends the event loop the others rely on.
 */
#include "main_window/main_window.h"
#include "main_window/program_setup.h"
#include "toolkit/application.h"
#include "toolkit/testing/qt_access.h"
#include "window_support.h"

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

using namespace window_support;

namespace {

// Where the code window stands when New is picked: on the screen, hidden but still in existence,
// or closed by the user and so destroyed.
enum class CodeWindowState { Shown, Hidden, Closed };

bool pickNew(MainWindow& mainWindow) { return pickFromFile(mainWindow, "New"); }

// New with the keys alone, Alt to the menu bar, so the pointer stays where it is.
bool pickNewByKeys(MainWindow& mainWindow) {
    QWidget* inWindow = tk::qtWidget(mainWindow.fieldMap);
    QMenu* file = tk::qtMenuAction(mainWindow.window(), "File")->menu();
    key(inWindow, Qt::Key_Alt);
    key(inWindow, Qt::Key_Down);
    if (!file->isVisible()) return false;
    key(file, Qt::Key_Return);  // the first item
    // Picking an item closes the menu, so a menu still open means that Return did not take effect.
    return !file->isVisible();
}

// Everything New sets or leaves, as the windows show it.
struct State {
    std::string recordedText;
    std::string count;
    bool countWhole;
    // The drawing that lasts, without the guide line, which is a shape painted over the map.
    QImage map;
    std::array<float, 4> marker;  // left, top, lastX, lastY
    std::array<float, 4> guideLine;
    std::optional<int> lineAxis;
    std::string armState;
    std::string lastDrive;
    // False for a hidden window and also for none at all; codeText tells the two apart.
    bool codeWindowShown;
    std::string codeText;
    // Compares member by member, exact floats and image pixels included, so a field added here
    // takes part without further code.
    bool operator==(const State&) const = default;
};

State stateOf(MainWindow& mainWindow) {
    code_window::CodeWindow* code = tk::ifExists(mainWindow.codeWindow);
    // Values are matched to fields by order alone. marker and guideLine have the same type, so
    // swapping those two lines would still compile.
    return {
        mainWindow.recordedText.text(),
        mainWindow.functionCount().countText(),
        mainWindow.functionCount().isWhole(),
        tk::qtPersistentImage(mainWindow.fieldMap),
        {mainWindow.robotMarker.left(), mainWindow.robotMarker.top(), mainWindow.lastX(), mainWindow.lastY()},
        {mainWindow.guideLine.x1(), mainWindow.guideLine.y1(), mainWindow.guideLine.x2(), mainWindow.guideLine.y2()},
        mainWindow.lineAxis(),
        mainWindow.armStateLabel.caption(),
        mainWindow.lastDriveLabel.caption(),
        code && code->window().isVisible(),
        code ? code->codeText.text() : std::string("(none)")};
}

}  // namespace

// Lets a QTest data column and QFETCH carry the enum. The macro specialises a Qt template and so
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CodeWindowState)

class NewAndExitTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls these slots in the order of declaration. One whose name ends in _data is no
    // test: it fills the table for its namesake, which then runs once per row.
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
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    // Before the first New the count is empty, which is a different state from the whole 0 checked
    // below.
    QVERIFY(mainWindow.functionCount().isEmpty());
    QVERIFY(pickNew(mainWindow));

    QVERIFY(mainWindow.functionCount().isWhole());
    QCOMPARE(mainWindow.functionCount().countText(), std::string("0"));
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg"));
    QCOMPARE(mainWindow.robotMarker.left(), 5580.0f);
    QCOMPARE(mainWindow.robotMarker.top(), 3410.0f);

    QVERIFY(mainWindow.codeWindow.exists());
    code_window::CodeWindow& code = mainWindow.codeWindow.get();
    QVERIFY(!code.window().isVisible());
    QCOMPARE(code.codeText.text(), std::string());
    QCOMPARE(code.window().width(), 9045.0f);
    QCOMPARE(code.window().height(), 6330.0f);
    QCOMPARE(code.okButton.left(), 3795.0f);  // laid out, not at the design 3600
    QCOMPARE(code.okButton.top(), 5450.0f);
    QCOMPARE(code.codeText.width(), 8915.0f);
    QCOMPARE(code.codeText.height(), 5450.0f);

    QVERIFY(!mainWindow.armDialog.exists());  // New does not create it
}

void NewAndExitTest::toPbasicRightAfterNewWritesBothProgramsWithZero() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    // A drive and an arm line are recorded first, so the zeros in the output show that New
    // discarded them.
    commitAt(mainWindow, 5850, 600);
    click(tk::qtWidget(mainWindow.openArmsButton));
    QVERIFY(pickNew(mainWindow));
    toPbasic(mainWindow);

    code_window::CodeWindow& code = mainWindow.codeWindow.get();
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
    QCOMPARE(code.codeText.text(), expected);
    QCOMPARE(mainWindow.mirrorBuffer(), std::string("LeftProg\r\nLeftMax  CON 0\t"));
}

void NewAndExitTest::newAfterADrawnPathRestoresMapMarkerTextAndCount() {
    MainWindow mainWindow;
    const QImage pristine = tk::qtPersistentImage(mainWindow.fieldMap);
    QVERIFY(showWithTicksByHand(mainWindow));
    commitAt(mainWindow, 5850, 1515);  // up to (5845, 1515)
    commitAt(mainWindow, 8505, 1530);  // then right to (8505, 1515)
    click(tk::qtWidget(mainWindow.openArmsButton));
    // Guards the later comparison: if the path had left no trace, an unchanged map would pass for
    // a restored one.
    QVERIFY(tk::qtPersistentImage(mainWindow.fieldMap) != pristine);
    const State before = stateOf(mainWindow);
    QCOMPARE(before.lastDrive, std::string("Forward"));
    QCOMPARE(before.count, std::string("3"));  // 146 units up, 184 across, and the arm line

    QVERIFY(pickNew(mainWindow));

    QCOMPARE(tk::qtPersistentImage(mainWindow.fieldMap), pristine);
    // Putting the picture back must not switch off persistent drawing or reset the pen, or the
    // next path would leave no line or one of another width.
    QVERIFY(tk::persistentDrawing(mainWindow.fieldMap));
    QCOMPARE(tk::penWidth(mainWindow.fieldMap), 3);
    QCOMPARE(mainWindow.robotMarker.left(), 5580.0f);
    QCOMPARE(mainWindow.robotMarker.top(), 3410.0f);
    // 5580 / 15 = 372 and 3410 / 15 = 227.3, cut to 227; the 2 is the map's border in pixels.
    QCOMPARE(tk::qtWidget(mainWindow.robotMarker)->pos(), QPoint(2 + 372, 2 + 227));
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg"));
    QCOMPARE(mainWindow.functionCount().countText(), std::string("0"));
    QVERIFY(mainWindow.functionCount().isWhole());
    // Left as they were: the centre, the guide line and both labels.
    QCOMPARE(mainWindow.lastX(), 8505.0f);
    // Marker and stored centre differ at this point: the marker is back at the start, while lastX
    // and lastY keep the end of the old path until the next pointer move.
    QCOMPARE(mainWindow.lastY(), 1515.0f);
    const State after = stateOf(mainWindow);
    QCOMPARE(after.guideLine, before.guideLine);
    QCOMPARE(after.lineAxis, before.lineAxis);
    QCOMPARE(after.armState, std::string("Arms are open"));
    QCOMPARE(after.lastDrive, std::string("Forward"));
}

void NewAndExitTest::newEmptiesTheCodeWindowWhereverItStands_data() {
    QTest::addColumn<CodeWindowState>("before");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("shown, with the user's edits") << CodeWindowState::Shown << true;
    QTest::newRow("hidden by its OK") << CodeWindowState::Hidden << false;
    QTest::newRow("closed by its title bar") << CodeWindowState::Closed << false;
}

void NewAndExitTest::newEmptiesTheCodeWindowWhereverItStands() {
    QFETCH(CodeWindowState, before);
    QFETCH(bool, shownAfter);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    click(tk::qtWidget(mainWindow.closeArmsButton));
    toPbasic(mainWindow);
    // A pointer, not a reference, because the closed case gets another window and code must then
    // be set again.
    code_window::CodeWindow* code = &mainWindow.codeWindow.get();
    QVERIFY(code->window().isVisible());
    // The multi-line box is a QPlainTextEdit, whose mouse input arrives at its viewport, hence the
    // click there; keys go to the box itself.
    QPlainTextEdit* box = static_cast<QPlainTextEdit*>(tk::qtWidget(code->codeText));
    click(box->viewport(), {40, 20});
    type(box, "edit");
    QVERIFY(code->codeText.text().find("edit") != std::string::npos);
    // Far from the design width of 9045, so that the checks after New can tell a kept window from
    // a new one.
    code->window().setWidth(12000);
    code->window().setLeft(300);

    if (before == CodeWindowState::Hidden) {
        click(tk::qtWidget(code->okButton));
        QVERIFY(!code->window().isVisible());
    } else if (before == CodeWindowState::Closed) {
        // Closing deletes the widget, but later, from the event loop. QPointer turns null at that
        // moment, where a plain pointer would dangle.
        QPointer<QWidget> closed = tk::qtWindow(code->window());
        QVERIFY(closed->close());
        QTRY_VERIFY(closed.isNull());
        QVERIFY(!mainWindow.codeWindow.exists());
    }
    QVERIFY(pickNew(mainWindow));

    QVERIFY(mainWindow.codeWindow.exists());
    // Fetched again, because after a close the old pointer refers to a destroyed window.
    code = &mainWindow.codeWindow.get();
    QCOMPARE(code->window().isVisible(), shownAfter);
    QCOMPARE(code->codeText.text(), std::string());
    if (before == CodeWindowState::Closed) {
        QCOMPARE(code->window().width(), 9045.0f);
        QCOMPARE(code->window().height(), 6330.0f);
        QCOMPARE(code->okButton.left(), 3795.0f);
        QVERIFY(centredOnScreen(code->window()));
    } else {
        QCOMPARE(code->window().width(), 12000.0f);
        QCOMPARE(code->window().left(), 300.0f);
    }
    toPbasic(mainWindow);  // and the next "to PBASIC" shows that window
    QCOMPARE(&mainWindow.codeWindow.get(), code);
    QVERIFY(code->window().isVisible());
    // With RghtMax directly after RghtProg, the arm line recorded at the start is gone; it would
    // have stood as a Data line between them.
    QVERIFY(code->codeText.text().find("RghtProg\r\nRghtMax  CON 0\t") != std::string::npos);
}

void NewAndExitTest::newLeavesTheShownArmDialogAndItsChoices() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    click(tk::qtWidget(mainWindow.moveArmsButton));
    arm_dialog::ArmDialog& dialog = mainWindow.armDialog.get();
    QVERIFY(dialog.window().isVisible());
    // With the keys: the direction box has the focus, two Tabs on stands the scroll bar.
    QWidget* inDialog = tk::qtWidget(dialog.directionBox);
    key(inDialog, Qt::Key_A, Qt::ControlModifier);
    type(inDialog, "Backward");
    key(inDialog, Qt::Key_Tab);
    key(inDialog, Qt::Key_Tab);
    for (int step = 0; step < 3; ++step) key(inDialog, Qt::Key_PageDown);
    QCOMPARE(dialog.directionBox.text(), std::string("Backward"));
    QCOMPARE(dialog.timeBox.text(), std::string("130"));

    QVERIFY(pickNew(mainWindow));

    QVERIFY(dialog.window().isVisible());
    QCOMPARE(dialog.directionBox.text(), std::string("Backward"));
    QCOMPARE(dialog.timeBar.value(), 130);
    QCOMPARE(dialog.timeBox.text(), std::string("130"));
    QCOMPARE(dialog.pendingCount.text(), std::string("0"));
}

void NewAndExitTest::firstMoveAfterNewStartsAtTheStartPosition() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    commitAt(mainWindow, 5850, 1545);  // the marker now stands around (5845, 1545)
    QVERIFY(pickNew(mainWindow));
    QCOMPARE(mainWindow.lastY(), 1545.0f);

    moveOverMap(mainWindow, 1995, 3630);
    // The line starts at the marker's centre, 5580 + 265 and 3410 + 215, not at the stored y of
    // 1545. The pointer is 3850 away across and 5 down, so the line runs across and its end keeps
    // y at 3625.
    QCOMPARE(mainWindow.guideLine.x1(), 5845.0f);
    QCOMPARE(mainWindow.guideLine.y1(), 3625.0f);
    QCOMPARE(mainWindow.guideLine.x2(), 1995.0f);
    QCOMPARE(mainWindow.guideLine.y2(), 3625.0f);
    QCOMPARE(mainWindow.lastX(), 5845.0f);
    QCOMPARE(mainWindow.lastY(), 3625.0f);
}

// The counterpart of the test above: with no pointer move between New and the press, the stored
// centre and the old guide line are still what the press uses.
void NewAndExitTest::pressAfterNewWithoutMoveCommitsTheGuideLineFromBefore() {
    MainWindow mainWindow;
    const QImage pristine = tk::qtPersistentImage(mainWindow.fieldMap);
    QVERIFY(showWithTicksByHand(mainWindow));
    commitAt(mainWindow, 5850, 1560);     // up to (5845, 1560)
    moveOverMap(mainWindow, 8010, 1575);  // guide line (5845, 1560) to (8010, 1560)
    // By keys, because a pointer travelling to the menu and back could send moves over the map and
    // renew the guide line.
    QVERIFY(pickNewByKeys(mainWindow));
    QCOMPARE(tk::qtPersistentImage(mainWindow.fieldMap), pristine);

    // Where the pointer still is, so that no move comes first.
    click(tk::qtWidget(mainWindow.fieldMap), mapPixel(8010, 1575));

    // 2165 twips forward from the centre stored before New: 149.6 units.
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg Data CmdFrwd, SpdFull, 150\r\n\t"));
    QCOMPARE(mainWindow.functionCount().countText(), std::string("1"));
    QCOMPARE(mainWindow.lastDriveLabel.caption(), std::string("Forward"));
    // The marker goes to the end of the old guide line, centred on it: 8010 - 265 = 7745 and 1560
    // - 215 = 1345.
    QCOMPARE(mainWindow.robotMarker.left(), 8010.0f - 265);
    QCOMPARE(mainWindow.robotMarker.top(), 1560.0f - 215);
    QCOMPARE(mainWindow.lastX(), 8010.0f);
    QCOMPARE(mainWindow.lastY(), 1560.0f);
    // Only that segment stands on the fresh map.
    const QImage drawn = tk::qtPersistentImage(mainWindow.fieldMap);
    // Pixel (466, 104) lies on the new segment; (389, 166) lies on the upward stroke from 3625 to
    // 1560, which New wiped out.
    QVERIFY(drawn.pixel(7000 / 15, 1560 / 15) != pristine.pixel(7000 / 15, 1560 / 15));
    QCOMPARE(drawn.pixel(5845 / 15, 2500 / 15), pristine.pixel(5845 / 15, 2500 / 15));
}

void NewAndExitTest::newTwiceEqualsNewOnce() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    commitAt(mainWindow, 3000, 3645);
    click(tk::qtWidget(mainWindow.openArmsButton));
    toPbasic(mainWindow);
    QVERIFY(pickNew(mainWindow));
    const State once = stateOf(mainWindow);
    QVERIFY(pickNew(mainWindow));
    QVERIFY(stateOf(mainWindow) == once);
    // Fixed values as well, since two equal but wrong states would also pass the comparison.
    QCOMPARE(once.recordedText, std::string("RghtProg"));
    QCOMPARE(once.codeText, std::string());
    QVERIFY(once.codeWindowShown);
}

void NewAndExitTest::armLineConfirmedJustBeforeNewIsAddedToTheFreshZero() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    click(tk::qtWidget(mainWindow.openArmsButton));
    tickOnce(mainWindow);
    click(tk::qtWidget(mainWindow.moveArmsButton));
    arm_dialog::ArmDialog& dialog = mainWindow.armDialog.get();
    click(tk::qtWidget(dialog.okButton));
    // OK puts the line in pendingCount at once; the main count waits for the next timer tick and
    // still shows the 1 of the open-arms click.
    QCOMPARE(dialog.pendingCount.text(), std::string("1"));
    QCOMPARE(mainWindow.functionCount().countText(), std::string("1"));

    QVERIFY(pickNew(mainWindow));
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg"));  // the line went with the old text
    QCOMPARE(mainWindow.functionCount().countText(), std::string("0"));
    QCOMPARE(dialog.pendingCount.text(), std::string("1"));

    // The waiting 1 is added to the new 0. The sum is held as a double, where New had left a whole
    // number, and pendingCount falls back to 0.
    tickOnce(mainWindow);
    QVERIFY(mainWindow.functionCount().isDouble());
    QCOMPARE(mainWindow.functionCount().value(), 1.0);
    QCOMPARE(dialog.pendingCount.text(), std::string("0"));
}

void NewAndExitTest::closeHidesEveryWindowAndStopsTheTimer_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Close in the File menu") << true;
    QTest::newRow("close request of the main window") << false;
}

void NewAndExitTest::closeHidesEveryWindowAndStopsTheTimer() {
    QFETCH(bool, fromMenu);
    MainWindow mainWindow;
    // Not showWithTicksByHand as in the other tests: the timer has to be running here, so that its
    // stop can be seen.
    QVERIFY(showAndWait(tk::qtWindow(mainWindow.window())));
    toPbasic(mainWindow);
    click(tk::qtWidget(mainWindow.moveArmsButton));
    QVERIFY(mainWindow.codeWindow.get().window().isVisible());
    QVERIFY(mainWindow.armDialog.get().window().isVisible());
    QVERIFY(tk::qtTimer(mainWindow.armCountTimer)->isActive());

    if (fromMenu)
        QVERIFY(pickFromFile(mainWindow, "Close"));
    else
        QVERIFY(tk::qtWindow(mainWindow.window())->close());

    QVERIFY(!mainWindow.window().isVisible());
    QVERIFY(!mainWindow.codeWindow.get().window().isVisible());
    QVERIFY(!mainWindow.armDialog.get().window().isVisible());
    QVERIFY(!tk::qtTimer(mainWindow.armCountTimer)->isActive());
}

// Own main in place of QTEST_MAIN, as the windows need the toolkit's application object and the
// program set-up before the first test creates one.
int main(int argc, char** argv) {
    tk::Application app("new_and_exit_test");
    main_window::setUpProgram(app);
    NewAndExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "new_and_exit_test.moc"
