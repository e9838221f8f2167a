/*
 * Checks how the guide line is derived from the marker box and the pointer. The marker's centre is
 * one end, and the other end follows the pointer along one axis while keeping the centre's
 * coordinate on the other. A table covers the choice of axis, and a last test moves the marker.
 */
#include "main_window/guide_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using main_window::MarkerBox;
using main_window::Point;
using main_window::Segment;

constexpr MarkerBox markerAtStart{5580, 3410, 530, 430};

TEST(MarkerCentre, HalvesWithoutTruncation) {
    EXPECT_EQ(main_window::markerCentre(markerAtStart), (Point{5845, 3625}));
    // Odd sizes show the halves are kept: 100 + 531 / 2 is 365.5, where integer division would
    // give 365.
    EXPECT_EQ(main_window::markerCentre({100, 0, 531, 431}), (Point{365.5f, 215.5f}));
}

struct PointerCase {
    const char* name;
    Point pointer;
    // 1 stands for a horizontal line and 0 for a vertical one. Equal distances give 0, as with the
    // pointer 100 away in both directions.
    int lineAxis;
    Point end;
};

class SnapGuideLineTest : public testing::TestWithParam<PointerCase> {};

TEST_P(SnapGuideLineTest, RunsFromTheCentreAlongTheFartherAxis) {
    const auto& c = GetParam();
    const auto guide = main_window::snapGuideLine(c.pointer.x, c.pointer.y, markerAtStart);
    EXPECT_EQ(guide.centre, (Point{5845, 3625}));
    EXPECT_EQ(guide.lineAxis, c.lineAxis);
    EXPECT_EQ(guide.line, (Segment{{5845, 3625}, c.end}));
}

INSTANTIATE_TEST_SUITE_P(Pointers, SnapGuideLineTest,
                         testing::ValuesIn(std::vector<PointerCase>{
                             {"FartherInX", {6500, 3700}, 1, {6500, 3625}},
                             {"FartherInY", {5900, 4000}, 0, {5845, 4000}},
                             {"TieRunsVertically", {5945, 3725}, 0, {5845, 3725}},
                             {"LeftwardsOnTheCentreRow", {5745, 3625}, 1, {5745, 3625}},
                             {"OnTheCentreHasNoLength", {5845, 3625}, 0, {5845, 3625}},
                             {"OutsideTheMapWhileHeld", {-300, 3600}, 1, {-300, 3625}},
                             {"AboveAndBelowTheMap", {5850, -4000}, 0, {5845, -4000}},
                             {"FractionalTwips", {5845.5f, 3625.25f}, 1, {5845.5f, 3625}},
                         }),
                         [](const auto& row) { return row.param.name; });

TEST(SnapGuideLine, StartsFromWhereverTheMarkerNowStands) {
    // The centre is now 6235 + 265 = 6500, and the pointer at 0, 0 is 6500 away in x but 3625 in
    // y, so the line runs horizontally.
    const auto guide = main_window::snapGuideLine(0, 0, {6235, 3410, 530, 430});
    EXPECT_EQ(guide.line.start, (Point{6500, 3625}));
    EXPECT_EQ(guide.line.end, (Point{0, 3625}));
}

}  // namespace
