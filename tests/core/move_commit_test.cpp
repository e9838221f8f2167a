/*
 * Checks what commitMove records when a guide line is committed. It compares the line's end with
 * the last centre, scales the difference by 648 / map width, and yields a block for each axis that
 * changed, the horizontal one first. Long distances are split into several equal lines. The marker
 * is then centred on the line's end. Most cases sit in one table, and the separate tests cover a
 * line that starts elsewhere, tiny moves and the precision of the scale.
 */
#include "main_window/move_commit.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

using main_window::Point;
using main_window::Segment;
using pbasic::Token;

constexpr float layoutMapWidth = 9375;
constexpr float unitMapWidth = 648;  // one unit per twip, so the distance is the parameter

// A comparable copy of one recorded block: the same digits are written count times. The strings
// own their text, so the copy doesn't depend on the commit it came from.
struct Lines {
    Token token;
    std::string digits;
    int count;
    std::string word;
};

struct CommitCase {
    const char* name;
    float mapWidth;
    Point last;
    Point end;
    std::vector<Lines> lines;
};

std::vector<Lines> linesOf(const main_window::MoveCommit& commit) {
    std::vector<Lines> lines;
    for (const auto& b : commit.blocks) lines.push_back({b.token, b.digits, b.lineCount, std::string(b.word)});
    return lines;
}

// This and PrintTo must stay in the namespace of Lines, because the vector comparison and
// GoogleTest find them by argument-dependent lookup. Without PrintTo a failure would show raw
// bytes instead of the token and digits.
bool operator==(const Lines& a, const Lines& b) {
    return a.token == b.token && a.digits == b.digits && a.count == b.count && a.word == b.word;
}

void PrintTo(const Lines& l, std::ostream* os) {
    *os << pbasic::tokenName(l.token) << " " << l.count << "x" << l.digits << " " << l.word;
}

class MoveCommitTest : public testing::TestWithParam<CommitCase> {};

TEST_P(MoveCommitTest, RecordsThePiecesOfTheMove) {
    const auto& c = GetParam();
    // Line start and last centre coincide in these cases, so they can't show which of the two is
    // measured from; CommitsTheGuideLineNotWhereItStarts does.
    const auto commit = main_window::commitMove({c.last, c.end}, c.last, c.mapWidth, 530, 430);
    EXPECT_EQ(linesOf(commit), c.lines);
    EXPECT_EQ(commit.centre, c.end);
    EXPECT_EQ(commit.markerLeft, c.end.x - 265);
    EXPECT_EQ(commit.markerTop, c.end.y - 215);
}

// On the layout map 655 twips make 655 * 0.06912 = 45.27, recorded as 45. The axes split
// differently: a horizontal 254.7 stays one line of 255, while a vertical 254.7 becomes two of
// 127. Horizontal 512 goes into three lines of 171, yet vertical 900 stays at two of 450. Halves
// round to the even number, so 254.5 gives 254 and 514.5 / 3 = 171.5 gives 172.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveCommitTest,
    testing::ValuesIn(std::vector<CommitCase>{
        {"ForwardOnTheMap", layoutMapWidth, {5845, 3625}, {6500, 3625}, {{Token::CmdFrwd, "45", 1, "Forward"}}},
        {"Backward", layoutMapWidth, {5845, 3625}, {5190, 3625}, {{Token::CmdBack, "45", 1, "Backward"}}},
        {"DownIsRight", layoutMapWidth, {5845, 3625}, {5845, 4280}, {{Token::CmdRght, "45", 1, "Right"}}},
        {"UpIsLeft", layoutMapWidth, {5845, 3625}, {5845, 2970}, {{Token::CmdLeft, "45", 1, "Left"}}},
        {"SevenTwipsRoundToZero", layoutMapWidth, {5845, 3625}, {5852, 3625}, {{Token::CmdFrwd, "0", 1, "Forward"}}},
        {"EightTwipsRoundToOne", layoutMapWidth, {5845, 3625}, {5845, 3633}, {{Token::CmdRght, "1", 1, "Right"}}},
        {"AcrossTheWholeMap", layoutMapWidth, {0, 100}, {9300, 100}, {{Token::CmdFrwd, "214", 3, "Forward"}}},
        {"DownTheWholeMap", layoutMapWidth, {100, 0}, {100, 4140}, {{Token::CmdRght, "143", 2, "Right"}}},
        {"HorizontalHalfRoundsToEven", unitMapWidth, {0, 0}, {254.5f, 0}, {{Token::CmdFrwd, "254", 1, "Forward"}}},
        {"HorizontalJustBelow255", unitMapWidth, {0, 0}, {254.7f, 0}, {{Token::CmdFrwd, "255", 1, "Forward"}}},
        {"Horizontal255InTwo", unitMapWidth, {0, 0}, {255, 0}, {{Token::CmdFrwd, "128", 2, "Forward"}}},
        {"HorizontalTwoPiecesLoseTheRemainder",
         unitMapWidth,
         {0, 0},
         {300.8f, 0},
         {{Token::CmdFrwd, "150", 2, "Forward"}}},
        {"HorizontalLargestTwoPieces", unitMapWidth, {0, 0}, {511.5f, 0}, {{Token::CmdFrwd, "256", 2, "Forward"}}},
        {"Horizontal512InThree", unitMapWidth, {600, 0}, {88, 0}, {{Token::CmdBack, "171", 3, "Backward"}}},
        {"HorizontalThreePiecesRoundToEven",
         unitMapWidth,
         {0, 0},
         {514.5f, 0},
         {{Token::CmdFrwd, "172", 3, "Forward"}}},
        {"VerticalHalfRoundsToEven", unitMapWidth, {0, 0}, {0, 254.5f}, {{Token::CmdRght, "254", 1, "Right"}}},
        {"VerticalJustBelow255InTwo", unitMapWidth, {0, 300}, {0, 45.3f}, {{Token::CmdLeft, "127", 2, "Left"}}},
        {"VerticalNeverThreePieces", unitMapWidth, {0, 0}, {0, 900}, {{Token::CmdRght, "450", 2, "Right"}}},
        {"OutsideTheMapAbove255", unitMapWidth, {0, 0}, {-3000, 0}, {{Token::CmdBack, "1000", 3, "Backward"}}},
        {"NoLengthRecordsNothing", layoutMapWidth, {5845, 3625}, {5845, 3625}, {}},
    }),
    [](const auto& row) { return row.param.name; });

TEST(MoveCommit, PressBeforeAnyPointerMoveCommitsTheDesignLineInBothAxes) {
    // The design line ends at 7080, 3600. That is 1235 to the right, or 85.36 units, and 25 up, or
    // 1.73 units, so both axes record a line.
    const auto commit = main_window::commitMove(main_window::guideLineDesign, {5845, 3625}, layoutMapWidth, 530, 430);
    EXPECT_EQ(linesOf(commit),
              (std::vector<Lines>{{Token::CmdFrwd, "85", 1, "Forward"}, {Token::CmdLeft, "2", 1, "Left"}}));
    EXPECT_EQ(commit.markerLeft, 6815);
    EXPECT_EQ(commit.markerTop, 3385);
    EXPECT_EQ(commit.centre, (Point{7080, 3600}));
    EXPECT_EQ(commit.segment, main_window::guideLineDesign);
}

TEST(MoveCommit, CommitsTheGuideLineNotWhereItStarts) {
    // After "New" the guide line may start elsewhere than the stored centre.
    const Segment line{{100, 100}, {5845, 2000}};
    const auto commit = main_window::commitMove(line, {5845, 3625}, layoutMapWidth, 531, 431);
    // Only y differs from the stored centre: (2000 - 3625) * 0.06912 = -112.32. Measured from the
    // line's own start, x would have recorded a move too.
    EXPECT_EQ(linesOf(commit), (std::vector<Lines>{{Token::CmdLeft, "112", 1, "Left"}}));
    EXPECT_EQ(commit.segment, line);
    EXPECT_EQ(commit.markerLeft, 5845 - 265.5f);
    EXPECT_EQ(commit.markerTop, 2000 - 215.5f);
}

TEST(MoveCommit, TheSmallestDifferenceFires) {
    const float last = 5845;
    // The next float above 5845 is about 0.0005 away. A line is recorded whenever the coordinates
    // differ, even if the distance rounds to 0.
    const float next = std::nextafter(last, 10000.0f);
    const auto commit = main_window::commitMove({{last, 0}, {next, 0}}, {last, 0}, layoutMapWidth, 530, 430);
    EXPECT_EQ(linesOf(commit), (std::vector<Lines>{{Token::CmdFrwd, "0", 1, "Forward"}}));
}

TEST(MoveCommit, ScaleIsTakenInSinglePrecision) {
    // The float is widened to double for the comparison, and the nearest float to 0.06912 lies
    // just below it. A scale computed in double would fail here.
    EXPECT_LT(main_window::mapUnitsPerTwip(layoutMapWidth), 0.06912);  // 0.06912 in double
    EXPECT_GT(main_window::mapUnitsPerTwip(layoutMapWidth), 0.0691199);
}

}  // namespace
