#include "toolkit/testing/test_support.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/picture_area.h"
#include "toolkit/testing/qt_access.h"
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

namespace {

constexpr tk::WindowDesign testWindow{"testWindow", "Test", tk::BorderStyle::Sizable, 9000, 6000, false};
constexpr tk::ControlRow outerSpec{"Outer", 150, 150, 4560, 3060, "", true, 0};
constexpr tk::ControlRow innerSpec{"Inner", 1500, 1500, 600, 450, "", true, 1};
constexpr tk::ControlRow buttonSpec{"Button", 150, 4500, 1200, 450, "Press", true, 2};
constexpr tk::ControlRow hiddenSpec{"Hidden", 3000, 4500, 300, 300, "", false, 3};
constexpr tk::ControlRow offSpec{"OffScreen", 9500, 7000, 300, 300, "Prog", true, 4};
constexpr tk::ControlRow codeSpec{"Code", 4800, 150, 4000, 3000, "", true, 5};

// A small window of every kind of control the program uses.
struct TestWindow {
    tk::Window w{testWindow};
    tk::PictureArea outer{w, outerSpec, tk::Border::Sunken};
    tk::PictureArea inner{outer, innerSpec, tk::Border::None};
    tk::LineShape line{outer, 300, 300, 3000, 300, 3};
    tk::PushButton button{w, buttonSpec};
    tk::TextBox hidden{w, hiddenSpec};
    tk::TextBox offScreen{w, offSpec};
    tk::TextBox code{w, codeSpec, {.multiLine = true, .scrollBars = true, .fontFamily = "Courier", .fontPoints = 9.75f}};
    std::vector<tk::MouseEvent> outerMoves, outerPresses;
    int resizes = 0;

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

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void pointerOverAChildAreaDoesNotReachTheOuterArea();
    void dragFromTheOuterAreaKeepsReachingItOverTheChildAndOutside();
    void pointerPositionsAreTwipsOfTheInnerArea();
    void persistentLineSurvivesRepaintsAndGoesWithThePicture();
    void lineShapeIsPaintedButNeverPartOfTheImage();
    void placesAndSizesReadBackExactlyAsSet();
    void resizeStepRunsAfterEachChangeOfSize();
    void textBoxesKeepLongTextsExactly_data();
    void textBoxesKeepLongTextsExactly();
    void offScreenTextBoxIsReachedByTabAndTakesTyping();
    void multiLineBoxCopiesTheExactCharacters();
    void multiLineBoxEditsKeepTheLineBreaksOfTheText();
    void closedWindowIsCreatedAnewAtItsDesignValues();
    void builtInPicturesReadAsQtsOwnReadersReadThem_data();
    void builtInPicturesReadAsQtsOwnReadersReadThem();
    void timerTicksOnTheGuiThread();
    void endingTheProgramHidesEveryWindowAndStopsTimers();
};

void ToolkitTest::pointerOverAChildAreaDoesNotReachTheOuterArea() {
    TestWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    QWidget* inner = qtWidget(mainWindow.inner);
    moveTo(inner, {5, 5});
    moveTo(inner, {10, 12});
    click(inner, {10, 12});
    press(inner, {3, 3}, Qt::RightButton);
    release(inner, {3, 3}, Qt::RightButton);
    QCOMPARE(mainWindow.outerMoves.size(), 0u);
    QCOMPARE(mainWindow.outerPresses.size(), 0u);

    moveTo(qtWidget(mainWindow.outer), outerPixel(600, 600));
    QCOMPARE(mainWindow.outerMoves.size(), 1u);
}

void ToolkitTest::dragFromTheOuterAreaKeepsReachingItOverTheChildAndOutside() {
    TestWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    QWidget* outer = qtWidget(mainWindow.outer);
    moveTo(outer, outerPixel(750, 600));  // Qt drops a move to where the pointer already is
    press(outer, outerPixel(750, 600));
    QCOMPARE(mainWindow.outerPresses.size(), 1u);
    QCOMPARE(mainWindow.outerPresses[0].button, int(tk::leftButton));

    const QPoint overInner = qtWidget(mainWindow.inner)->geometry().center();
    moveTo(outer, overInner);
    moveTo(outer, {-20, outer->height() + 30});
    QCOMPARE(mainWindow.outerMoves.size(), 3u);
    QCOMPARE(mainWindow.outerMoves[1].button, int(tk::leftButton));
    QCOMPARE(mainWindow.outerMoves[1].x, float((overInner.x() - 2) * 15));
    QCOMPARE(mainWindow.outerMoves[2].x, float(-22 * 15));
    QCOMPARE(mainWindow.outerMoves[2].y, float((outer->height() + 28) * 15));
    release(outer, {-20, outer->height() + 30});

    moveTo(qtWidget(mainWindow.inner), {4, 4});  // the grab is over
    QCOMPARE(mainWindow.outerMoves.size(), 3u);
}

void ToolkitTest::pointerPositionsAreTwipsOfTheInnerArea() {
    TestWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    QWidget* outer = qtWidget(mainWindow.outer);
    moveTo(outer, {2, 2});
    press(outer, {102, 52}, Qt::MiddleButton);
    release(outer, {102, 52}, Qt::MiddleButton);
    QCOMPARE(mainWindow.outerMoves.at(0).x, 0.0f);
    QCOMPARE(mainWindow.outerMoves.at(0).y, 0.0f);
    QCOMPARE(mainWindow.outerMoves.at(0).button, 0);
    QCOMPARE(mainWindow.outerPresses.at(0).x, 1500.0f);
    QCOMPARE(mainWindow.outerPresses.at(0).y, 750.0f);
    QCOMPARE(mainWindow.outerPresses.at(0).button, int(tk::middleButton));
}

void ToolkitTest::persistentLineSurvivesRepaintsAndGoesWithThePicture() {
    TestWindow holderWindow;
    TestWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    const QImage pristine = qtPersistentImage(mainWindow.outer);
    holderWindow.outer.setPicture(mainWindow.outer.picture());

    mainWindow.outer.drawLine(300, 1500, 3000, 1500);  // nothing without persistent drawing
    QCOMPARE(qtPersistentImage(mainWindow.outer), pristine);

    mainWindow.outer.setPersistentDrawing(true);
    mainWindow.outer.setPenWidth(3);
    mainWindow.outer.drawLine(300, 1500, 3000, 1500);
    const QImage drawn = qtPersistentImage(mainWindow.outer);
    for (int x = 30; x <= 190; x += 20)
        for (int dy : {-1, 0, 1}) QVERIFY(drawn.pixel(x, 100 + dy) != pristine.pixel(x, 100 + dy));
    QCOMPARE(drawn.pixel(100, 103), pristine.pixel(100, 103));  // three pixels wide, no more

    qtWidget(mainWindow.outer)->repaint();
    QCOMPARE(qtPersistentImage(mainWindow.outer), drawn);
    QCOMPARE(qtWidget(mainWindow.outer)->grab().toImage().pixel(2 + 160, 2 + 100), drawn.pixel(160, 100));

    mainWindow.outer.setPicture(holderWindow.outer.picture());
    QCOMPARE(qtPersistentImage(mainWindow.outer), pristine);
    QVERIFY(mainWindow.outer.persistentDrawing());
    QCOMPARE(mainWindow.outer.penWidth(), 3);
}

void ToolkitTest::lineShapeIsPaintedButNeverPartOfTheImage() {
    TestWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    const QImage pristine = qtPersistentImage(mainWindow.outer);
    mainWindow.line.setX1(150);
    mainWindow.line.setY1(2400);
    mainWindow.line.setX2(3150);
    mainWindow.line.setY2(2400);
    QCOMPARE(qtPersistentImage(mainWindow.outer), pristine);
    QTest::qWait(20);
    const QImage shown = qtWidget(mainWindow.outer)->grab().toImage();
    QVERIFY(shown.pixel(2 + 100, 2 + 160) != pristine.pixel(100, 160));
    QCOMPARE(shown.pixel(2 + 100, 2 + 20), pristine.pixel(100, 20));  // its first place is painted over
}

void ToolkitTest::placesAndSizesReadBackExactlyAsSet() {
    TestWindow mainWindow;
    QCOMPARE(mainWindow.inner.width(), 600.0f);
    mainWindow.inner.setLeft(5580.5f);
    mainWindow.inner.setTop(3410.25f);
    QCOMPARE(mainWindow.inner.left(), 5580.5f);
    QCOMPARE(mainWindow.inner.top(), 3410.25f);
    QCOMPARE(qtWidget(mainWindow.inner)->pos(), QPoint(2 + 372, 2 + 227));
    mainWindow.line.setX2(7080.125f);
    QCOMPARE(mainWindow.line.x2(), 7080.125f);
    QCOMPARE(mainWindow.w.width(), 9000.0f + 120);
    mainWindow.w.setWidth(1000.5f);
    QCOMPARE(mainWindow.w.width(), 1000.5f);
    QCOMPARE(qtWindow(mainWindow.w)->width(), 59);  // (1000.5 - 120) / 15, rounded
}

void ToolkitTest::resizeStepRunsAfterEachChangeOfSize() {
    TestWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    mainWindow.resizes = 0;
    mainWindow.w.setHeight(900);
    QCOMPARE(mainWindow.resizes, 1);
    mainWindow.w.setHeight(900);
    QCOMPARE(mainWindow.resizes, 1);
    QTest::qWait(20);  // the platform's own resize event does not count again
    QCOMPARE(mainWindow.resizes, 1);

    // A step that corrects the size runs again inside itself.
    std::vector<float> seen;
    mainWindow.w.setOnResize([&] {
        seen.push_back(mainWindow.w.width());
        if (mainWindow.w.width() < 1000) mainWindow.w.setWidth(1000);
    });
    mainWindow.w.setWidth(800);
    QCOMPARE(seen, (std::vector<float>{800, 1000}));

    seen.clear();
    qtWindow(mainWindow.w)->resize(200, 100);  // as the user dragging the frame
    QCOMPARE(seen.front(), 200.0f * 15 + 120);
    QCOMPARE(mainWindow.w.height(), 100.0f * 15 + 510);
}

void ToolkitTest::textBoxesKeepLongTextsExactly_data() {
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("single-line") << false;
    QTest::newRow("multi-line") << true;
}

void ToolkitTest::textBoxesKeepLongTextsExactly() {
    QFETCH(bool, multiLine);
    TestWindow mainWindow;
    tk::TextBox& box = multiLine ? mainWindow.code : mainWindow.offScreen;
    std::string text;
    while (text.size() < 100000) text += " Data CmdFrwd, SpdFull, 45\r\n\t\r\r\n\n";
    box.setText(text);
    QCOMPARE(box.text(), text);
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    qtWidget(box)->setFocus();
    QTest::qWait(20);
    QCOMPARE(box.text(), text);
    if (!multiLine) QCOMPARE(static_cast<QLineEdit*>(qtWidget(box))->text().size(), qsizetype(text.size()));
}

void ToolkitTest::offScreenTextBoxIsReachedByTabAndTakesTyping() {
    TestWindow mainWindow;
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    qtWidget(mainWindow.button)->setFocus();
    mainWindow.offScreen.setText("RghtProg Data CmdOpen, SpdFull, 1\r\n\t");
    key(qtWidget(mainWindow.button), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), qtWidget(mainWindow.offScreen));  // the hidden box is skipped
    type(qtWidget(mainWindow.offScreen), "ab");
    QCOMPARE(mainWindow.offScreen.text(), std::string("RghtProg Data CmdOpen, SpdFull, 1\r\n\tab"));
    key(qtWidget(mainWindow.offScreen), Qt::Key_Backspace);
    QCOMPARE(mainWindow.offScreen.text(), std::string("RghtProg Data CmdOpen, SpdFull, 1\r\n\ta"));
}

void ToolkitTest::multiLineBoxCopiesTheExactCharacters() {
    TestWindow mainWindow;
    const std::string text = "'rule\r\n\r\nRghtProg Data CmdRght, SpdFull, 45\r\n\recordedText\ry\nz\r\n";
    mainWindow.code.setText(text);
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    QWidget* code = qtWidget(mainWindow.code);
    click(static_cast<QPlainTextEdit*>(code)->viewport(), {10, 10});
    key(code, Qt::Key_A, Qt::ControlModifier);
    key(code, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), text);
    QCOMPARE(mainWindow.code.text(), text);
}

void ToolkitTest::multiLineBoxEditsKeepTheLineBreaksOfTheText() {
    TestWindow mainWindow;
    mainWindow.code.setText("one\r\ntwo\recordedText\ry");
    QVERIFY(showAndWait(qtWindow(mainWindow.w)));
    QWidget* code = qtWidget(mainWindow.code);
    code->setFocus();
    key(code, Qt::Key_End, Qt::ControlModifier);
    key(code, Qt::Key_Return);
    type(code, "3");
    QCOMPARE(mainWindow.code.text(), std::string("one\r\ntwo\recordedText\ry\r\n3"));
    mainWindow.code.setText("fresh");
    QCOMPARE(mainWindow.code.text(), std::string("fresh"));
}

void ToolkitTest::closedWindowIsCreatedAnewAtItsDesignValues() {
    int created = 0;
    tk::WindowSlot<TestWindow> slot([&] {
        ++created;
        return std::make_unique<TestWindow>();
    });
    QVERIFY(!slot.exists());
    TestWindow& first = slot.get();
    QCOMPARE(&slot.get(), &first);
    first.offScreen.setText("typed");
    first.w.setWidth(5000);
    first.w.setLeft(30);
    QVERIFY(showAndWait(qtWindow(first.w)));
    QPointer<QWidget> firstWidget = qtWindow(first.w);

    QVERIFY(firstWidget->close());  // the close request a title bar sends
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
    QVERIFY(!decoded.isNull());
    QImage ours;
    if (file.endsWith(".ico")) {
        tk::setProgramIcon(file.toStdString());
        ours = QApplication::windowIcon().pixmap(decoded.size()).toImage();
    } else {
        ours = qtImage(tk::Picture::builtIn(file.toStdString()));
    }
    QCOMPARE(ours.convertToFormat(QImage::Format_ARGB32), decoded);
}

void ToolkitTest::timerTicksOnTheGuiThread() {
    TestWindow mainWindow;
    tk::Timer timer(mainWindow.w, 10);
    int ticks = 0;
    timer.setOnTimer([&] {
        QCOMPARE(QThread::currentThread(), qApp->thread());
        ++ticks;
    });
    QTRY_VERIFY(ticks >= 3);
    QCOMPARE(qtTimer(timer)->interval(), 10);
}

void ToolkitTest::endingTheProgramHidesEveryWindowAndStopsTimers() {
    TestWindow a;
    TestWindow b;
    tk::Timer timer(a.w, 10);
    QVERIFY(showAndWait(qtWindow(a.w)));
    QVERIFY(showAndWait(qtWindow(b.w)));
    tk::endProgram();
    QVERIFY(!a.w.isVisible());
    QVERIFY(!b.w.isVisible());
    QVERIFY(!qtTimer(timer)->isActive());
}

int main(int argc, char** argv) {
    tk::Application app("toolkit_test");
    ToolkitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_test.moc"
