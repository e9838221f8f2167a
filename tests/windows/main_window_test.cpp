#include "main_window/form1.h"
#include "form_support.h"
#include "toolkit/application.h"
#include "toolkit/qt_access.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QMenu>
#include <QTest>

#include <cmath>
#include <span>
#include <string>

using namespace form_support;

namespace {

std::string caption(const tk::Label& label) { return label.caption(); }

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
    void guideLineAloneDrawsNothing();
    void secondPressWithoutMoveRecordsNothing();
    void onlyTheLeftButtonCommits_data();
    void onlyTheLeftButtonCommits();
    void pointerOverTheMarkerChangesNothing();
    void moveFromTheMarkerBackOntoTheMapSetsTheGuideLine();
    void dragHeldFromTheMapSteersOverTheMarkerAndOutside();
    void tabReachesTheRecordedTextAndTypingLandsInIt();
};

void MainWindowTest::startStateBeforeAnyEvent() {
    main_window::Form1 form;
    const auto start = main_window::startState(main_window::startPosition, 530, 430);
    QCOMPARE(form.tx.text(), std::string(start.recordedText));
    QCOMPARE(caption(form.Label2), std::string(start.armState));
    QCOMPARE(caption(form.Label4), std::string(start.lastDrive));
    QCOMPARE(form.Picture2.left(), 5580.0f);
    QCOMPARE(form.Picture2.top(), 3410.0f);
    QCOMPARE(form.Picture2.width(), 530.0f);
    QCOMPARE(form.Picture2.height(), 430.0f);
    QCOMPARE(form.lastX(), 5845.0f);
    QCOMPARE(form.lastY(), 3625.0f);
    QVERIFY(!form.lineAxis().has_value());
    QVERIFY(form.functionCount().isEmpty());
    QCOMPARE(form.functionCount().countText(), std::string());
    QCOMPARE(form.Line1.x1(), 5880.0f);
    QCOMPARE(form.Line1.y1(), 3600.0f);
    QCOMPARE(form.Line1.x2(), 7080.0f);
    QCOMPARE(form.Line1.y2(), 3600.0f);
    QVERIFY(form.Picture1.persistentDrawing());
    QCOMPARE(form.Picture1.penWidth(), 3);
    QCOMPARE(form.Picture3.picture().bitmap(), form.Picture1.picture().bitmap());
    QCOMPARE(form.Picture1.picture().pixelWidth(), 621);
    QCOMPARE(form.Picture1.picture().pixelHeight(), 277);
    QVERIFY(!form.codeWindow.exists());
    QVERIFY(!form.armDialog.exists());

    QTRY_VERIFY(!form.functionCount().isEmpty());  // the first tick
    QVERIFY(form.functionCount().isDouble());
    QCOMPARE(form.functionCount().countText(), std::string("0"));
    QVERIFY(form.armDialog.exists());
    QVERIFY(!form.armDialog.get().window().isVisible());
}

void MainWindowTest::windowAndControlsStandAtTheirPlaces() {
    main_window::Form1 form;
    QWidget* window = qtWindow(form.window());
    QVERIFY(showAndWait(window));
    QCOMPARE(window->windowTitle(), QString("Wayloom"));
    QCOMPARE(window->minimumSize(), window->maximumSize());  // a fixed border
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!window->windowIcon().isNull());

    QWidget* inner = qtWidget(form.Picture1)->parentWidget();
    QCOMPARE(inner->size(), QSize(640, 349));
    QCOMPARE(inner->geometry().bottom(), window->height() - 1);  // below the menu bar
    QCOMPARE(qtWidget(form.Picture1)->geometry(), QRect(8, 8, 625, 281));
    QCOMPARE(qtWidget(form.Picture2)->geometry(), QRect(2 + 372, 2 + 227, 35, 29));
    QCOMPARE(qtWidget(form.Command6)->geometry(), QRect(8, 304, 89, 41));
    QVERIFY(qtWidget(form.tx)->isVisible());
    QVERIFY(!inner->rect().intersects(qtWidget(form.tx)->geometry()));
    QVERIFY(qtWidget(form.tx1)->isHidden());
    QVERIFY(qtWidget(form.Picture3)->isHidden());
    QCOMPARE(QApplication::focusWidget(), qtWidget(form.Picture1));

    // The marker shows the map's lower-right outline exactly where it stands.
    const QImage map = qtPersistentImage(form.Picture1);
    QCOMPARE(qtPersistentImage(form.Picture2), map.copy(372, 227, 35, 29));
}

// Each row of a layout table becomes a widget of its kind, at its place in
// its container's inner area, shown or hidden.
void checkBuiltFromRows(QWidget* window, std::span<const tk::ControlRow> rows) {
    for (const tk::ControlRow& row : rows) {
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        QWidget* widget = window->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        const int border = widget->parentWidget()->objectName() == "Picture1" ? 2 : 0;
        const QRect place(border + qRound(row.left / 15), border + qRound(row.top / 15), qRound(row.width / 15),
                          qRound(row.height / 15));
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(widget->isHidden(), !row.shown);
        const bool kindMatches = [&] {
            switch (row.kind) {
            case tk::ControlKind::PushButton: return qobject_cast<QPushButton*>(widget) != nullptr;
            case tk::ControlKind::Label: return qobject_cast<QLabel*>(widget) != nullptr;
            case tk::ControlKind::TextBox: return qobject_cast<QLineEdit*>(widget) != nullptr;
            case tk::ControlKind::ComboBox: return qobject_cast<QComboBox*>(widget) != nullptr;
            case tk::ControlKind::HScrollBar: return qobject_cast<QScrollBar*>(widget) != nullptr;
            case tk::ControlKind::PictureArea: return widget->metaObject() == &QWidget::staticMetaObject;
            }
            return false;
        }();
        QVERIFY2(kindMatches, qPrintable(name));
        const QString container = QString::fromUtf8(row.container.data(), qsizetype(row.container.size()));
        const QString parent = widget->parentWidget()->objectName();  // a window's inner area, or a picture area
        QVERIFY2(parent == container || parent == container + "Inner", qPrintable(name));
    }
}

void MainWindowTest::everyControlOfTheLayoutsIsBuiltFromItsRow() {
    main_window::Form1 form;
    checkBuiltFromRows(qtWindow(form.window()), main_window::form1Controls);
    checkBuiltFromRows(qtWindow(form.armDialog.get().window()), arm_dialog::form4Controls);
}

void MainWindowTest::menuHoldsFileWithNewAndCloseAndTheCommand() {
    main_window::Form1 form;
    QMenuBar* bar = qtMenuBar(form.window());
    const QList<QAction*> top = bar->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QString("File"));
    QCOMPARE(top[1]->text(), QString("to PBASIC"));
    QVERIFY(top[1]->menu() == nullptr);
    const QList<QAction*> file = top[0]->menu()->actions();
    QCOMPARE(file.size(), 3);
    QCOMPARE(file[0]->text(), QString("New"));
    QVERIFY(file[1]->isSeparator());
    QCOMPARE(file[2]->text(), QString("Close"));
    for (const QAction* action : top + file) {
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->text().contains('&'));
    }
}

void MainWindowTest::pressBeforeAnyPointerMoveCommitsTheDesignLine() {
    // The window appears under a pointer that rests on the map, and the
    // press there comes with no move before it.
    main_window::Form1 form;
    QVERIFY(showAndWait(qtWindow(form.window())));
    QWidget* map = qtWidget(form.Picture1);
    const QPoint resting = mapPixel(1500, 1500);
    enterAt(map, resting);
    MoveCounter qtMoves(map);
    press(map, resting);
    release(map, resting);
    QCOMPARE(qtMoves.moves, 1);  // the one Qt makes up from the press, which moves nothing

    QVERIFY(!form.lineAxis().has_value());
    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdFrwd, SpdFull, 85\r\n\t Data CmdLeft, SpdFull, 2\r\n\t"));
    QCOMPARE(form.functionCount().countText(), std::string("2"));
    QCOMPARE(caption(form.Label4), std::string("Left"));
    QCOMPARE(form.Picture2.left(), 6815.0f);
    QCOMPARE(form.Picture2.top(), 3385.0f);
    QCOMPARE(form.lastX(), 7080.0f);
    QCOMPARE(form.lastY(), 3600.0f);
}

void MainWindowTest::moveThenPressCommitsTheGuideLine_data() {
    QTest::addColumn<QPoint>("rested");   // where the pointer rested as the window appeared, map twips
    QTest::addColumn<QPoint>("pointer");  // map inner twips, on whole pixels
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QPointF>("end");
    const QPoint offTheWindow(-1, -1);
    // From the start centre (5845, 3625), 648 units across the map's 9375 twips.
    QTest::newRow("forward 725 twips: 50.1") << offTheWindow
        << QPoint(6570, 3615) << " Data CmdFrwd, SpdFull, 50\r\n\t" << "Forward" << QPointF(6570, 3625);
    QTest::newRow("backward 5845 twips: 404.0 in two") << offTheWindow
        << QPoint(0, 3630) << " Data CmdBack, SpdFull, 202\r\n\t Data CmdBack, SpdFull, 202\r\n\t" << "Backward"
        << QPointF(0, 3625);
    QTest::newRow("up 3610 twips: 249.5") << offTheWindow
        << QPoint(5850, 15) << " Data CmdLeft, SpdFull, 250\r\n\t" << "Left" << QPointF(5845, 15);
    QTest::newRow("down 500 twips: 34.6") << offTheWindow
        << QPoint(5835, 4125) << " Data CmdRght, SpdFull, 35\r\n\t" << "Right" << QPointF(5845, 4125);
    QTest::newRow("after resting elsewhere on the map, forward 995 twips: 68.8") << QPoint(1500, 1500)
        << QPoint(6840, 3630) << " Data CmdFrwd, SpdFull, 69\r\n\t" << "Forward" << QPointF(6840, 3625);
    // The window system's own move to where the window was entered: a jump from outside.
    QTest::newRow("jumped onto the map, up 1000 twips: 69.1") << QPoint(5850, 2625)
        << QPoint(5850, 2625) << " Data CmdLeft, SpdFull, 69\r\n\t" << "Left" << QPointF(5845, 2625);
}

void MainWindowTest::moveThenPressCommitsTheGuideLine() {
    QFETCH(QPoint, rested);
    QFETCH(QPoint, pointer);
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(QPointF, end);
    main_window::Form1 form;
    QWidget* map = qtWidget(form.Picture1);
    QVERIFY(showAndWait(qtWindow(form.window())));
    const QImage pristine = qtPersistentImage(form.Picture1);
    if (rested.x() >= 0) enterAt(map, mapPixel(float(rested.x()), float(rested.y())));

    moveTo(map, mapPixel(float(pointer.x()), float(pointer.y())));
    QCOMPARE(form.Line1.x1(), 5845.0f);
    QCOMPARE(form.Line1.y1(), 3625.0f);
    QCOMPARE(form.Line1.x2(), float(end.x()));
    QCOMPARE(form.Line1.y2(), float(end.y()));
    click(map, mapPixel(float(pointer.x()), float(pointer.y())));

    QCOMPARE(form.tx.text(), "RghtProg" + line.toStdString());
    QCOMPARE(caption(form.Label4), word.toStdString());
    QCOMPARE(form.Picture2.left(), float(end.x()) - 265);
    QCOMPARE(form.Picture2.top(), float(end.y()) - 215);
    QCOMPARE(form.lastX(), float(end.x()));
    QCOMPARE(form.lastY(), float(end.y()));

    // The segment stands in the map's image, three pixels wide.
    const Drawn drawn{pristine, qtPersistentImage(form.Picture1)};
    const QPointF a = QPointF(5845, 3625) / 15;
    const QPointF b = end / 15;
    const QPointF middle = (a + b) / 2;
    for (const int across : {-1, 0, 1}) {
        const QPointF near = middle + (a.y() == b.y() ? QPointF(0, across) : QPointF(across, 0));
        const QPoint at(int(std::floor(near.x())), int(std::floor(near.y())));
        QVERIFY2(drawn.before.pixel(at) != drawn.after.pixel(at), "the segment is not in the image");
    }
}

void MainWindowTest::guideLineAloneDrawsNothing() {
    main_window::Form1 form;
    QWidget* map = qtWidget(form.Picture1);
    QVERIFY(showAndWait(qtWindow(form.window())));
    const QImage pristine = qtPersistentImage(form.Picture1);
    moveTo(map, mapPixel(7500, 3600));
    moveTo(map, mapPixel(5850, 600));
    QCOMPARE(form.lineAxis(), std::optional<int>(0));
    QCOMPARE(qtPersistentImage(form.Picture1), pristine);
    QTest::qWait(20);
    // ...but the guide line is on the screen, above the map and beneath the marker.
    const QImage screen = map->grab().toImage();
    const QPoint onLine = mapPixel(5845, 2000);
    QVERIFY(screen.pixel(onLine) != pristine.pixel(onLine - QPoint(2, 2)));
}

void MainWindowTest::secondPressWithoutMoveRecordsNothing() {
    main_window::Form1 form;
    QWidget* map = qtWidget(form.Picture1);
    QVERIFY(showAndWait(qtWindow(form.window())));
    // Farther up than across: the segment runs up from the centre, and the
    // marker centred on its end stays clear of the pointer.
    moveTo(map, mapPixel(6255, 2625));
    click(map, mapPixel(6255, 2625));
    const std::string recorded = "RghtProg Data CmdLeft, SpdFull, 69\r\n\t";  // 1000 twips: 69.1
    QCOMPARE(form.tx.text(), recorded);
    const QImage once = qtPersistentImage(form.Picture1);

    click(map, mapPixel(6255, 2625));
    QCOMPARE(form.tx.text(), recorded);
    QCOMPARE(form.functionCount().countText(), std::string("1"));
    QCOMPARE(qtPersistentImage(form.Picture1), once);
    QCOMPARE(caption(form.Label4), std::string("Left"));
    QCOMPARE(form.Picture2.left(), 5580.0f);
    QCOMPARE(form.Picture2.top(), 2410.0f);
}

void MainWindowTest::onlyTheLeftButtonCommits_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void MainWindowTest::onlyTheLeftButtonCommits() {
    QFETCH(Qt::MouseButton, button);
    main_window::Form1 form;
    QWidget* map = qtWidget(form.Picture1);
    QVERIFY(showAndWait(qtWindow(form.window())));
    const QImage pristine = qtPersistentImage(form.Picture1);
    moveTo(map, mapPixel(1995, 3600));
    click(map, mapPixel(1995, 3600), button);
    QCOMPARE(form.tx.text(), std::string("RghtProg"));
    QCOMPARE(qtPersistentImage(form.Picture1), pristine);
    QCOMPARE(form.Picture2.left(), 5580.0f);
    QCOMPARE(form.lastX(), 5845.0f);
    QCOMPARE(caption(form.Label4), std::string());
}

void MainWindowTest::pointerOverTheMarkerChangesNothing() {
    main_window::Form1 form;
    QWidget* marker = qtWidget(form.Picture2);
    QVERIFY(showAndWait(qtWindow(form.window())));
    const QImage pristine = qtPersistentImage(form.Picture1);
    moveTo(marker, {5, 5});
    moveTo(marker, {30, 20});
    click(marker, {30, 20});
    QVERIFY(!form.lineAxis().has_value());
    QCOMPARE(form.Line1.x2(), 7080.0f);
    QCOMPARE(form.tx.text(), std::string("RghtProg"));
    QCOMPARE(qtPersistentImage(form.Picture1), pristine);
    QCOMPARE(form.Picture2.left(), 5580.0f);
}

void MainWindowTest::moveFromTheMarkerBackOntoTheMapSetsTheGuideLine() {
    main_window::Form1 form;
    QWidget* map = qtWidget(form.Picture1);
    QVERIFY(showAndWait(qtWindow(form.window())));
    // The window appears under the pointer resting on the map; the pointer
    // goes over the marker and back to that very place.
    const QPoint resting = mapPixel(5850, 1500);
    enterAt(map, resting);
    moveTo(qtWidget(form.Picture2), {10, 10});
    QCOMPARE(form.Line1.x2(), 7080.0f);
    moveTo(map, resting);
    QCOMPARE(form.lineAxis(), std::optional<int>(0));
    QCOMPARE(form.Line1.x2(), 5845.0f);
    QCOMPARE(form.Line1.y2(), 1500.0f);

    click(map, resting);
    QCOMPARE(form.tx.text(), std::string("RghtProg Data CmdLeft, SpdFull, 147\r\n\t"));  // 2125 twips: 146.9
    QCOMPARE(form.Picture2.left(), 5580.0f);
    QCOMPARE(form.Picture2.top(), 1285.0f);
}

void MainWindowTest::dragHeldFromTheMapSteersOverTheMarkerAndOutside() {
    main_window::Form1 form;
    QWidget* map = qtWidget(form.Picture1);
    QVERIFY(showAndWait(qtWindow(form.window())));
    moveTo(map, mapPixel(5835, 1995));
    press(map, mapPixel(5835, 1995), Qt::RightButton);  // commits nothing, but holds the map

    moveTo(map, qtWidget(form.Picture2)->geometry().topLeft() + QPoint(33, 14));  // over the marker
    QCOMPARE(form.Line1.x2(), float((374 + 33 - 2) * 15));
    QCOMPARE(form.lineAxis(), std::optional<int>(1));

    moveTo(map, {-40, mapPixel(0, 3615).y()});  // left of the map
    QCOMPARE(form.Line1.x2(), -42.0f * 15);
    QCOMPARE(form.Line1.y2(), 3625.0f);

    // A left press there still reaches the map and commits that end.
    press(map, {-40, mapPixel(0, 3615).y()}, Qt::LeftButton);
    release(map, {-40, mapPixel(0, 3615).y()}, Qt::LeftButton);
    release(map, {-40, mapPixel(0, 3615).y()}, Qt::RightButton);
    // 5845 + 630 = 6475 twips backward: 447.6 units, two lines of 223.8.
    QCOMPARE(form.tx.text(),
             std::string("RghtProg Data CmdBack, SpdFull, 224\r\n\t Data CmdBack, SpdFull, 224\r\n\t"));
    QCOMPARE(form.lastX(), -630.0f);
}

void MainWindowTest::tabReachesTheRecordedTextAndTypingLandsInIt() {
    main_window::Form1 form;
    QVERIFY(showAndWait(qtWindow(form.window())));
    QWidget* map = qtWidget(form.Picture1);
    for (int i = 0; i < 5; ++i) key(map, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), qtWidget(form.tx));
    type(map, "L1 x");
    QCOMPARE(form.tx.text(), std::string("RghtProgL1 x"));
    key(map, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), map);  // and round again
}

int main(int argc, char** argv) {
    tk::Application app("main_window_test");
    tk::setProgramIcon("wayloom.ico");
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
