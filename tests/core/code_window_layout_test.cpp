/*
 * Checks codeWindowLayout against a table of window sizes, with a button of 1455 by 375
 * throughout. A row holds the size passed in, the outer size to be set, if any, and where the
 * button and text box land. Exact float comparison works because the expected halves and quarters
 * have exact binary values.
 */
#include "code_window/code_window_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct LayoutCase {
    const char* name;
    float width;
    float height;
    // Height comes before width here, the reverse of the inputs above, and rows are filled by
    // position. Empty means that this dimension is left as it is.
    std::optional<float> setHeight;
    std::optional<float> setWidth;
    float buttonLeft;
    float buttonTop;
    float textWidth;
    float textHeight;
};

class CodeWindowLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(CodeWindowLayoutTest, KeepsTheMinimumAndFitsTheControls) {
    const auto& c = GetParam();
    // A dimension below the minimum is raised before anything is placed: 800 by 700 is laid out as
    // 1000 by 900, so buttonLeft is (1000 - 1455) / 2 = -227.5.
    const auto layout = code_window::codeWindowLayout(c.width, c.height, 1455, 375);
    EXPECT_EQ(layout.outerHeight, c.setHeight);
    EXPECT_EQ(layout.outerWidth, c.setWidth);
    EXPECT_EQ(layout.buttonLeft, c.buttonLeft);
    EXPECT_EQ(layout.buttonTop, c.buttonTop);
    EXPECT_EQ(layout.textWidth, c.textWidth);
    EXPECT_EQ(layout.textHeight, c.textHeight);
    // The text box reaches down to the button.
    EXPECT_EQ(layout.textHeight, layout.buttonTop);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CodeWindowLayoutTest,
                         testing::ValuesIn(std::vector<LayoutCase>{
                             {"AtCreation", 9045, 6330, {}, {}, 3795, 5450, 8915, 5450},
                             {"ExactlyTheMinimumStays", 1000, 900, {}, {}, -227.5f, 20, 870, 20},
                             {"JustBelowTheMinimum", 999, 899, 900, 1000, -227.5f, 20, 870, 20},
                             {"HeightOnlyTooSmall", 5000, 100, 900, {}, 1772.5f, 20, 4870, 20},
                             {"WidthOnlyTooSmall", 10, 5000, {}, 1000, -227.5f, 4120, 870, 4120},
                             {"FarTooSmall", 800, 700, 900, 1000, -227.5f, 20, 870, 20},
                             {"Large", 12000, 8000, {}, {}, 5272.5f, 7120, 11870, 7120},
                             {"FractionsPassThrough", 1000.5f, 900.25f, {}, {}, -227.25f, 20.25f, 870.5f, 20.25f},
                         }),
                         [](const auto& row) { return row.param.name; });

}  // namespace
