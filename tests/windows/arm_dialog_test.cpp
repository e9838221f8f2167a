/*
 * Drives the main form and its arm dialog through real clicks and keys, and checks the recorded
 * text, the pending count and the function count. OK in the dialog appends a DATA line at once but
 * only raises the pending count in Text2; the next timer tick adds that number to the form's count
 * and sets Text2 back to "0". The open and close buttons on the main form count directly, without
 * the dialog. Most tests therefore hold the timer back and tick by hand, so that the state between
 * a click and a tick can be seen. Each test function builds its own form.
 */
#include "main_window/form1.h"
#include "form_support.h"
#include "toolkit/application.h"
#include "toolkit/qt_access.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <string>

using namespace form_support;

namespace {

// "Move Arms", and the dialog it shows.
arm_dialog::Form4& moveArms(Form1& form) {
    // The click comes first because the dialog is created on demand: the arm button tests find
    // that it does not exist until it is needed.
    click(tk::qtWidget(form.Command6));
    return form.armDialog.get();
}

void ok(arm_dialog::Form4& dialog) { click(tk::qtWidget(dialog.Command1)); }

// The casts here and in scrollOf are not checked at run time; they rely on Combo1 being backed by
// a QComboBox and HScroll1 by a QScrollBar.
QComboBox* comboOf(arm_dialog::Form4& dialog) { return static_cast<QComboBox*>(tk::qtWidget(dialog.Combo1)); }
QScrollBar* scrollOf(arm_dialog::Form4& dialog) { return static_cast<QScrollBar*>(tk::qtWidget(dialog.HScroll1)); }
// Asks the dialog's own window for its focus widget, so focus in the main window does not matter.
QWidget* focusIn(arm_dialog::Form4& dialog) { return tk::qtWindow(dialog.window())->focusWidget(); }

// Types over the whole text of the direction box.
void typeDirection(arm_dialog::Form4& dialog, const QString& text) {
    QLineEdit* edit = comboOf(dialog)->lineEdit();
    click(edit, {10, edit->height() / 2});
    // Selects the whole text, so that the typing replaces it instead of being inserted at the
    // place clicked.
    key(edit, Qt::Key_A, Qt::ControlModifier);
    type(edit, text);
}

// Where the style draws a part of the scroll bar.
QRect scrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    // QScrollBar's own initStyleOption is protected, so the option is filled in by hand from the
    // bar's public state.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Tabs on to the off-screen pending count and types the count over.
void typePendingCount(arm_dialog::Form4& dialog, const QString& text) {
    QWidget* box = tk::qtWidget(dialog.Text2);
    // The tab order has six stops, so seven tabs are enough to reach the box from anywhere, and a
    // box that cannot be reached ends the loop instead of hanging the test.
    for (int stop = 0; stop < 7 && focusIn(dialog) != box; ++stop) key(box, Qt::Key_Tab);
    // One Backspace removes one character, so this helper expects a pending count of a single
    // digit.
    key(box, Qt::Key_Backspace);  // the caret stands behind the "0"
    type(box, text);
}

}  // namespace

// QTest runs the private slots as tests, and calls a slot named with _data first to supply the
// rows for the test of the same name. Because Q_OBJECT stands in a .cpp file, the .moc file must
// be included at its end.
class ArmDialogTest : public QObject {
    Q_OBJECT

private slots:
    void okRecordsTheLineAndTheNextTickCountsIt();
    void twoOksBeforeOneTickAddTwo();
    void cancelChangesNothingAndKeepsTheChoices();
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
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    arm_dialog::Form4& dialog = moveArms(form);
    QVERIFY(dialog.window().isVisible());

    // The dialog's starting choices are Forward and 127, which is what the recorded line shows.
    ok(dialog);

    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdArmF, SpdFull, 127\r\n\t"));
    QCOMPARE(dialog.Text2.text(), std::string("1"));
    QVERIFY(form.functionCount().isEmpty());  // until the tick
    QVERIFY(!dialog.window().isVisible());
    // Moving the arms leaves the open or closed state shown on the main form as it was.
    QCOMPARE(form.Label2.caption(), std::string("Arms are closed"));

    // Starts the real timer instead of ticking by hand, so the connection from timer to handler is
    // tested too; QTRY_COMPARE runs the event loop until the tick has come.
    tk::qtTimer(form.Timer1)->start();  // the timer's own tick
    QTRY_COMPARE(dialog.Text2.text(), std::string("0"));
    QVERIFY(form.functionCount().isDouble());
    QCOMPARE(form.functionCount().value(), 1.0);
    QCOMPARE(form.functionCount().countText(), std::string("1"));
}

void ArmDialogTest::twoOksBeforeOneTickAddTwo() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    // Open Arms counts 1 at once, and the tick then adds the pending 0, so the count stands at a
    // double 1 before the dialog is used.
    click(tk::qtWidget(form.Command4));
    tickOnce(form);
    ok(moveArms(form));
    arm_dialog::Form4& dialog = moveArms(form);
    ok(dialog);
    // Each OK raises the pending number without waiting for a tick; the form's own count is still
    // 1 below.
    QCOMPARE(dialog.Text2.text(), std::string("2"));
    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdOpen, SpdFull, 1\r\n\t Data CmdArmF, SpdFull, 127\r\n\t"
                                         " Data CmdArmF, SpdFull, 127\r\n\t"));
    QCOMPARE(form.functionCount().value(), 1.0);

    tickOnce(form);
    // 1 from Open Arms plus the 2 pending.
    QCOMPARE(form.functionCount().value(), 3.0);
    QCOMPARE(dialog.Text2.text(), std::string("0"));
    // A second tick must add nothing, since the first one set the pending number back to 0.
    tickOnce(form);
    QCOMPARE(form.functionCount().value(), 3.0);
}

void ArmDialogTest::cancelChangesNothingAndKeepsTheChoices() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    // Makes the count a double 0 beforehand, so that the comparison after Cancel reads a number
    // and not an empty count.
    tickOnce(form);
    arm_dialog::Form4& dialog = moveArms(form);
    typeDirection(dialog, "Backward");
    QScrollBar* bar = scrollOf(dialog);
    click(bar, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
    QCOMPARE(dialog.Text1.text(), std::string("128"));

    // Cancel hides the dialog without recording or counting, but does not reset the choices made
    // in it.
    click(tk::qtWidget(dialog.Command2));

    QVERIFY(!dialog.window().isVisible());
    QCOMPARE(form.tx.text(), std::string("RghtProg"));
    QCOMPARE(dialog.Text2.text(), std::string("0"));
    tickOnce(form);
    QCOMPARE(form.functionCount().value(), 0.0);

    // The same object comes back, which is why the direction and time survive; the OK that follows
    // records them.
    QCOMPARE(&moveArms(form), &dialog);
    QVERIFY(dialog.window().isVisible());
    QCOMPARE(dialog.Combo1.text(), std::string("Backward"));
    QCOMPARE(dialog.HScroll1.value(), 128);
    QCOMPARE(dialog.Text1.text(), std::string("128"));
    ok(dialog);
    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdArmB, SpdFull, 128\r\n\t"));
}

void ArmDialogTest::armButtonsRecordAndCountAtOnce_data() {
    QTest::addColumn<QString>("presses");  // o: "Open Arms", c: "Close Arms"
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("armState");
    const QString open = " Data CmdOpen, SpdFull, 1\r\n\t";
    const QString close = " Data CmdClos, SpdFull, 1\r\n\t";
    // The pressed buttons, the lines they append, the resulting count and the state shown. A press
    // is recorded even when the arms are already in that state.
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
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    for (const QChar press : presses) click(tk::qtWidget(press == 'o' ? form.Command4 : form.Command5));

    QCOMPARE(form.tx.text(), "RghtProg" + lines.toStdString());
    QCOMPARE(form.Label2.caption(), armState.toStdString());
    // Counted before the first tick, so still a whole number, and not through the dialog.
    QVERIFY(form.functionCount().isWhole());
    QCOMPARE(form.functionCount().countText(), std::to_string(count));
    // Shows that these buttons neither need the dialog nor create it.
    QVERIFY(!form.armDialog.exists());

    // The tick adds the pending number as a double, so the kind changes from whole to double while
    // the value stays the same.
    tickOnce(form);
    QVERIFY(form.functionCount().isDouble());
    QCOMPARE(form.functionCount().value(), double(count));
}

void ArmDialogTest::moveArmsShowsTheDialogWithoutBlocking() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    arm_dialog::Form4& dialog = moveArms(form);
    QWidget* window = tk::qtWindow(dialog.window());
    // The size and flags are read after the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->size(), QSize(252, 118));
    // The dialog's own unit is a fifteenth of a pixel here: 3780 / 15 = 252, the width checked
    // above.
    QCOMPARE(dialog.window().width(), 3780.0f);

    // A second click on the button while the dialog is up returns the same dialog and neither
    // records nor counts anything.
    QCOMPARE(&moveArms(form), &dialog);  // again while shown
    QVERIFY(dialog.window().isVisible());
    QCOMPARE(form.tx.text(), std::string("RghtProg"));
    QCOMPARE(dialog.Text2.text(), std::string("0"));
    QVERIFY(form.functionCount().isEmpty());

    // The main window takes clicks and its timer ticks while the dialog stands.
    click(tk::qtWidget(form.Command4));
    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdOpen, SpdFull, 1\r\n\t"));
    QVERIFY(form.functionCount().isWhole());
    // The count is a whole 1 from the click above, so its change to double proves that a tick got
    // through while the dialog was open.
    tk::qtTimer(form.Timer1)->start();
    QTRY_VERIFY(form.functionCount().isDouble());
    QVERIFY(dialog.window().isVisible());
}

// Both the arrows and the trough step by one from the starting 127: the page step is as small as
// the single step.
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
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    arm_dialog::Form4& dialog = moveArms(form);
    QScrollBar* bar = scrollOf(dialog);
    QCOMPARE(dialog.Text1.text(), std::string("127"));

    const QRect at = scrollBarPart(bar, QStyle::SubControl(part));
    // An empty rectangle would mean that the style does not draw this part, and the click would
    // then test nothing.
    QVERIFY(!at.isEmpty());
    click(bar, at.center());
    QCOMPARE(dialog.HScroll1.value(), time);
    QCOMPARE(dialog.Text1.text(), std::to_string(time));

    // The rectangle is computed again because the first click moved the thumb and with it the
    // trough on either side.
    click(bar, scrollBarPart(bar, QStyle::SubControl(part)).center());
    // Two equal steps from 127: 128 leads to 129 and 126 leads to 125.
    QCOMPARE(dialog.HScroll1.value(), 2 * time - 127);
    QCOMPARE(dialog.Text1.text(), std::to_string(2 * time - 127));
    ok(dialog);
    QCOMPARE(form.tx.text(), "RghtProg Data CmdArmF, SpdFull, " + std::to_string(2 * time - 127) + "\r\n\t");
}

void ArmDialogTest::keysOnTheScrollBarMoveTheTime_data() {
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("time");
    // As a horizontal bar's keys go: right and down towards the maximum.
    QTest::newRow("Right") << int(Qt::Key_Right) << 128;
    QTest::newRow("Left") << int(Qt::Key_Left) << 126;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 128;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 126;
    // End and Home give the limits of the range, 0 to 254.
    QTest::newRow("End") << int(Qt::Key_End) << 254;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
}

void ArmDialogTest::keysOnTheScrollBarMoveTheTime() {
    QFETCH(int, pressed);
    QFETCH(int, time);
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    arm_dialog::Form4& dialog = moveArms(form);
    QWidget* bar = tk::qtWidget(dialog.HScroll1);
    // Reaches the bar by tabbing, because a click on it could change the value before the key is
    // tested.
    for (int stop = 0; stop < 7 && focusIn(dialog) != bar; ++stop) key(bar, Qt::Key_Tab);
    // The loop also ends when its seven tabs are used up, so the focus has to be confirmed.
    QCOMPARE(focusIn(dialog), bar);
    key(bar, Qt::Key(pressed));
    QCOMPARE(dialog.HScroll1.value(), time);
    QCOMPARE(dialog.Text1.text(), std::to_string(time));
}

void ArmDialogTest::thumbDragChangesTheTimeShownOnlyWhenLetGo_data() {
    // Six steps of 40 pixels make 240, nearly the dialog's whole width of 252, so the thumb is
    // pushed against the end of its track from the middle.
    QTest::addColumn<int>("towards");  // pixels per step of the drag
    QTest::addColumn<int>("time");
    QTest::newRow("beyond the right end") << 40 << 254;
    QTest::newRow("beyond the left end") << -40 << 0;
}

void ArmDialogTest::thumbDragChangesTheTimeShownOnlyWhenLetGo() {
    QFETCH(int, towards);
    QFETCH(int, time);
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    arm_dialog::Form4& dialog = moveArms(form);
    QScrollBar* bar = scrollOf(dialog);
    // Taken once, before the press; from then on the pointer position is carried along by the
    // steps, not read back from the moving thumb.
    QPoint at = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    moveTo(bar, at);
    press(bar, at);
    for (int step = 0; step < 6; ++step) {
        at += QPoint(towards, 0);
        moveTo(bar, at);
    }
    QCOMPARE(bar->sliderPosition(), time);  // the thumb went along...
    QCOMPARE(dialog.Text1.text(), std::string("127"));  // ...the time shown did not
    // While the thumb is held, Qt keeps the slider position apart from the value, and the value
    // follows on release. The position is already at the limit here and the value still at its
    // start.
    QCOMPARE(dialog.HScroll1.value(), 127);

    release(bar, at);
    QCOMPARE(dialog.HScroll1.value(), time);
    QCOMPARE(dialog.Text1.text(), std::to_string(time));
}

// The box can take the focus, as the tab order requires, but keys must not alter it; the time
// changes through the scroll bar.
void ArmDialogTest::timeShownTakesNoTyping() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    arm_dialog::Form4& dialog = moveArms(form);
    QWidget* box = tk::qtWidget(dialog.Text1);
    click(box, {20, box->height() / 2});
    QCOMPARE(focusIn(dialog), box);
    type(box, "9");
    key(box, Qt::Key_Backspace);
    key(box, Qt::Key_Delete);
    QCOMPARE(dialog.Text1.text(), std::string("127"));
    // Read from the Qt widget as well as from the wrapper, so that a difference between the two
    // would show.
    QCOMPARE(static_cast<QLineEdit*>(box)->text(), QString("127"));
    QCOMPARE(dialog.HScroll1.value(), 127);
}

void ArmDialogTest::typedDirectionGivesTheToken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("token");
    // Only the exact word "Forward" gives CmdArmF. A difference in case, a trailing blank or
    // another word falls through to CmdArmB, and no input is refused.
    QTest::newRow("Forward") << "Forward" << "CmdArmF";
    QTest::newRow("Backward") << "Backward" << "CmdArmB";
    QTest::newRow("forward, lower case") << "forward" << "CmdArmB";
    QTest::newRow("Forward with a blank behind") << "Forward " << "CmdArmB";
    QTest::newRow("any other word") << "Up" << "CmdArmB";
}

void ArmDialogTest::typedDirectionGivesTheToken() {
    QFETCH(QString, typed);
    QFETCH(QString, token);
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    arm_dialog::Form4& dialog = moveArms(form);
    typeDirection(dialog, typed);
    QCOMPARE(dialog.Combo1.text(), typed.toStdString());
    ok(dialog);
    // The direction typed affects the token alone; the time stays at 127.
    QCOMPARE(form.tx.text(), "RghtProg Data " + token.toStdString() + ", SpdFull, 127\r\n\t");
}

void ArmDialogTest::forwardPickedFromTheListAndEnterAddsNoItem() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    arm_dialog::Form4& dialog = moveArms(form);
    QComboBox* combo = comboOf(dialog);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QString("Forward"));
    QCOMPARE(combo->itemText(1), QString("Backward"));

    typeDirection(dialog, "Upward");
    // An editable QComboBox adds the typed text to its list on Return by default, so the count of
    // two shows that this is turned off.
    key(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(dialog.Combo1.text(), std::string("Upward"));
    QVERIFY(dialog.window().isVisible());  // Enter presses no button either
    QCOMPARE(form.tx.text(), std::string("RghtProg"));

    click(combo, {combo->width() - 6, combo->height() / 2});  // the arrow opens the list
    QAbstractItemView* list = combo->view();
    // The list opens in a window of its own, and a click sent before it is exposed could be lost.
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // visualRect is given in viewport coordinates, so the click has to go to the viewport and not
    // to the view.
    click(list->viewport(), list->visualRect(combo->model()->index(0, 0)).center());
    // The list may close a little after the click, so this waits before the text is read.
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(dialog.Combo1.text(), std::string("Forward"));
    ok(dialog);
    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdArmF, SpdFull, 127\r\n\t"));
}

void ArmDialogTest::tabOrderReachesThePendingCountWhoseNumberTheTickAdds() {
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    // Turns the empty count into a double 0, so that the typed 12 is later the whole of its value.
    tickOnce(form);
    arm_dialog::Form4& dialog = moveArms(form);
    QCOMPARE(focusIn(dialog), tk::qtWidget(dialog.Combo1));  // first in the tab order
    // The stops that follow Combo1. Text2 lies between OK and Cancel although it is out of sight,
    // and the sixth tab leads back to the start.
    const QList<QWidget*> order{tk::qtWidget(dialog.Text1), tk::qtWidget(dialog.HScroll1),
                                tk::qtWidget(dialog.Command1), tk::qtWidget(dialog.Text2),
                                tk::qtWidget(dialog.Command2), tk::qtWidget(dialog.Combo1)};
    for (QWidget* next : order) {
        key(focusIn(dialog), Qt::Key_Tab);
        QCOMPARE(focusIn(dialog), next);
    }

    // A typed number counts just as one raised by OK does: the tick adds 0 + 12 and clears the
    // box, with no line recorded for it.
    typePendingCount(dialog, "12");
    QCOMPARE(dialog.Text2.text(), std::string("12"));
    QVERIFY(dialog.window().isVisible());
    tickOnce(form);
    QCOMPARE(form.functionCount().value(), 12.0);
    QCOMPARE(dialog.Text2.text(), std::string("0"));
}

void ArmDialogTest::okOnAPendingCountThatReadsAsNoNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("raised");
    // The leading number, 0 where there is none, plus one.
    QTest::newRow("a letter") << "x" << "1";
    QTest::newRow("nothing left") << "" << "1";
    QTest::newRow("a sign alone") << "-" << "1";
    // The reading stops at the letter, so "2x" counts as 2 and is raised to 3; the other rows have
    // no digits and go from 0 to 1.
    QTest::newRow("2 and a letter") << "2x" << "3";
}

void ArmDialogTest::okOnAPendingCountThatReadsAsNoNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, raised);
    Form1 form;
    QVERIFY(showWithTicksByHand(form));
    tickOnce(form);
    arm_dialog::Form4& dialog = moveArms(form);
    typePendingCount(dialog, typed);
    // Typing leaves the text as entered; it is read as a number when OK raises it.
    QCOMPARE(dialog.Text2.text(), typed.toStdString());

    ok(dialog);

    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdArmF, SpdFull, 127\r\n\t"));
    QCOMPARE(dialog.Text2.text(), raised.toStdString());
    QVERIFY(!dialog.window().isVisible());
    tickOnce(form);
    // The count was 0 before this tick, so it now equals the raised number, and a double without a
    // fraction prints without a point.
    QCOMPARE(form.functionCount().countText(), raised.toStdString());
    QCOMPARE(dialog.Text2.text(), std::string("0"));
    // and the program goes on
    click(tk::qtWidget(form.Command5));
    // Close Arms adds its 1 directly, with no tick between: 1 becomes 2 and 3 becomes 4.
    QCOMPARE(form.functionCount().value(), raised.toDouble() + 1);
}

int main(int argc, char** argv) {
    // Must be created before the tests, since Qt allows no widget without an application object.
    tk::Application app("arm_dialog_test");
    ArmDialogTest test;
    // qExec returns the number of failed tests, so the process exits with 0 when all have passed.
    return QTest::qExec(&test, argc, argv);
}

#include "arm_dialog_test.moc"
