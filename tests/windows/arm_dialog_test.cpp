/*
 * Drives the arm dialog through a shown main window with simulated mouse and key input, and checks
 * what reaches the recorded text and the function count. Each test makes its own MainWindow and
 * controls the ticks by hand. OK records a line at once and raises the dialog's pending count; a
 * later tick moves that number into the function count and sets the pending count back to 0. "Open
 * Arms" and "Close Arms" count at once, without the dialog. The helpers work on the Qt widgets
 * behind the toolkit's controls, so a test opens the dialog with moveArms before it uses them.
 */
#include "main_window/main_window.h"
#include "main_window/program_setup.h"
#include "toolkit/application.h"
#include "toolkit/testing/qt_access.h"
#include "window_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <string>

using namespace window_support;

namespace {

enum class Hiding { Cancel, CloseRequest };

// "Move Arms", and the dialog it shows.
arm_dialog::ArmDialog& moveArms(MainWindow& mainWindow) {
    // The press makes the dialog if there is none yet and shows it. The reference stays good over
    // later presses and hidings, because the main window keeps the same dialog.
    click(tk::qtWidget(mainWindow.moveArmsButton));
    return mainWindow.armDialog.get();
}

void ok(arm_dialog::ArmDialog& dialog) { click(tk::qtWidget(dialog.okButton)); }

QComboBox* comboOf(arm_dialog::ArmDialog& dialog) { return static_cast<QComboBox*>(tk::qtWidget(dialog.directionBox)); }
QScrollBar* scrollOf(arm_dialog::ArmDialog& dialog) { return static_cast<QScrollBar*>(tk::qtWidget(dialog.timeBar)); }
// Asks the dialog's own window and not the application, so the answer does not depend on which
// window is active at the moment.
QWidget* focusIn(arm_dialog::ArmDialog& dialog) { return tk::qtWindow(dialog.window())->focusWidget(); }

// Types over the whole text of the direction box.
void typeDirection(arm_dialog::ArmDialog& dialog, const QString& text) {
    QLineEdit* edit = comboOf(dialog)->lineEdit();
    click(edit, {10, edit->height() / 2});
    // Selecting everything first makes the typed text replace the old one instead of being
    // inserted into it.
    key(edit, Qt::Key_A, Qt::ControlModifier);
    type(edit, text);
}

// Where the style draws a part of the scroll bar.
QRect scrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    // QScrollBar's own way to fill this option is protected, so the fields are copied by hand. The
    // style works out arrows, trough and thumb from them, and a missing field could put a part
    // elsewhere than it is drawn.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // The thumb's place follows from the position within the range, so a rectangle is good only
    // until the bar moves and has to be asked for again after that.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Tabs on to the off-screen pending count and types the count over.
void typePendingCount(arm_dialog::ArmDialog& dialog, const QString& text) {
    QWidget* box = tk::qtWidget(dialog.pendingCount);
    // The tab order has six stops, so seven presses are enough to come round to the box, and the
    // bound keeps a box that takes no focus from hanging the test. From the direction box it takes
    // four.
    for (int stop = 0; stop < 7 && focusIn(dialog) != box; ++stop) key(box, Qt::Key_Tab);
    key(box, Qt::Key_Backspace);  // the caret stands behind the "0"
    type(box, text);
}

}  // namespace

// Registers the enum as a meta type so that a data column can carry it. The macro specialises a
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Hiding)

class ArmDialogTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs the private slots in the order they stand here. A slot ending in _data is no
    // test: it fills the rows, and the slot of the same name without the ending runs once for
    // each.
    void okRecordsTheLineAndTheNextTickCountsIt();
    void twoOksBeforeOneTickAddTwo();
    void hidingChangesNothingAndKeepsTheChoices_data();
    void hidingChangesNothingAndKeepsTheChoices();
    void armButtonsRecordAndCountAtOnce_data();
    void armButtonsRecordAndCountAtOnce();
    void moveArmsShowsTheDialogWithoutBlocking();
    void arrowAndTroughClicksMoveTheTimeByOne_data();
    void arrowAndTroughClicksMoveTheTimeByOne();
    void keysOnTheScrollBarMoveTheTime_data();
    void keysOnTheScrollBarMoveTheTime();
    void thumbDragChangesTheTimeShownOnlyWhenLetGo_data();
    void thumbDragChangesTheTimeShownOnlyWhenLetGo();
    void timeShownTakesNoTyping();
    void typedDirectionGivesTheToken_data();
    void typedDirectionGivesTheToken();
    void forwardPickedFromTheListAndEnterAddsNoItem();
    void tabOrderReachesThePendingCountWhoseNumberTheTickAdds();
    void okOnAPendingCountThatReadsAsNoNumber_data();
    void okOnAPendingCountThatReadsAsNoNumber();
};

void ArmDialogTest::okRecordsTheLineAndTheNextTickCountsIt() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    QVERIFY(dialog.window().isVisible());

    ok(dialog);

    // Each recorded piece starts with a blank and ends with CR LF and a tab, so the first follows
    // "RghtProg" directly and the next one lands on a new, indented line.
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg Data CmdArmF, SpdFull, 127\r\n\t"));
    QCOMPARE(dialog.pendingCount.text(), std::string("1"));
    QVERIFY(mainWindow.functionCount().isEmpty());  // until the tick
    QVERIFY(!dialog.window().isVisible());
    QCOMPARE(mainWindow.armStateLabel.caption(), std::string("Arms are closed"));

    tk::qtTimer(mainWindow.armCountTimer)->start();  // the timer's own tick
    // Polls while the event loop runs. The tick's handler finishes before the next look, so the
    // count can be compared right after without waiting again.
    QTRY_COMPARE(dialog.pendingCount.text(), std::string("0"));
    QVERIFY(mainWindow.functionCount().isDouble());
    QCOMPARE(mainWindow.functionCount().value(), 1.0);
    QCOMPARE(mainWindow.functionCount().countText(), std::string("1"));
}

// The sum in numbers: Open Arms counts 1 at once, two OKs leave 2 pending, and the tick makes 1 +
// 2 = 3.
void ArmDialogTest::twoOksBeforeOneTickAddTwo() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    click(tk::qtWidget(mainWindow.openArmsButton));
    tickOnce(mainWindow);
    ok(moveArms(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    ok(dialog);
    QCOMPARE(dialog.pendingCount.text(), std::string("2"));
    QCOMPARE(mainWindow.recordedText.text(),
             std::string("RghtProg Data CmdOpen, SpdFull, 1\r\n\t Data CmdArmF, SpdFull, 127\r\n\t"
                         " Data CmdArmF, SpdFull, 127\r\n\t"));
    QCOMPARE(mainWindow.functionCount().value(), 1.0);

    tickOnce(mainWindow);
    QCOMPARE(mainWindow.functionCount().value(), 3.0);
    QCOMPARE(dialog.pendingCount.text(), std::string("0"));
    // A second tick finds 0 pending; had the first not reset it, the count would now be 5.
    tickOnce(mainWindow);
    QCOMPARE(mainWindow.functionCount().value(), 3.0);
}

void ArmDialogTest::hidingChangesNothingAndKeepsTheChoices_data() {
    QTest::addColumn<Hiding>("hiding");
    QTest::newRow("CANCEL") << Hiding::Cancel;
    // The dialog has no close button, yet a window manager may ask it to close (Alt+F4).
    QTest::newRow("a close request from the window system") << Hiding::CloseRequest;
}

// One line is already pending when the choices change. So the test can tell apart that the pending
// line survives, that the new choices record nothing, and that they are back at the next showing.
void ArmDialogTest::hidingChangesNothingAndKeepsTheChoices() {
    QFETCH(Hiding, hiding);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    tickOnce(mainWindow);
    ok(moveArms(mainWindow));  // a line that the next tick has yet to count
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    typeDirection(dialog, "Backward");
    QScrollBar* bar = scrollOf(dialog);
    click(bar, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
    QCOMPARE(dialog.timeBox.text(), std::string("128"));

    // The request goes to the native window, which exists because the dialog has been shown; close
    // returns false when the close event is ignored.
    if (hiding == Hiding::Cancel)
        click(tk::qtWidget(dialog.cancelButton));
    else
        QVERIFY(!tk::qtWindow(dialog.window())->windowHandle()->close());  // refused: it only hides

    QVERIFY(!dialog.window().isVisible());
    QVERIFY(mainWindow.armDialog.exists());
    const std::string firstLine = " Data CmdArmF, SpdFull, 127\r\n\t";
    QCOMPARE(mainWindow.recordedText.text(), "RghtProg" + firstLine);
    QCOMPARE(dialog.pendingCount.text(), std::string("1"));
    // The 1 comes from the OK before the dialog was hidden; putting it away neither dropped nor
    // added to it.
    tickOnce(mainWindow);
    QCOMPARE(mainWindow.functionCount().value(), 1.0);

    QCOMPARE(&moveArms(mainWindow), &dialog);
    QVERIFY(dialog.window().isVisible());
    QCOMPARE(dialog.directionBox.text(), std::string("Backward"));
    QCOMPARE(dialog.timeBar.value(), 128);
    QCOMPARE(dialog.timeBox.text(), std::string("128"));
    ok(dialog);
    QCOMPARE(mainWindow.recordedText.text(), "RghtProg" + firstLine + " Data CmdArmB, SpdFull, 128\r\n\t");
}

// A press adds a line and 1 to the count, whatever the label says before it, so "ooc" gives three
// lines and 3, and the last press decides the label.
void ArmDialogTest::armButtonsRecordAndCountAtOnce_data() {
    QTest::addColumn<QString>("presses");  // o: "Open Arms", c: "Close Arms"
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("armState");
    const QString open = " Data CmdOpen, SpdFull, 1\r\n\t";
    const QString close = " Data CmdClos, SpdFull, 1\r\n\t";
    QTest::newRow("Open Arms") << "o" << open << 1 << "Arms are open";
    QTest::newRow("Close Arms, although shown closed") << "c" << close << 1 << "Arms are closed";
    QTest::newRow("Open Arms twice") << "oo" << open + open << 2 << "Arms are open";
    QTest::newRow("Open Arms twice, then Close Arms") << "ooc" << open + open + close << 3 << "Arms are closed";
}

void ArmDialogTest::armButtonsRecordAndCountAtOnce() {
    QFETCH(QString, presses);
    QFETCH(QString, lines);
    QFETCH(int, count);
    QFETCH(QString, armState);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    for (const QChar press : presses)
        click(tk::qtWidget(press == 'o' ? mainWindow.openArmsButton : mainWindow.closeArmsButton));

    QCOMPARE(mainWindow.recordedText.text(), "RghtProg" + lines.toStdString());
    QCOMPARE(mainWindow.armStateLabel.caption(), armState.toStdString());
    // Counted before the first tick, so still a whole number, and not through the dialog.
    QVERIFY(mainWindow.functionCount().isWhole());
    QCOMPARE(mainWindow.functionCount().countText(), std::to_string(count));
    QVERIFY(!mainWindow.armDialog.exists());

    // With no OK pressed the tick adds nothing, but it turns the whole number into a double, so 3
    // becomes 3.0.
    tickOnce(mainWindow);
    QVERIFY(mainWindow.functionCount().isDouble());
    QCOMPARE(mainWindow.functionCount().value(), double(count));
}

// A dialog that ran a modal loop would keep the click in moveArms from returning, and the steps
// after it would not run.
void ArmDialogTest::moveArmsShowsTheDialogWithoutBlocking() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    QWidget* window = tk::qtWindow(dialog.window());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    // At 15 twips to the pixel, 252 pixels make the 3780 twips below; without a frame, outer and
    // inner width are equal.
    QCOMPARE(window->size(), QSize(252, 118));
    QCOMPARE(dialog.window().width(), 3780.0f);

    QCOMPARE(&moveArms(mainWindow), &dialog);  // again while shown
    QVERIFY(dialog.window().isVisible());
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg"));
    QCOMPARE(dialog.pendingCount.text(), std::string("0"));
    QVERIFY(mainWindow.functionCount().isEmpty());

    // The main window takes clicks and its timer ticks while the dialog stands.
    click(tk::qtWidget(mainWindow.openArmsButton));
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg Data CmdOpen, SpdFull, 1\r\n\t"));
    QVERIFY(mainWindow.functionCount().isWhole());
    tk::qtTimer(mainWindow.armCountTimer)->start();
    // The value would not show the tick, as nothing is pending and it stays 1; the change from
    // whole to double does.
    QTRY_VERIFY(mainWindow.functionCount().isDouble());
    QVERIFY(dialog.window().isVisible());
}

void ArmDialogTest::arrowAndTroughClicksMoveTheTimeByOne_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("time");
    QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 128;
    QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 126;
    QTest::newRow("trough right of the thumb") << int(QStyle::SC_ScrollBarAddPage) << 128;
    QTest::newRow("trough left of the thumb") << int(QStyle::SC_ScrollBarSubPage) << 126;
}

void ArmDialogTest::arrowAndTroughClicksMoveTheTimeByOne() {
    QFETCH(int, part);
    QFETCH(int, time);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    QScrollBar* bar = scrollOf(dialog);
    QCOMPARE(dialog.timeBox.text(), std::string("127"));

    const QRect at = scrollBarPart(bar, QStyle::SubControl(part));
    QVERIFY(!at.isEmpty());
    click(bar, at.center());
    QCOMPARE(dialog.timeBar.value(), time);
    QCOMPARE(dialog.timeBox.text(), std::to_string(time));

    // The thumb has moved, so the part is measured anew. The second step goes as far again: 127,
    // 128, 129 to the right or 127, 126, 125 to the left.
    click(bar, scrollBarPart(bar, QStyle::SubControl(part)).center());
    QCOMPARE(dialog.timeBar.value(), 2 * time - 127);
    QCOMPARE(dialog.timeBox.text(), std::to_string(2 * time - 127));
    ok(dialog);
    QCOMPARE(mainWindow.recordedText.text(),
             "RghtProg Data CmdArmF, SpdFull, " + std::to_string(2 * time - 127) + "\r\n\t");
}

void ArmDialogTest::keysOnTheScrollBarMoveTheTime_data() {
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("time");
    // As a horizontal bar's keys go: right and down towards the maximum.
    QTest::newRow("Right") << int(Qt::Key_Right) << 128;
    QTest::newRow("Left") << int(Qt::Key_Left) << 126;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 128;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 126;
    // End and Home also fix the range, 0 to 254, in whose middle the starting 127 stands.
    QTest::newRow("End") << int(Qt::Key_End) << 254;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
}

void ArmDialogTest::keysOnTheScrollBarMoveTheTime() {
    QFETCH(int, pressed);
    QFETCH(int, time);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    QWidget* bar = tk::qtWidget(dialog.timeBar);
    for (int stop = 0; stop < 7 && focusIn(dialog) != bar; ++stop) key(bar, Qt::Key_Tab);
    // The loop above also ends when the bar was not reached, so the focus is checked before the
    // key is sent.
    QCOMPARE(focusIn(dialog), bar);
    key(bar, Qt::Key(pressed));
    QCOMPARE(dialog.timeBar.value(), time);
    QCOMPARE(dialog.timeBox.text(), std::to_string(time));
}

// Six steps of 40 pixels make 240, nearly the whole 252 of the dialog. Starting from the middle,
// the pointer passes either end, and the thumb stops at 254 or 0.
void ArmDialogTest::thumbDragChangesTheTimeShownOnlyWhenLetGo_data() {
    QTest::addColumn<int>("towards");  // pixels per step of the drag
    QTest::addColumn<int>("time");
    QTest::newRow("beyond the right end") << 40 << 254;
    QTest::newRow("beyond the left end") << -40 << 0;
}

void ArmDialogTest::thumbDragChangesTheTimeShownOnlyWhenLetGo() {
    QFETCH(int, towards);
    QFETCH(int, time);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    QScrollBar* bar = scrollOf(dialog);
    // Taken while the thumb still stands at 127: the press has to hit the thumb itself, or it
    // would count as a trough click.
    QPoint at = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    moveTo(bar, at);
    press(bar, at);
    for (int step = 0; step < 6; ++step) {
        at += QPoint(towards, 0);
        moveTo(bar, at);
    }
    // sliderPosition follows the held thumb, while the value waits for the release; the two differ
    // only during the drag.
    QCOMPARE(bar->sliderPosition(), time);                // the thumb went along...
    QCOMPARE(dialog.timeBox.text(), std::string("127"));  // ...the time shown did not
    QCOMPARE(dialog.timeBar.value(), 127);

    release(bar, at);
    QCOMPARE(dialog.timeBar.value(), time);
    QCOMPARE(dialog.timeBox.text(), std::to_string(time));
}

void ArmDialogTest::timeShownTakesNoTyping() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    QWidget* box = tk::qtWidget(dialog.timeBox);
    click(box, {20, box->height() / 2});
    // The box does take the focus, so the keys below are refused by the box and not lost
    // elsewhere.
    QCOMPARE(focusIn(dialog), box);
    type(box, "9");
    key(box, Qt::Key_Backspace);
    key(box, Qt::Key_Delete);
    QCOMPARE(dialog.timeBox.text(), std::string("127"));
    QCOMPARE(static_cast<QLineEdit*>(box)->text(), QString("127"));
    QCOMPARE(dialog.timeBar.value(), 127);
}

// One exact spelling, capital included and no blank behind, gives CmdArmF; the other rows fall to
// CmdArmB, even the word that names no direction.
void ArmDialogTest::typedDirectionGivesTheToken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("token");
    QTest::newRow("Forward") << "Forward"
                             << "CmdArmF";
    QTest::newRow("Backward") << "Backward"
                              << "CmdArmB";
    QTest::newRow("forward, lower case") << "forward"
                                         << "CmdArmB";
    QTest::newRow("Forward with a blank behind") << "Forward "
                                                 << "CmdArmB";
    QTest::newRow("any other word") << "Up"
                                    << "CmdArmB";
}

void ArmDialogTest::typedDirectionGivesTheToken() {
    QFETCH(QString, typed);
    QFETCH(QString, token);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    typeDirection(dialog, typed);
    // Shows that the box neither completed nor recased the text, such as "forward" into "Forward",
    // before the token is judged.
    QCOMPARE(dialog.directionBox.text(), typed.toStdString());
    ok(dialog);
    QCOMPARE(mainWindow.recordedText.text(), "RghtProg Data " + token.toStdString() + ", SpdFull, 127\r\n\t");
}

void ArmDialogTest::forwardPickedFromTheListAndEnterAddsNoItem() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    QComboBox* combo = comboOf(dialog);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QString("Forward"));
    QCOMPARE(combo->itemText(1), QString("Backward"));

    typeDirection(dialog, "Upward");
    // An editable QComboBox by default adds the typed text to its items on Enter, which would make
    // the count 3.
    key(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(dialog.directionBox.text(), std::string("Upward"));
    QVERIFY(dialog.window().isVisible());  // Enter presses no button either
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg"));

    click(combo, {combo->width() - 6, combo->height() / 2});  // the arrow opens the list
    QAbstractItemView* list = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    click(list->viewport(), list->visualRect(combo->model()->index(0, 0)).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(dialog.directionBox.text(), std::string("Forward"));
    // The token shows that the pick took effect, since "Upward" would have given CmdArmB.
    ok(dialog);
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg Data CmdArmF, SpdFull, 127\r\n\t"));
}

void ArmDialogTest::tabOrderReachesThePendingCountWhoseNumberTheTickAdds() {
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    tickOnce(mainWindow);
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    QCOMPARE(focusIn(dialog), tk::qtWidget(dialog.directionBox));  // first in the tab order
    // Starts at the second stop and ends at the first, so the six presses also show that the order
    // closes into a ring.
    const QList<QWidget*> order{tk::qtWidget(dialog.timeBox),      tk::qtWidget(dialog.timeBar),
                                tk::qtWidget(dialog.okButton),     tk::qtWidget(dialog.pendingCount),
                                tk::qtWidget(dialog.cancelButton), tk::qtWidget(dialog.directionBox)};
    for (QWidget* next : order) {
        key(focusIn(dialog), Qt::Key_Tab);
        QCOMPARE(focusIn(dialog), next);
    }

    typePendingCount(dialog, "12");
    QCOMPARE(dialog.pendingCount.text(), std::string("12"));
    QVERIFY(dialog.window().isVisible());
    // The tick adds the number in the box as it stands, whether typed or raised by OK: 0 + 12 =
    // 12.
    tickOnce(mainWindow);
    QCOMPARE(mainWindow.functionCount().value(), 12.0);
    QCOMPARE(dialog.pendingCount.text(), std::string("0"));
}

void ArmDialogTest::okOnAPendingCountThatReadsAsNoNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("raised");
    // The leading number, 0 where there is none, plus one.
    QTest::newRow("a letter") << "x"
                              << "1";
    // Backspace removes the "0" and no character follows, so the box is empty when OK reads it.
    QTest::newRow("nothing left") << ""
                                  << "1";
    QTest::newRow("a sign alone") << "-"
                                  << "1";
    QTest::newRow("2 and a letter") << "2x"
                                    << "3";
}

void ArmDialogTest::okOnAPendingCountThatReadsAsNoNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, raised);
    MainWindow mainWindow;
    QVERIFY(showWithTicksByHand(mainWindow));
    tickOnce(mainWindow);
    arm_dialog::ArmDialog& dialog = moveArms(mainWindow);
    typePendingCount(dialog, typed);
    QCOMPARE(dialog.pendingCount.text(), typed.toStdString());

    ok(dialog);

    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg Data CmdArmF, SpdFull, 127\r\n\t"));
    QCOMPARE(dialog.pendingCount.text(), raised.toStdString());
    QVERIFY(!dialog.window().isVisible());
    tickOnce(mainWindow);
    QCOMPARE(mainWindow.functionCount().countText(), raised.toStdString());
    QCOMPARE(dialog.pendingCount.text(), std::string("0"));
    // and the program goes on
    click(tk::qtWidget(mainWindow.closeArmsButton));
    // Close Arms counts at once on top of the rest: 1 + 1 = 2, or 3 + 1 = 4 for "2x".
    QCOMPARE(mainWindow.functionCount().value(), raised.toDouble() + 1);
}

// The application object has to exist before the first window and outlive the last, and the
// program's setup comes before the first MainWindow. The number of failed tests that qExec returns
// becomes the exit code.
int main(int argc, char** argv) {
    tk::Application app("arm_dialog_test");
    main_window::setUpProgram(app);
    ArmDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "arm_dialog_test.moc"
