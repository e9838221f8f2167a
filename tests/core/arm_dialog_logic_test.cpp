/*
 * Tests how the arm dialog turns text into recorded commands and counts. A direction text becomes
 * a token and a time becomes digits, which together form a DATA line; a pending count held as text
 * is read by its leading number, folded into a FunctionCount or raised by one. Reading must give
 * the same result in any locale.
 */
#include "arm_dialog/arm_dialog_logic.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using pbasic::Token;

// Backward is the result for everything but the exact word: a change of case, a blank at either
// end, a missing letter and empty text all give CmdArmB.
TEST(TimedArmLine, OnlyExactlyForwardMovesForward) {
    const std::vector<std::pair<std::string, Token>> cases{
        {"Forward", Token::CmdArmF},  {"Backward", Token::CmdArmB}, {"forward", Token::CmdArmB},
        {" Forward", Token::CmdArmB}, {"Forward ", Token::CmdArmB}, {"", Token::CmdArmB},
        {"FORWARD", Token::CmdArmB},  {"Sideways", Token::CmdArmB}, {"Forwar", Token::CmdArmB},
    };
    for (const auto& [direction, token] : cases) EXPECT_EQ(arm_dialog::timedArmToken(direction), token) << direction;
}

TEST(TimedArmLine, TimeIsPlainDigits) {
    EXPECT_EQ(arm_dialog::timeText(0), "0");
    EXPECT_EQ(arm_dialog::timeText(127), "127");
    EXPECT_EQ(arm_dialog::timeText(254), "254");
    std::string recordedText = "RghtProg";
    pbasic::appendDataLine(recordedText, arm_dialog::timedArmToken("Forward"), arm_dialog::timeText(127));
    EXPECT_EQ(recordedText, "RghtProg Data CmdArmF, SpdFull, 127\r\n\t");
}

struct ReadingCase {
    const char* name;
    std::string text;
    double value;
    // Index just past the last character used, counting dropped blanks: " 1 2" reads as 12 and
    // ends at 4. It is 0 when no number begins, even for text of blanks only.
    std::size_t end;
    const char* countAfterTick;  // what a fresh function count prints after one tick
};

class FoldTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(FoldTest, ReadsTheLeadingNumber) {
    const auto& c = GetParam();
    const auto number = arm_dialog::readLeadingNumber(c.text);
    EXPECT_EQ(number.value, c.value);
    EXPECT_EQ(number.end, c.end);

    const auto fold = arm_dialog::foldPendingCount(c.text);
    // The pending count restarts at "0" whatever the text held, unreadable text included.
    EXPECT_EQ(fold.pendingCount, "0");
    pbasic::FunctionCount count;
    count.addToCount(fold.amount);
    // The amount is a double, so even a whole 5 selects that overload and leaves the count in
    // double precision, while its text is still "5".
    EXPECT_TRUE(count.isDouble());
    EXPECT_EQ(count.countText(), c.countAfterTick);
}

// A lone sign is consumed and gives 0 with end 1, so "+-3" stops at the second sign. TooLarge is 1
// and 400 zeros, beyond the range of double, and reads as infinity; TooSmall lies below the
// smallest double and reads as 0. Both still consume their full length, 401 and 403 characters.
INSTANTIATE_TEST_SUITE_P(Texts, FoldTest,
                         testing::ValuesIn(std::vector<ReadingCase>{
                             {"Zero", "0", 0, 1, "0"},
                             {"Five", "5", 5, 1, "5"},
                             {"Two", "2", 2, 1, "2"},
                             {"BeginsWithALetter", "x5", 0, 0, "0"},
                             {"CommaIsNoDecimalPoint", "12,34", 12, 2, "12"},
                             {"PointWhateverTheLocale", "1.5", 1.5, 3, "1.5"},
                             {"BlanksBetweenDigitsAreDropped", " 1 2", 12, 4, "12"},
                             {"TabsAndLineFeedsToo", "\t3\n4 ", 34, 4, "34"},
                             {"CarriageReturnStops", "3\r4", 3, 1, "3"},
                             {"Negative", "-3", -3, 2, "-3"},
                             {"SignThenBlank", "- 3", -3, 3, "-3"},
                             {"Plus", "+7", 7, 2, "7"},
                             {"OnlyOnePoint", "1.2.3", 1.2, 3, "1.2"},
                             {"LeadingPoint", ".5", 0.5, 2, "0.5"},
                             {"TrailingPoint", "5.", 5, 2, "5"},
                             {"SignAlone", "-", 0, 1, "0"},
                             {"TwoSigns", "+-3", 0, 1, "0"},
                             {"NoExponent", "2e3", 2, 1, "2"},
                             {"NoRadixPrefix", "&H10", 0, 0, "0"},
                             {"Empty", "", 0, 0, "0"},
                             {"OnlyBlanks", "   ", 0, 0, "0"},
                             {"TooLarge", "1" + std::string(400, '0'), std::numeric_limits<double>::infinity(), 401,
                              "inf"},
                             {"TooSmall", "0." + std::string(400, '0') + "1", 0, 403, "0"},
                         }),
                         [](const auto& row) { return row.param.name; });

TEST(Fold, ReadsAPointInAnyLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    // A failed call leaves the locale unchanged, so both early exits below need no restoring.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        // The test run builds this locale and names its folder in LOCPATH.
        if (std::getenv("LOCPATH")) FAIL() << "the decimal-comma locale was not built";
        GTEST_SKIP() << "no decimal-comma locale here";
    }
    EXPECT_EQ(arm_dialog::readLeadingNumber("1.5").value, 1.5);
    EXPECT_EQ(arm_dialog::readLeadingNumber("12,34").value, 12);
    EXPECT_EQ(arm_dialog::raisePendingCount("1.5"), "2.5");
    // The locale belongs to the whole process and would affect later tests. The checks above are
    // non-fatal, so this line is reached even when they fail.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Text without a leading number counts as 0 and becomes "1"; text after the number is dropped, so
// "2x" becomes "3".
TEST(Raise, AddsOneToThePendingCount) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0", "1"}, {"1", "2"}, {"41", "42"}, {"abc", "1"}, {"", "1"}, {"2x", "3"}, {"-1", "0"}, {"0.5", "1.5"},
    };
    for (const auto& [pending, raised] : cases) EXPECT_EQ(arm_dialog::raisePendingCount(pending), raised) << pending;
}

}  // namespace
