/*
 * Lets the user steer a marker over a map and records the committed drives and arm commands as
 * program text. Pointer moves snap Line1 to one axis, a left click commits that line, and the two
 * arm buttons append a line of their own. These recording steps change the text and functionCount_
 * together, because the generated program states the count next to the lines. A timer adds what
 * the arm dialog has pending, and Command1_Click turns text and count into the finished program.
 */
#include "form1.h"

#include "main_window/arm_commands.h"
#include "main_window/guide_line.h"
#include "main_window/move_commit.h"
#include "pbasic/pbasic_text.h"

#include <algorithm>
#include <functional>
#include <map>

namespace main_window {

Form1::Form1() {
    // Must come before Form1_Load, which copies this picture into Picture3 as the clean map that
    // New_Click puts back.
    Picture1.setPicture(tk::Picture::builtIn("field_map.bmp"));
    Picture2.setPicture(tk::Picture::builtIn("robot_marker.bmp"));
    buildMenu();

    Form1Window.setOnUnload([this] { Form1_Unload(); });
    Picture1.setOnMouseMove([this](const tk::MouseEvent& e) { Picture1_MouseMove(e); });
    Picture1.setOnMouseDown([this](const tk::MouseEvent& e) { Picture1_MouseDown(e); });
    Command4.setOnClick([this] { Command4_Click(); });
    Command5.setOnClick([this] { Command5_Click(); });
    Command6.setOnClick([this] { Command6_Click(); });
    Timer1.setOnTimer([this] { Timer1_Timer(); });
    Form1_Load();
}

void Form1::buildMenu() {
    // Keyed by the entry names in form1Menu. The lookups use at(), which throws std::out_of_range
    // when an entry that needs a handler has none here.
    const std::map<std::string_view, std::function<void()>> handlers{
        {"New", [this] { New_Click(); }},
        {"Close", [this] { Close_Click(); }},
        {"Command1", [this] { Command1_Click(); }},
    };
    auto& bar = Form1Window.menuBar();
    for (const auto& entry : form1Menu) {
        if (!entry.menu.empty()) continue;
        // A top-level entry becomes a drop-down when some entry names it as its menu; otherwise it
        // is a command on the bar itself.
        const bool dropDown = std::any_of(form1Menu.begin(), form1Menu.end(),
                                          [&](const auto& item) { return item.menu == entry.name; });
        if (!dropDown) {
            bar.addCommand(entry.name, entry.caption, handlers.at(entry.name));
            continue;
        }
        auto& menu = bar.addMenu(entry.name, entry.caption);
        for (const auto& item : form1Menu) {
            if (item.menu != entry.name) continue;
            // Separators skip the handler lookup, so they need no entry in the map above.
            if (item.caption == "-")
                menu.addSeparator(item.name);
            else
                menu.addItem(item.name, item.caption, handlers.at(item.name));
        }
    }
}

void Form1::Form1_Load() {
    const StartState start = startState(startPosition, Picture2.width(), Picture2.height());
    Picture3.setPicture(Picture1.picture());
    Label2.setCaption(start.armState);
    Picture1.setPersistentDrawing(start.persistentDrawing);
    Picture1.setPenWidth(start.penWidth);
    tx.setText(std::string(start.recordedText));
    Picture2.setLeft(start.markerPosition.x);
    Picture2.setTop(start.markerPosition.y);
    lastX_ = start.centre.x;
    lastY_ = start.centre.y;
}

void Form1::Form1_Unload() { tk::endProgram(); }

void Form1::Picture1_MouseMove(const tk::MouseEvent& event) {
    // The centre is worked out afresh from the marker at each move, so code that shifts the marker
    // need not correct the guide line as well.
    const MarkerBox marker{Picture2.left(), Picture2.top(), Picture2.width(), Picture2.height()};
    const GuideLine guide = snapGuideLine(event.x, event.y, marker);
    lastX_ = guide.centre.x;
    lastY_ = guide.centre.y;
    lineAxis_ = guide.lineAxis;
    Line1.setX1(guide.line.start.x);
    Line1.setY1(guide.line.start.y);
    Line1.setX2(guide.line.end.x);
    Line1.setY2(guide.line.end.y);
}

void Form1::Picture1_MouseDown(const tk::MouseEvent& event) {
    if (event.button != tk::leftButton) return;
    // The click's own position is not used: the segment is the line as the last pointer move left
    // it.
    const Segment guideLine{{Line1.x1(), Line1.y1()}, {Line1.x2(), Line1.y2()}};
    const MoveCommit commit =
        commitMove(guideLine, {lastX_, lastY_}, Picture1.width(), Picture2.width(), Picture2.height());
    Picture1.drawLine(commit.segment.start.x, commit.segment.start.y, commit.segment.end.x, commit.segment.end.y);
    Picture2.setLeft(commit.markerLeft);
    Picture2.setTop(commit.markerTop);
    for (const DriveBlock& block : commit.blocks) {
        // A long drive is split into equal lines and the count grows by the same number: a
        // parameter of 276.48 gives two lines of 138 and adds 2.
        for (int line = 0; line < block.lineCount; ++line) pbasic::appendDataLine(tx, block.token, block.digits);
        functionCount_.addToCount(std::int64_t{block.lineCount});
        Label4.setCaption(block.word);
    }
    // The end of this segment is the start of the next. A second click without a pointer move
    // finds no distance to the centre and records no drive lines.
    lastX_ = commit.centre.x;
    lastY_ = commit.centre.y;
}

void Form1::armCommandClick(ArmRow row) {
    // armCommand works on copies, so both results must be stored back; storing just one would
    // leave the count out of step with the lines.
    ArmCommand command = armCommand(row, tx.text(), functionCount_);
    tx.setText(std::move(command.text));
    functionCount_ = command.functionCount;
    Label2.setCaption(command.armState);
}

void Form1::Command4_Click() { armCommandClick(ArmRow::Open); }

void Form1::Command5_Click() { armCommandClick(ArmRow::Close); }

void Form1::Command6_Click() { armDialog.get().window().show(); }

void Form1::New_Click() {
    Picture1.setPicture(Picture3.picture());
    tx.setText(std::string(pbasic::labelRight));
    Picture2.setLeft(startPosition.x);
    Picture2.setTop(startPosition.y);
    functionCount_.setZero();
    codeWindow.get().Text1.setText({});
}

void Form1::Close_Click() { tk::endProgram(); }

// "to PBASIC"
void Form1::Command1_Click() {
    // Text1 doubles as working storage: it holds the right program, which is read back for
    // mirroring, until the full text replaces it. Each run starts from the recorded text, so
    // repeated clicks do not pile up output.
    code_window::Form3& code = codeWindow.get();
    code.window().show();
    code.Text1.setText(pbasic::buildRightProgram(tx.text(), functionCount_));
    tx1.setText(pbasic::mirrorProgram(code.Text1.text()));
    code.Text1.setText(pbasic::buildPbasicText(code.Text1.text(), tx1.text(), functionCount_));
}

// Folds the arm dialog's pending count into the function count.
void Form1::Timer1_Timer() {
    arm_dialog::Form4& dialog = armDialog.get();
    const arm_dialog::Fold fold = arm_dialog::foldPendingCount(dialog.Text2.text());
    functionCount_.addToCount(fold.amount);
    dialog.Text2.setText(fold.pendingCount);
}

}  // namespace main_window
