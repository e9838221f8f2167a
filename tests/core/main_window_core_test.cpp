/*
 * Checks the main window's start state, its table of controls and the arm commands. The start
 * state puts the marker on its start position and derives the centre from the marker's size. An
 * arm command takes the recorded text and function count and returns both updated, along with the
 * new arm state, so the tests chain calls by passing one result into the next.
 */
#include "main_window/arm_commands.h"
#include "main_window/main_window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using main_window::ArmRow;

TEST(StartState, MarkerOnItsStartPositionCentredAt5845And3625) {
    const auto state = main_window::startState(main_window::startPosition, 530, 430);
    EXPECT_EQ(state.markerPosition, (main_window::Point{5580, 3410}));
    EXPECT_EQ(state.centre, (main_window::Point{5845, 3625}));
    EXPECT_EQ(state.recordedText, "RghtProg");
    EXPECT_EQ(state.armState, "Arms are closed");
    EXPECT_TRUE(state.persistentDrawing);
    EXPECT_EQ(state.penWidth, 3);
}

TEST(StartState, CentreFollowsTheMarkerSizeAsReported) {
    // The centre comes from the size passed in: 5580 + 525 / 2 = 5842.5 and 3410 + 435 / 2 =
    // 3627.5.
    EXPECT_EQ(main_window::startState(main_window::startPosition, 525, 435).centre,
              (main_window::Point{5842.5f, 3627.5f}));
}

TEST(MainWindowLayout, MapInnerAreaHoldsTheFieldMapAndTheRecordedTextIsOutOfSight) {
    // The map has to stay the first entry, since it is taken by index.
    const auto& map = main_window::mainWindowControls[0];
    const float border = 2 * 2 * 15;  // two pixels of sunken border on each side
    EXPECT_EQ(map.width - border, 621 * 15);
    EXPECT_EQ(map.height - border, 277 * 15);
    const auto recordedText =
        std::find_if(main_window::mainWindowControls.begin(), main_window::mainWindowControls.end(),
                     [](const auto& c) { return c.name == "recordedText"; });
    // An ASSERT, because the lines below dereference the iterator and must not run on end().
    ASSERT_NE(recordedText, main_window::mainWindowControls.end());
    // The control counts as shown and is hidden only by lying beyond the inner area.
    EXPECT_TRUE(recordedText->shown);
    EXPECT_GE(recordedText->left, main_window::mainWindowDesign.innerWidth);
    EXPECT_GE(recordedText->top, main_window::mainWindowDesign.innerHeight);
    // Tab order equals array order, so inserting or moving a control means renumbering those
    // behind it.
    for (std::size_t i = 0; i < main_window::mainWindowControls.size(); ++i)
        EXPECT_EQ(main_window::mainWindowControls[i].tabIndex, static_cast<int>(i));
}

TEST(ArmCommand, AppendsItsFixedLineAndCountsItAtOnce) {
    auto open = main_window::armCommand(ArmRow::Open, "RghtProg", {});
    EXPECT_EQ(open.text, "RghtProg Data CmdOpen, SpdFull, 1\r\n\t");
    EXPECT_TRUE(open.functionCount.isWhole());  // before the first tick
    EXPECT_EQ(open.functionCount.countText(), "1");
    EXPECT_EQ(open.armState, "Arms are open");

    auto again = main_window::armCommand(ArmRow::Open, open.text, open.functionCount);
    auto close = main_window::armCommand(ArmRow::Close, again.text, again.functionCount);
    EXPECT_EQ(close.text,
              "RghtProg Data CmdOpen, SpdFull, 1\r\n\t Data CmdOpen, SpdFull, 1\r\n\t"
              " Data CmdClos, SpdFull, 1\r\n\t");
    EXPECT_EQ(close.functionCount.countText(), "3");
    EXPECT_EQ(close.armState, "Arms are closed");
}

TEST(ArmCommand, KeepsADoubleCountDouble) {
    pbasic::FunctionCount afterTick;
    // A count that has received a double stays double, so the whole 1 added by the command gives 5
    // without changing the kind.
    afterTick.addToCount(4.0);
    const auto close = main_window::armCommand(ArmRow::Close, "typed", afterTick);
    EXPECT_TRUE(close.functionCount.isDouble());
    EXPECT_EQ(close.functionCount.countText(), "5");
    EXPECT_EQ(close.text, "typed Data CmdClos, SpdFull, 1\r\n\t");
}

}  // namespace
