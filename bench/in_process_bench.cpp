// Recording, text building, commits and pointer moves, timed in one process
// on Qt's offscreen platform. Each comparison is measured side by side,
// interleaved, and reported as a ratio beside its goal.

#include "bench_figures.h"
#include "main_window/main_window.h"
#include "main_window/program_setup.h"
#include "pbasic/pbasic_text.h"
#include "pbasic/recorded_program.h"
#include "toolkit/application.h"
#include "toolkit/testing/qt_access.h"
#include "toolkit/testing/test_support.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench::Clock;

// A varied stream of lines, as recording makes them.
struct LineSource {
    // Six tokens against 255 numbers: a token and number pair comes round again after 510 lines,
    // the least common multiple of the two cycles.
    static constexpr std::array tokens{pbasic::Token::CmdFrwd, pbasic::Token::CmdRght, pbasic::Token::CmdBack,
                                       pbasic::Token::CmdLeft, pbasic::Token::CmdOpen, pbasic::Token::CmdArmF};
    // Wraps through the array, so i = 7 gives CmdRght. The index must not be negative, since the
    // cast would turn it into a huge number.
    pbasic::Token token(int i) const { return tokens[static_cast<std::size_t>(i) % tokens.size()]; }
    // Runs from 0 to 254 and starts over (i = 300 gives "45"), so the lines differ in length by up
    // to two digits.
    std::string digits(int i) const { return std::to_string(i % 255); }
};

// The same index yields the same line, so the text for 10 lines is the beginning of the text for
// 10,000.
std::string recordedText(int lines) {
    const LineSource source;
    std::string text(pbasic::labelRight);
    for (int i = 0; i < lines; ++i) pbasic::appendDataLine(text, source.token(i), source.digits(i));
    return text;
}

// Milliseconds taken by the last `measured` of `total` appends.
template <typename Holder>
double lastAppendsMs(Holder& recordedText, int total, int measured) {
    const LineSource source;
    for (int i = 0; i < total - measured; ++i) pbasic::appendDataLine(recordedText, source.token(i), source.digits(i));
    const Clock::time_point from = Clock::now();
    for (int i = total - measured; i < total; ++i)
        pbasic::appendDataLine(recordedText, source.token(i), source.digits(i));
    return bench::millisecondsSince(from);
}

void appendingThroughTheTextBox() {
    bench::heading("a. 10,000 DATA lines appended: the last 1,000, text box against plain string");
    constexpr int total = 10'000;
    constexpr int measured = 1'000;
    constexpr int rounds = 7;
    std::vector<double> toolkit, plain;
    for (int round = 0; round < rounds; ++round) {
        // A new window for each round starts from its own text, and it is shown first, so the
        // appends are made to a visible text box.
        auto throughTextBox = [&] {
            main_window::MainWindow mainWindow;
            test_support::showAndWait(tk::qtWindow(mainWindow.window()));
            toolkit.push_back(lastAppendsMs(mainWindow.recordedText, total, measured));
            // Runs after the sample is taken: work that the appends left to the event loop is
            // handled here and is not part of the figure.
            QCoreApplication::processEvents();
        };
        auto onPlainString = [&] {
            pbasic::RecordedText recordedText;
            plain.push_back(lastAppendsMs(recordedText, total, measured));
        };
        // Swapping the order keeps either side from regularly profiting from, or paying for, what
        // the other left behind. Over seven rounds the text box goes first four times.
        if (round % 2 == 0) {
            throughTextBox();
            onPlainString();
        } else {
            onPlainString();
            throughTextBox();
        }
    }
    bench::figure("text box (MainWindow's recordedText), median", bench::median(toolkit), "ms");
    bench::figure("plain string, median", bench::median(plain), "ms");
    bench::ratio("text box / plain", bench::median(toolkit), bench::median(plain), 1.5);
}

// Milliseconds for one build of the three texts, from many builds in a row.
double pbasicTextMs(const std::string& recorded, const pbasic::FunctionCount& count, int builds) {
    // Gathers the size of each result, so that the builds have an effect the program goes on to
    // use.
    std::size_t sink = 0;
    const Clock::time_point from = Clock::now();
    for (int i = 0; i < builds; ++i) {
        const std::string right = pbasic::buildRightProgram(recorded, count);
        // The left program is derived from the finished right one, so the three steps have to run
        // in this order.
        const std::string left = pbasic::mirrorProgram(right);
        sink += pbasic::buildPbasicText(right, left, count).size();
    }
    const double ms = bench::millisecondsSince(from);
    if (sink == 0) std::abort();  // keeps the builds from being optimised away
    return ms / builds;
}

void buildingThePbasicText() {
    bench::heading("b. PBASIC text built for 100 and for 10,000 recorded lines");
    const std::string small = recordedText(100);
    const std::string large = recordedText(10'000);
    pbasic::FunctionCount smallCount, largeCount;
    smallCount.addToCount(std::int64_t{100});
    smallCount.addToCount(0.0);  // as after a tick: double precision
    largeCount.addToCount(std::int64_t{10'000});
    largeCount.addToCount(0.0);
    std::vector<double> smallMs, largeMs;
    // Both samples handle 400,000 recorded lines, as 4,000 builds of 100 or 40 builds of 10,000.
    // They are thus long enough to time, and the division by the number of builds makes them
    // comparable.
    for (int sample = 0; sample < 21; ++sample) {
        smallMs.push_back(pbasicTextMs(small, smallCount, 4000));
        largeMs.push_back(pbasicTextMs(large, largeCount, 40));
    }
    bench::figure("100 lines, median per build", bench::median(smallMs) * 1000, "us");
    bench::figure("10,000 lines, median per build", bench::median(largeMs) * 1000, "us");
    // Cost that grows in step with the lines gives a ratio near 100. The goal of 120 leaves a
    // fifth on top, while quadratic growth would land far above it.
    bench::ratio("10,000 / 100 lines (100 times the work)", bench::median(largeMs), bench::median(smallMs), 120);
}

// The map widget's pixel for map inner twips.
QPoint mapPixel(float x, float y) { return {2 + int(x / 15), 2 + int(y / 15)}; }

// Counts the paint events of one window's widgets.
class PaintCounter : public QObject {
public:
    // A filter on the application object sees events bound for any widget of the GUI thread, so
    // the QApplication must exist before a counter is made.
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count() const { return count_; }

    // Processes events until something of the window was painted again.
    bool waitForPaint(int before) const {
        // `before` must be read ahead of the action that causes the paint; a paint during the
        // action itself then ends the loop at once. The filter raises count_ from inside the event
        // processing below. The limit is 1,000 rounds, not a time, so a paint that does not come
        // gives false instead of hanging.
        for (int round = 0; round < 1000 && count_ == before; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        return count_ != before;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget check comes first because the cast is valid only for widgets. Comparing
        // window() includes the map and other children but leaves out separate windows such as
        // dialogs.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            ++count_;
        // Passes the event on, so counting does not suppress the painting.
        return false;
    }

private:
    QWidget* window_;
    int count_ = 0;
};

void committingWithManyLinesRecorded() {
    bench::heading("e. A commit on the map with 10,000 lines recorded, against one with 10");
    main_window::MainWindow mainWindow;
    QWidget* window = tk::qtWindow(mainWindow.window());
    QWidget* map = tk::qtWidget(mainWindow.fieldMap);
    test_support::showAndWait(window);
    // Waiting here keeps the making of the dialog out of the timed commits.
    if (!QTest::qWaitFor([&] { return mainWindow.armDialog.exists(); })) std::abort();  // made by the first tick
    const PaintCounter paints(window);
    const std::array<std::string, 2> recorded{recordedText(10), recordedText(10'000)};
    // From the start centre (5845, 3625) a move of 1500 twips back and forth:
    // one line each, and the pointer never rests on the marker it moved.
    const std::array<QPoint, 2> ends{mapPixel(4345, 3615), mapPixel(5845, 3615)};
    std::array<std::vector<double>, 2> ms;
    int recordedNothing = 0;
    for (int sample = 0; sample < 400; ++sample) {
        // 10, 10,000, 10,000, 10, ...: each size as often forward as back.
        const std::size_t which = sample % 4 == 1 || sample % 4 == 2 ? 1 : 0;
        // The ends are pixels (291, 243) and (391, 243). Over four samples the sizes run 0, 1, 1,
        // 0 and the ends 0, 1, 0, 1, so each size meets each end once.
        const QPoint end = ends[static_cast<std::size_t>(sample % 2)];
        // Resets the text for each sample; otherwise the lines of earlier commits would pile up
        // and the small case would grow.
        mainWindow.recordedText.setText(recorded[which]);
        test_support::moveTo(map, end);
        // Handles the repainting caused by the new text and the pointer move before the count is
        // read, so that it is not taken for the commit's own paint.
        QCoreApplication::processEvents();
        const int before = paints.count();
        const Clock::time_point from = Clock::now();
        test_support::press(map, end);
        test_support::release(map, end);
        paints.waitForPaint(before);
        ms[which].push_back(bench::millisecondsSince(from));
        // A commit that records makes the text longer. One that does not is counted here, yet its
        // time stays in the median, so this count tells how far the figures can be relied on.
        if (mainWindow.recordedText.text().size() <= recorded[which].size()) ++recordedNothing;
    }
    bench::figure("10 lines, median commit (press to painted)", bench::median(ms[0]), "ms");
    bench::figure("10,000 lines, median commit", bench::median(ms[1]), "ms");
    bench::count("commits that recorded nothing", recordedNothing);
    bench::ratio("10,000 / 10 lines", bench::median(ms[1]), bench::median(ms[0]), 2);
}

void pointerMovesOverTheMap() {
    bench::heading("f. 10,000 pointer moves over the map, each processed and painted");
    main_window::MainWindow mainWindow;
    QWidget* window = tk::qtWindow(mainWindow.window());
    QWidget* map = tk::qtWidget(mainWindow.fieldMap);
    test_support::showAndWait(window);
    if (!QTest::qWaitFor([&] { return mainWindow.armDialog.exists(); })) std::abort();
    const PaintCounter paints(window);
    // Anywhere on the map left of and above the marker, never twice in a row.
    std::minstd_rand random(20261);
    // Both bounds are inclusive. The marker's centre lies at pixel (391, 243), beyond both ranges.
    std::uniform_int_distribution<int> across(10, 360);
    std::uniform_int_distribution<int> down(10, 220);
    std::vector<double> ms;
    int unpainted = 0;
    QPoint last;
    for (int move = 0; move < 10'000; ++move) {
        QPoint at(across(random), down(random));
        // A repeated position would be no move and might paint nothing, so it is shifted one pixel
        // to the right, to 361 at most.
        if (at == last) at.rx() += 1;
        last = at;
        const int before = paints.count();
        const Clock::time_point from = Clock::now();
        test_support::moveTo(map, at);
        if (!paints.waitForPaint(before)) ++unpainted;
        ms.push_back(bench::millisecondsSince(from));
    }
    bench::figure("median per move", bench::median(ms), "ms");
    bench::figure("99th percentile", bench::percentile(ms, 0.99), "ms");
    bench::figure("worst", bench::worst(ms), "ms");
    // Exactly 16 ms is not counted, in agreement with the `<= 16` test of the goal below, which a
    // single slow move out of 10,000 is enough to miss.
    bench::count("moves over 16 ms", std::count_if(ms.begin(), ms.end(), [](double m) { return m > 16; }));
    bench::count("moves that painted nothing", unpainted);
    std::printf("    %-44s %12s   goal every move within 16 ms: %s\n", "worst against 16 ms", "",
                bench::worst(ms) <= 16 ? "met" : "MISSED");
}

}  // namespace

// With no argument every benchmark runs; otherwise those named by their letters.
int main(int argc, char** argv) {
    // The order here is the order of running, whatever the order of the arguments: "f a" runs a,
    // then f. A letter not in the table selects nothing.
    const std::vector<std::pair<std::string, void (*)()>> benchmarks{
        {"a", appendingThroughTheTextBox},
        {"b", buildingThePbasicText},
        {"e", committingWithManyLinesRecorded},
        {"f", pointerMovesOverTheMap},
    };
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    // Has to precede the application object, because Qt picks its platform plugin when that is
    // constructed. A value already in the environment is kept, which allows a run on a real
    // display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tk::Application app("wayloom_bench");
    main_window::setUpProgram(app);
    for (const auto& [name, run] : benchmarks)
        if (chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end()) run();
    return 0;
}
