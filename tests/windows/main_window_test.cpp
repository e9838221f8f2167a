/*
 * Drives a main window through Qt pointer, touch and key events and compares what the program then
 * holds with figures worked out by hand. A pointer move over the map sets the guide line from the
 * current centre along the longer of the two distances, and a left press commits it: drive lines
 * join the recorded text, the marker is centred on the line's end, and the segment is drawn into
 * the map's persistent image. Positions are in twips, 15 to a pixel, and the map's inner area
 * begins 2 pixels inside its widget. Each test builds its own window, but the toolkit application
 * and the program's setup are shared and must come first, as main does.
 */
#include "main_window/main_window.h"
#include "main_window/program_setup.h"
#include "toolkit/application.h"
#include "toolkit/testing/qt_access.h"
#include "window_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <span>
#include <string>

using namespace window_support;

namespace {

// Returns a std::string because QCOMPARE wants both of its sides to be of one type, and the tests
// compare captions with std::string values.
std::string caption(const tk::Label& label) { return label.caption(); }

// The map's persistent image before and after a commit. The first must be taken before the press.
// Neither holds the guide line or the marker, so a differing pixel means that something was drawn
// into the map itself.
struct Drawn {
    QImage before;
    QImage after;
    // Whether every pixel of the row between the two columns changed.
    bool rowChanged(int y, int fromX, int toX) const {
        for (int x = fromX; x <= toX; ++x)
            if (before.pixel(x, y) == after.pixel(x, y)) return false;
        return true;
    }
};

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot ending in _data runs before its namesake and supplies its rows, and the
// namesake then runs once for each row. A new test must therefore be declared here as a private
// slot, or it is not run.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startStateBeforeAnyEvent();
    void windowAndControlsStandAtTheirPlaces();
    void everyControlOfTheLayoutsIsBuiltFromItsRow();
    void menuHoldsFileWithNewAndCloseAndTheCommand();
    void pressBeforeAnyPointerMoveCommitsTheDesignLine();
    void moveThenPressCommitsTheGuideLine_data();
    void moveThenPressCommitsTheGuideLine();
    void tapCommitsTheTappedPlace_data();
    void tapCommitsTheTappedPlace();
    void guideLineAloneDrawsNothing();
    void secondPressWithoutMoveRecordsNothing();
    void onlyTheLeftButtonCommits_data();
    void onlyTheLeftButtonCommits();
    void pointerOverTheMarkerChangesNothing();
    void moveFromTheMarkerBackOntoTheMapSetsTheGuideLine();
    void dragHeldFromTheMapSteersOverTheMarkerAndOutside();
    void tabReachesTheRecordedTextAndTypingLandsInIt();
};

// The checks down to the dialog's hold for the constructor alone, since nothing before them lets
// the event loop run. The start centre that later tests count from is the marker's corner plus
// half its size: 5580 + 265 = 5845 and 3410 + 215 = 3625.
void MainWindowTest::startStateBeforeAnyEvent() {
    main_window::MainWindow mainWindow;
    const auto start = main_window::startState(main_window::startPosition, 530, 430);
    QCOMPARE(mainWindow.recordedText.text(), std::string(start.recordedText));
    QCOMPARE(caption(mainWindow.armStateLabel), std::string(start.armState));
    QCOMPARE(caption(mainWindow.lastDriveLabel), std::string());
    QCOMPARE(mainWindow.robotMarker.left(), 5580.0f);
    QCOMPARE(mainWindow.robotMarker.top(), 3410.0f);
    QCOMPARE(mainWindow.robotMarker.width(), 530.0f);
    QCOMPARE(mainWindow.robotMarker.height(), 430.0f);
    QCOMPARE(mainWindow.lastX(), 5845.0f);
    QCOMPARE(mainWindow.lastY(), 3625.0f);
    QVERIFY(!mainWindow.lineAxis().has_value());
    // Empty is a state of its own here, distinct from zero: the count text is blank now and
    // becomes "0" after the first tick.
    QVERIFY(mainWindow.functionCount().isEmpty());
    QCOMPARE(mainWindow.functionCount().countText(), std::string());
    // The line laid out by design, which does not start at the centre (5845, 3625). It stays in
    // force until a pointer move over the map replaces it.
    QCOMPARE(mainWindow.guideLine.x1(), 5880.0f);
    QCOMPARE(mainWindow.guideLine.y1(), 3600.0f);
    QCOMPARE(mainWindow.guideLine.x2(), 7080.0f);
    QCOMPARE(mainWindow.guideLine.y2(), 3600.0f);
    QVERIFY(tk::persistentDrawing(mainWindow.fieldMap));
    QCOMPARE(tk::penWidth(mainWindow.fieldMap), 3);
    QVERIFY(mainWindow.pristineMap() == mainWindow.fieldMap.picture());
    // The map widget of 625 by 281 pixels less the 2 pixel border on each side gives 621 by 277.
    QCOMPARE(tk::pixelWidth(mainWindow.fieldMap.picture()), 621);
    QCOMPARE(tk::pixelHeight(mainWindow.fieldMap.picture()), 277);
    QVERIFY(!mainWindow.codeWindow.exists());
    QVERIFY(!mainWindow.armDialog.exists());

    // QTRY_VERIFY runs the event loop while it waits, which lets the timer fire. Any check of the
    // state before the tick has to stand above this line.
    QTRY_VERIFY(!mainWindow.functionCount().isEmpty());  // the first tick
    QVERIFY(mainWindow.functionCount().isDouble());
    QCOMPARE(mainWindow.functionCount().countText(), std::string("0"));
    QVERIFY(mainWindow.armDialog.exists());
    // The first tick builds the arm dialog without showing it.
    QVERIFY(!mainWindow.armDialog.get().window().isVisible());
}

void MainWindowTest::windowAndControlsStandAtTheirPlaces() {
    main_window::MainWindow mainWindow;
    QWidget* window = qtWindow(mainWindow.window());
    QVERIFY(showAndWait(window));
    QCOMPARE(window->windowTitle(), QString("Wayloom"));
    // Equal minimum and maximum sizes are how a Qt window refuses to be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());  // a fixed border
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!window->windowIcon().isNull());

    QWidget* inner = qtWidget(mainWindow.fieldMap)->parentWidget();
    QCOMPARE(inner->size(), QSize(640, 349));
    // QRect::bottom() is top + height - 1, so this equality means that the inner area ends exactly
    // at the window's lower edge, leaving the menu bar's height above it.
    QCOMPARE(inner->geometry().bottom(), window->height() - 1);  // below the menu bar
    QCOMPARE(qtWidget(mainWindow.fieldMap)->geometry(), QRect(8, 8, 625, 281));
    // The marker is a child of the map widget, hence the 2 pixels of border. Twips are rounded,
    // not cut off: 3410 / 15 = 227.3 gives 227, while 430 / 15 = 28.7 gives a height of 29.
    QCOMPARE(qtWidget(mainWindow.robotMarker)->geometry(), QRect(2 + 372, 2 + 227, 35, 29));
    QCOMPARE(qtWidget(mainWindow.moveArmsButton)->geometry(), QRect(8, 304, 89, 41));
    // Visible to Qt means shown, not seen: the next check requires the field to lie wholly outside
    // the inner area. Hiding it instead would take it out of the Tab order, which
    // tabReachesTheRecordedTextAndTypingLandsInIt depends on.
    QVERIFY(qtWidget(mainWindow.recordedText)->isVisible());
    QVERIFY(!inner->rect().intersects(qtWidget(mainWindow.recordedText)->geometry()));
    QCOMPARE(QApplication::focusWidget(), qtWidget(mainWindow.fieldMap));

    // The marker shows the map's lower-right outline exactly where it stands.
    const QImage map = qtPersistentImage(mainWindow.fieldMap);
    // The copy is taken at (372, 227), not (374, 229), because the persistent image starts inside
    // the map's border.
    QCOMPARE(qtPersistentImage(mainWindow.robotMarker), map.copy(372, 227, 35, 29));
}

// A control that a layout row makes: its Qt class (none for a picture area,
// a plain widget that paints itself) and the widget it stands in (a window's
// inner area, or a picture area).
struct Built {
    // A reference, so the window or dialog that owns the control must outlive the list it is put
    // in.
    const tk::Control& control;
    // Null asks for a picture area and is tested differently from a named class.
    const char* qtClass;
    QWidget* container;
};

// Each row of a layout table becomes a widget of its kind, at its place in
// its container's inner area, shown or hidden; every row has its control.
void checkBuiltFromRows(std::span<const tk::ControlRow> rows, std::initializer_list<Built> controls) {
    // Equal sizes, together with the search by name below, leave no extra control unnoticed as
    // long as the row names differ. A failed check returns from this helper, which is why it
    // returns void; the failure is recorded, but the calling test goes on.
    QCOMPARE(controls.size(), rows.size());
    for (const tk::ControlRow& row : rows) {
        // The length is passed along, so the name needs no terminating zero.
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        // Controls are matched by object name, so their order in the list need not follow the
        // order of the rows.
        const auto built = std::find_if(controls.begin(), controls.end(),
                                        [&](const Built& b) { return qtWidget(b.control)->objectName() == name; });
        QVERIFY2(built != controls.end(), qPrintable(name));
        QWidget* widget = qtWidget(built->control);
        // Rows give places from the container's inner area, while Qt counts from the widget's
        // outer corner. Only children of the map need the 2 pixels added.
        const int border = built->container->objectName() == "fieldMap" ? 2 : 0;
        const QRect place(border + qRound(row.left / 15), border + qRound(row.top / 15), qRound(row.width / 15),
                          qRound(row.height / 15));
        QCOMPARE(widget->geometry(), place);
        // isHidden() tells whether the control itself was hidden. isVisible() would be false for
        // each of them here, since the window is not shown in this test.
        QCOMPARE(widget->isHidden(), !row.shown);
        // inherits() also accepts a subclass of the named class. The other branch demands the very
        // meta-object of QWidget, which a subclass shares only if it has no Q_OBJECT of its own.
        QVERIFY2(built->qtClass ? widget->inherits(built->qtClass)
                                : widget->metaObject() == &QWidget::staticMetaObject,  // a picture area
                 qPrintable(name));
        QVERIFY2(widget->parentWidget() == built->container, qPrintable(name));
    }
}

void MainWindowTest::everyControlOfTheLayoutsIsBuiltFromItsRow() {
    main_window::MainWindow mainWindow;
    QWidget* inner = qtWidget(mainWindow.fieldMap)->parentWidget();
    QCOMPARE(inner->parentWidget(), qtWindow(mainWindow.window()));
    checkBuiltFromRows(main_window::mainWindowControls,
                       {{mainWindow.fieldMap, nullptr, inner},
                        {mainWindow.robotMarker, nullptr, qtWidget(mainWindow.fieldMap)},
                        {mainWindow.openArmsButton, "QPushButton", inner},
                        {mainWindow.closeArmsButton, "QPushButton", inner},
                        {mainWindow.armStateLabel, "QLabel", inner},
                        {mainWindow.lastDriveTitle, "QLabel", inner},
                        {mainWindow.lastDriveLabel, "QLabel", inner},
                        {mainWindow.moveArmsButton, "QPushButton", inner},
                        {mainWindow.recordedText, "QLineEdit", inner}});
    // No tick has run in this test, so the dialog comes into being through this call and not
    // through the timer.
    arm_dialog::ArmDialog& dialog = mainWindow.armDialog.get();
    QWidget* dialogInner = qtWidget(dialog.okButton)->parentWidget();
    QCOMPARE(dialogInner->parentWidget(), qtWindow(dialog.window()));
    checkBuiltFromRows(arm_dialog::armDialogControls, {{dialog.directionBox, "QComboBox", dialogInner},
                                                       {dialog.timeBox, "QLineEdit", dialogInner},
                                                       {dialog.timeBar, "QScrollBar", dialogInner},
                                                       {dialog.timeCaption, "QLabel", dialogInner},
                                                       {dialog.okButton, "QPushButton", dialogInner},
                                                       {dialog.pendingCount, "QLineEdit", dialogInner},
                                                       {dialog.cancelButton, "QPushButton", dialogInner}});
}

void MainWindowTest::menuHoldsFileWithNewAndCloseAndTheCommand() {
    main_window::MainWindow mainWindow;
    QMenuBar* bar = qtMenuBar(mainWindow.window());
    const QList<QAction*> top = bar->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QString("File"));
    QCOMPARE(top[1]->text(), QString("to PBASIC"));
    // The second entry is a command placed straight on the bar; with a menu of its own, a click
    // would open that instead of running it.
    QVERIFY(top[1]->menu() == nullptr);
    const QList<QAction*> file = top[0]->menu()->actions();
    QCOMPARE(file.size(), 3);
    QCOMPARE(file[0]->text(), QString("New"));
    QVERIFY(file[1]->isSeparator());
    QCOMPARE(file[2]->text(), QString("Close"));
    // The separator is checked too, and its empty text passes. An ampersand in an action's text is
    // how Qt marks a keyboard mnemonic, so none may appear.
    for (const QAction* action : top + file) {
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->text().contains('&'));
    }
}

void MainWindowTest::pressBeforeAnyPointerMoveCommitsTheDesignLine() {
    // The window appears under a pointer that rests on the map, and the
    // press there comes with no move before it.
    main_window::MainWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    QWidget* map = qtWidget(mainWindow.fieldMap);
    const QPoint resting = mapPixel(1500, 1500);
    enterAt(map, resting);
    // Made after enterAt, so the count covers the press and the release alone.
    MoveCounter qtMoves(map);
    press(map, resting);
    release(map, resting);
    QCOMPARE(qtMoves.moves, 1);  // the one Qt makes up from the press, which moves nothing

    // With no axis chosen, the commit records both distances from the centre to the line's end
    // (7080, 3600): 1235 twips forward, 85.4 units, and 25 twips up, 1.7 units. That is why one
    // press leaves two drive lines, a count of 2 and "Left", the later drive, in the label.
    QVERIFY(!mainWindow.lineAxis().has_value());
    QCOMPARE(mainWindow.recordedText.text(),
             std::string("RghtProg Data CmdFrwd, SpdFull, 85\r\n\t Data CmdLeft, SpdFull, 2\r\n\t"));
    QCOMPARE(mainWindow.functionCount().countText(), std::string("2"));
    QCOMPARE(caption(mainWindow.lastDriveLabel), std::string("Left"));
    // The marker is centred on the committed end: 7080 - 265 = 6815 and 3600 - 215 = 3385.
    QCOMPARE(mainWindow.robotMarker.left(), 6815.0f);
    QCOMPARE(mainWindow.robotMarker.top(), 3385.0f);
    QCOMPARE(mainWindow.lastX(), 7080.0f);
    QCOMPARE(mainWindow.lastY(), 3600.0f);
}

void MainWindowTest::moveThenPressCommitsTheGuideLine_data() {
    // A negative x means that the pointer did not rest on the map, and the test then skips
    // enterAt.
    QTest::addColumn<QPoint>("rested");   // where the pointer rested as the window appeared, map twips
    QTest::addColumn<QPoint>("pointer");  // map inner twips, on whole pixels
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    // The end keeps the start's coordinate on the shorter axis: the pointer at (6570, 3615) is 725
    // across and 10 up, so the line ends at (6570, 3625).
    QTest::addColumn<QPointF>("end");
    const QPoint offTheWindow(-1, -1);
    // From the start centre (5845, 3625), 648 units across the map's 9375 twips.
    QTest::newRow("forward 725 twips: 50.1") << offTheWindow << QPoint(6570, 3615) << " Data CmdFrwd, SpdFull, 50\r\n\t"
                                             << "Forward" << QPointF(6570, 3625);
    // A long drive is split into equal lines, each rounded after the split: 5845 * 648 / 9375 =
    // 404.0 becomes twice 202. The next row's 249.5 still fits in one line, as 250.
    QTest::newRow("backward 5845 twips: 404.0 in two")
        << offTheWindow << QPoint(0, 3630) << " Data CmdBack, SpdFull, 202\r\n\t Data CmdBack, SpdFull, 202\r\n\t"
        << "Backward" << QPointF(0, 3625);
    QTest::newRow("up 3610 twips: 249.5") << offTheWindow << QPoint(5850, 15) << " Data CmdLeft, SpdFull, 250\r\n\t"
                                          << "Left" << QPointF(5845, 15);
    QTest::newRow("down 500 twips: 34.6") << offTheWindow << QPoint(5835, 4125) << " Data CmdRght, SpdFull, 35\r\n\t"
                                          << "Right" << QPointF(5845, 4125);
    QTest::newRow("after resting elsewhere on the map, forward 995 twips: 68.8")
        << QPoint(1500, 1500) << QPoint(6840, 3630) << " Data CmdFrwd, SpdFull, 69\r\n\t"
        << "Forward" << QPointF(6840, 3625);
    // The window system's own move to where the window was entered: a jump from outside.
    QTest::newRow("jumped onto the map, up 1000 twips: 69.1")
        << QPoint(5850, 2625) << QPoint(5850, 2625) << " Data CmdLeft, SpdFull, 69\r\n\t"
        << "Left" << QPointF(5845, 2625);
}

void MainWindowTest::moveThenPressCommitsTheGuideLine() {
    QFETCH(QPoint, rested);
    QFETCH(QPoint, pointer);
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(QPointF, end);
    main_window::MainWindow mainWindow;
    QWidget* map = qtWidget(mainWindow.fieldMap);
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    // Taken before the move, so that the later comparison would also show anything the move itself
    // had drawn.
    const QImage pristine = qtPersistentImage(mainWindow.fieldMap);
    if (rested.x() >= 0) enterAt(map, mapPixel(float(rested.x()), float(rested.y())));

    moveTo(map, mapPixel(float(pointer.x()), float(pointer.y())));
    // The move alone has already shifted the line's start from its design place to the marker's
    // centre; the press that follows commits the line as it stands.
    QCOMPARE(mainWindow.guideLine.x1(), 5845.0f);
    QCOMPARE(mainWindow.guideLine.y1(), 3625.0f);
    QCOMPARE(mainWindow.guideLine.x2(), float(end.x()));
    QCOMPARE(mainWindow.guideLine.y2(), float(end.y()));
    click(map, mapPixel(float(pointer.x()), float(pointer.y())));

    QCOMPARE(mainWindow.recordedText.text(), "RghtProg" + line.toStdString());
    QCOMPARE(caption(mainWindow.lastDriveLabel), word.toStdString());
    QCOMPARE(mainWindow.robotMarker.left(), float(end.x()) - 265);
    QCOMPARE(mainWindow.robotMarker.top(), float(end.y()) - 215);
    QCOMPARE(mainWindow.lastX(), float(end.x()));
    QCOMPARE(mainWindow.lastY(), float(end.y()));

    // The segment stands in the map's image, three pixels wide.
    const Drawn drawn{pristine, qtPersistentImage(mainWindow.fieldMap)};
    const QPointF a = QPointF(5845, 3625) / 15;
    const QPointF b = end / 15;
    const QPointF middle = (a + b) / 2;
    // Checks three pixels across the line at its middle, away from the ends. For the 725 twip row
    // the line lies at y = 3625 / 15 = 241.7, so the rows looked at are 240, 241 and 242; for a
    // vertical line the offset goes along x.
    for (const int across : {-1, 0, 1}) {
        const QPointF near = middle + (a.y() == b.y() ? QPointF(0, across) : QPointF(across, 0));
        const QPoint at(int(std::floor(near.x())), int(std::floor(near.y())));
        QVERIFY2(drawn.before.pixel(at) != drawn.after.pixel(at), "the segment is not in the image");
    }
}

void MainWindowTest::tapCommitsTheTappedPlace_data() {
    QTest::addColumn<bool>("enteredThere");
    QTest::addColumn<QPoint>("tapped");  // map twips, each row its own, which Qt then takes as the pointer's place
    QTest::newRow("after the pointer entered the window at the tapped place") << true << QPoint(1500, 2250);
    QTest::newRow("with the pointer not in the window") << false << QPoint(1500, 3000);
}

// A touch screen's tap is a press where no pointer was: Qt makes a move and a
// press of it, and the move counts, since the touch landed there.
void MainWindowTest::tapCommitsTheTappedPlace() {
    QFETCH(bool, enteredThere);
    QFETCH(QPoint, tapped);
    main_window::MainWindow mainWindow;
    QWidget* map = qtWidget(mainWindow.fieldMap);
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    const QPoint at = mapPixel(float(tapped.x()), float(tapped.y()));
    if (enteredThere) enterAt(map, at);
    // Static, so that both data rows use one registered touch device instead of adding another on
    // each run.
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    // The sequence that touchEvent returns sends its events when it is destroyed, at the end of
    // the statement, so the press has been delivered before the release is built.
    QTest::touchEvent(map, touchScreen).press(0, at, map);
    QTest::touchEvent(map, touchScreen).release(0, at, map);

    // From the start centre (5845, 3625), farther in x: to (1500, 3625), backward 4345 twips, 300.3 in two.
    QCOMPARE(mainWindow.guideLine.x2(), 1500.0f);
    QCOMPARE(mainWindow.guideLine.y2(), 3625.0f);
    QCOMPARE(mainWindow.recordedText.text(),
             std::string("RghtProg Data CmdBack, SpdFull, 150\r\n\t Data CmdBack, SpdFull, 150\r\n\t"));
    QCOMPARE(caption(mainWindow.lastDriveLabel), std::string("Backward"));
}

void MainWindowTest::guideLineAloneDrawsNothing() {
    main_window::MainWindow mainWindow;
    QWidget* map = qtWidget(mainWindow.fieldMap);
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    const QImage pristine = qtPersistentImage(mainWindow.fieldMap);
    moveTo(map, mapPixel(7500, 3600));
    moveTo(map, mapPixel(5850, 600));
    // Axis 0 is the vertical one: the second move is 3025 twips up and 5 across. It replaces the
    // axis that the first, mostly sideways move had set.
    QCOMPARE(mainWindow.lineAxis(), std::optional<int>(0));
    QCOMPARE(qtPersistentImage(mainWindow.fieldMap), pristine);
    // ...but the guide line is on the screen, above the map and beneath the marker.
    const QImage screen = map->grab().toImage();
    const QPoint onLine = mapPixel(5845, 2000);
    // The grabbed picture includes the map's border and the persistent image does not, so the same
    // spot lies 2 pixels less in each direction there.
    QVERIFY(screen.pixel(onLine) != pristine.pixel(onLine - QPoint(2, 2)));
}

void MainWindowTest::secondPressWithoutMoveRecordsNothing() {
    main_window::MainWindow mainWindow;
    QWidget* map = qtWidget(mainWindow.fieldMap);
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    // Farther up than across: the segment runs up from the centre, and the
    // marker centred on its end stays clear of the pointer.
    moveTo(map, mapPixel(6255, 2625));
    click(map, mapPixel(6255, 2625));
    const std::string recorded = "RghtProg Data CmdLeft, SpdFull, 69\r\n\t";  // 1000 twips: 69.1
    QCOMPARE(mainWindow.recordedText.text(), recorded);
    // The reference is the image after the first commit, so a segment drawn by the second press
    // would show as a difference.
    const QImage once = qtPersistentImage(mainWindow.fieldMap);

    click(map, mapPixel(6255, 2625));
    QCOMPARE(mainWindow.recordedText.text(), recorded);
    QCOMPARE(mainWindow.functionCount().countText(), std::string("1"));
    QCOMPARE(qtPersistentImage(mainWindow.fieldMap), once);
    QCOMPARE(caption(mainWindow.lastDriveLabel), std::string("Left"));
    QCOMPARE(mainWindow.robotMarker.left(), 5580.0f);
    QCOMPARE(mainWindow.robotMarker.top(), 2410.0f);
}

void MainWindowTest::onlyTheLeftButtonCommits_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void MainWindowTest::onlyTheLeftButtonCommits() {
    QFETCH(Qt::MouseButton, button);
    main_window::MainWindow mainWindow;
    QWidget* map = qtWidget(mainWindow.fieldMap);
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    const QImage pristine = qtPersistentImage(mainWindow.fieldMap);
    // The move sets a guide line that a left press would commit, so an unchanged state below is
    // due to the button and not to a lack of anything to commit.
    moveTo(map, mapPixel(1995, 3600));
    click(map, mapPixel(1995, 3600), button);
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg"));
    QCOMPARE(qtPersistentImage(mainWindow.fieldMap), pristine);
    QCOMPARE(mainWindow.robotMarker.left(), 5580.0f);
    QCOMPARE(mainWindow.lastX(), 5845.0f);
    QCOMPARE(caption(mainWindow.lastDriveLabel), std::string());
}

void MainWindowTest::pointerOverTheMarkerChangesNothing() {
    main_window::MainWindow mainWindow;
    QWidget* marker = qtWidget(mainWindow.robotMarker);
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    const QImage pristine = qtPersistentImage(mainWindow.fieldMap);
    moveTo(marker, {5, 5});
    moveTo(marker, {30, 20});
    // Qt passes a mouse event that a widget ignores on to its parent, which here is the map. The
    // marker must therefore keep these events to itself, or the click would commit the design
    // line.
    click(marker, {30, 20});
    QVERIFY(!mainWindow.lineAxis().has_value());
    QCOMPARE(mainWindow.guideLine.x2(), 7080.0f);
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProg"));
    QCOMPARE(qtPersistentImage(mainWindow.fieldMap), pristine);
    QCOMPARE(mainWindow.robotMarker.left(), 5580.0f);
}

void MainWindowTest::moveFromTheMarkerBackOntoTheMapSetsTheGuideLine() {
    main_window::MainWindow mainWindow;
    QWidget* map = qtWidget(mainWindow.fieldMap);
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    // The window appears under the pointer resting on the map; the pointer
    // goes over the marker and back to that very place.
    const QPoint resting = mapPixel(5850, 1500);
    enterAt(map, resting);
    moveTo(qtWidget(mainWindow.robotMarker), {10, 10});
    // Neither the arrival on the map nor the move over the marker has touched the design line yet.
    QCOMPARE(mainWindow.guideLine.x2(), 7080.0f);
    // This is the place where the pointer first rested, yet the move counts, because the pointer
    // has been elsewhere in between. A press without such a detour leaves the design line, as
    // pressBeforeAnyPointerMoveCommitsTheDesignLine shows.
    moveTo(map, resting);
    QCOMPARE(mainWindow.lineAxis(), std::optional<int>(0));
    QCOMPARE(mainWindow.guideLine.x2(), 5845.0f);
    QCOMPARE(mainWindow.guideLine.y2(), 1500.0f);

    click(map, resting);
    QCOMPARE(mainWindow.recordedText.text(),
             std::string("RghtProg Data CmdLeft, SpdFull, 147\r\n\t"));  // 2125 twips: 146.9
    QCOMPARE(mainWindow.robotMarker.left(), 5580.0f);
    QCOMPARE(mainWindow.robotMarker.top(), 1285.0f);
}

void MainWindowTest::dragHeldFromTheMapSteersOverTheMarkerAndOutside() {
    main_window::MainWindow mainWindow;
    QWidget* map = qtWidget(mainWindow.fieldMap);
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    moveTo(map, mapPixel(5835, 1995));
    // While a button is down, Qt keeps sending the pointer's moves to the widget that was pressed,
    // even over a child or outside its edges.
    press(map, mapPixel(5835, 1995), Qt::RightButton);  // commits nothing, but holds the map

    moveTo(map, qtWidget(mainWindow.robotMarker)->geometry().topLeft() + QPoint(33, 14));  // over the marker
    // Counted from the map's inner corner: pixel 405 is 6075 twips, 230 right of the centre. The
    // pointer is just 10 twips above the centre there, so the line is horizontal, axis 1.
    QCOMPARE(mainWindow.guideLine.x2(), float((374 + 33 - 2) * 15));
    QCOMPARE(mainWindow.lineAxis(), std::optional<int>(1));

    moveTo(map, {-40, mapPixel(0, 3615).y()});  // left of the map
    // Pixel -40 is 42 pixels left of the inner area, or -630 twips. The line's end is not held to
    // the map's edge, and neither is the committed position below.
    QCOMPARE(mainWindow.guideLine.x2(), -42.0f * 15);
    QCOMPARE(mainWindow.guideLine.y2(), 3625.0f);

    // A left press there still reaches the map and commits that end.
    press(map, {-40, mapPixel(0, 3615).y()}, Qt::LeftButton);
    // Both buttons are let go, so that no held button carries over into the next test.
    release(map, {-40, mapPixel(0, 3615).y()}, Qt::LeftButton);
    release(map, {-40, mapPixel(0, 3615).y()}, Qt::RightButton);
    // 5845 + 630 = 6475 twips backward: 447.6 units, two lines of 223.8.
    QCOMPARE(mainWindow.recordedText.text(),
             std::string("RghtProg Data CmdBack, SpdFull, 224\r\n\t Data CmdBack, SpdFull, 224\r\n\t"));
    QCOMPARE(mainWindow.lastX(), -630.0f);
}

void MainWindowTest::tabReachesTheRecordedTextAndTypingLandsInIt() {
    main_window::MainWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.window())));
    QWidget* map = qtWidget(mainWindow.fieldMap);
    // The focus starts on the map, and five steps lead to the recorded text. A control added to or
    // taken from the Tab order changes this number.
    for (int i = 0; i < 5; ++i) key(map, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), qtWidget(mainWindow.recordedText));
    // The map is named here, but the keys must arrive at the field that has the focus. A QLineEdit
    // reached by Tab normally selects its whole text, and typing would then replace it; the check
    // below requires the text to stay and the typing to be added at its end.
    type(map, "L1 x");
    QCOMPARE(mainWindow.recordedText.text(), std::string("RghtProgL1 x"));
    key(map, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), map);  // and round again
}

int main(int argc, char** argv) {
    // Must exist before any test runs, since Qt allows no widget without an application object.
    tk::Application app("main_window_test");
    main_window::setUpProgram(app);
    MainWindowTest test;
    // Returns the number of failed tests, so the process ends with zero only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
