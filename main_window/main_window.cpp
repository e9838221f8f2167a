/*
 * Connects the main window's controls to the functions that compute moves, arm commands and
 * program text. The handlers read the controls, pass plain values to those functions and write the
 * results back, so the controls themselves hold much of the state. Steering sets the guide line
 * and the stored centre, and committing uses both, then moves the marker to the line's end.
 * Recorded text and functionCount_ grow together until writePbasic combines them.
 */
#include "main_window/main_window.h"

#include "main_window/guide_line.h"
#include "main_window/move_commit.h"
#include "pbasic/pbasic_text.h"

namespace main_window {

MainWindow::MainWindow() {
    // The map needs its picture before startUp runs, since startUp keeps a copy of it for
    // startNew.
    fieldMap.setPicture(tk::Picture::builtIn("field_map.bmp"));
    robotMarker.setPicture(tk::Picture::builtIn("robot_marker.bmp"));
    buildMenu();

    window_.setOnUnload(tk::endProgram);
    fieldMap.setOnMouseMove([this](const tk::MouseEvent& e) { steerGuideLine(e); });
    fieldMap.setOnMouseDown([this](const tk::MouseEvent& e) { commitGuideLine(e); });
    openArmsButton.setOnClick([this] { recordArmCommand(ArmRow::Open); });
    closeArmsButton.setOnClick([this] { recordArmCommand(ArmRow::Close); });
    moveArmsButton.setOnClick([this] { showArmDialog(); });
    armCountTimer.setOnTimer([this] { countArmMoves(); });
    startUp();
}

void MainWindow::buildMenu() {
    auto& bar = window_.menuBar();
    auto& file = bar.addMenu("File");
    file.addItem("New", [this] { startNew(); });
    file.addSeparator();
    file.addItem("Close", tk::endProgram);
    bar.addCommand("to PBASIC", [this] { writePbasic(); });
}

void MainWindow::startUp() {
    const StartState start = startState(startPosition, robotMarker.width(), robotMarker.height());
    pristineMap_ = fieldMap.picture();
    armStateLabel.setCaption(start.armState);
    fieldMap.setPersistentDrawing(start.persistentDrawing);
    fieldMap.setPenWidth(start.penWidth);
    // The text begins with the right-side label, and recorded lines are appended behind it.
    recordedText.setText(std::string(start.recordedText));
    robotMarker.setLeft(start.markerPosition.x);
    robotMarker.setTop(start.markerPosition.y);
    lastX_ = start.centre.x;
    lastY_ = start.centre.y;
}

void MainWindow::steerGuideLine(const tk::MouseEvent& event) {
    // Start point and stored centre both come from the marker's present position, so the line
    // follows wherever a commit or startNew has put the marker.
    const MarkerBox marker{robotMarker.left(), robotMarker.top(), robotMarker.width(), robotMarker.height()};
    const GuideLine guide = snapGuideLine(event.x, event.y, marker);
    lastX_ = guide.centre.x;
    lastY_ = guide.centre.y;
    lineAxis_ = guide.lineAxis;
    guideLine.setX1(guide.line.start.x);
    guideLine.setY1(guide.line.start.y);
    guideLine.setX2(guide.line.end.x);
    guideLine.setY2(guide.line.end.y);
}

void MainWindow::commitGuideLine(const tk::MouseEvent& event) {
    if (event.button != tk::leftButton) return;
    // Position and axis come from the guide line, not from the click, so what is recorded is the
    // line the user saw.
    const Segment line{{guideLine.x1(), guideLine.y1()}, {guideLine.x2(), guideLine.y2()}};
    // With a map width of 9375, a drive 4000 to the left gives 4000 * 648 / 9375 = 276.48. That is
    // at least 255 and below 512, so it becomes one Backward block of two lines with 138 each.
    const MoveCommit commit =
        commitMove(line, {lastX_, lastY_}, fieldMap.width(), robotMarker.width(), robotMarker.height());
    fieldMap.drawLine(commit.segment.start.x, commit.segment.start.y, commit.segment.end.x, commit.segment.end.y);
    robotMarker.setLeft(commit.markerLeft);
    robotMarker.setTop(commit.markerTop);
    for (const DriveBlock& block : commit.blocks) {
        for (int i = 0; i < block.lineCount; ++i) pbasic::appendDataLine(recordedText, block.token, block.digits);
        functionCount_.addToCount(std::int64_t{block.lineCount});
        lastDriveLabel.setCaption(block.word);
    }
    // The next drive is measured from here, even if another click comes before the pointer moves.
    lastX_ = commit.centre.x;
    lastY_ = commit.centre.y;
}

void MainWindow::recordArmCommand(ArmRow row) {
    // The count is passed by value and comes back changed, so it has to be stored along with the
    // text.
    ArmCommand command = armCommand(row, recordedText.text(), functionCount_);
    recordedText.setText(std::move(command.text));
    functionCount_ = command.functionCount;
    armStateLabel.setCaption(command.armState);
}

void MainWindow::showArmDialog() { armDialog.get().window().show(); }

void MainWindow::startNew() {
    // Replacing the picture is what removes the drawn drives, as they were drawn into the map's
    // own image.
    fieldMap.setPicture(pristineMap_);
    recordedText.setText(std::string(pbasic::labelRight));
    robotMarker.setLeft(startPosition.x);
    robotMarker.setTop(startPosition.y);
    functionCount_.setZero();
    codeWindow.get().codeText.setText({});
}

void MainWindow::writePbasic() {
    code_window::CodeWindow& code = codeWindow.get();
    code.window().show();
    code.codeText.setText(pbasic::buildRightProgram(recordedText.text(), functionCount_));
    // Must run while the box holds the right program alone; after the next step it would mirror
    // the framed text with both programs in it.
    mirrorBuffer_ = pbasic::mirrorProgram(code.codeText.text());
    code.codeText.setText(pbasic::buildPbasicText(code.codeText.text(), mirrorBuffer_, functionCount_));
}

// Folds the arm dialog's pending count into the function count.
void MainWindow::countArmMoves() {
    arm_dialog::ArmDialog& dialog = armDialog.get();
    const arm_dialog::Fold fold = arm_dialog::foldPendingCount(dialog.pendingCount.text());
    functionCount_.addToCount(fold.amount);
    // The box takes the text the fold returns, in the same step that adds the amount to the count.
    dialog.pendingCount.setText(fold.pendingCount);
}

}  // namespace main_window
