/*
 * Checks the building blocks of a recording: the DATA line for a token, appending it to the
 * recorded text, the function count and the printing of numbers. Appending works on a plain string
 * as well as on a RecordedText, and leaves what is already there untouched. The count is empty,
 * whole or double, and its kind depends on the steps taken as well as on the value.
 */
#include "pbasic/recorded_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using pbasic::FunctionCount;
using pbasic::Token;

// The digits are text and go into the line as given, so rounding and splitting have to happen
// before this point.
struct DataLineCase {
    const char* name;
    Token token;
    const char* digits;
    const char* line;
};

class DataLineTest : public testing::TestWithParam<DataLineCase> {};

TEST_P(DataLineTest, HasTheFixedLeadTheDigitsAndTheBreakWithTheNextIndent) {
    EXPECT_EQ(pbasic::dataLine(GetParam().token, GetParam().digits), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(EveryToken, DataLineTest,
                         testing::ValuesIn(std::vector<DataLineCase>{
                             {"Forward", Token::CmdFrwd, "120", " Data CmdFrwd, SpdFull, 120\r\n\t"},
                             {"Backward", Token::CmdBack, "7", " Data CmdBack, SpdFull, 7\r\n\t"},
                             {"Right", Token::CmdRght, "45", " Data CmdRght, SpdFull, 45\r\n\t"},
                             {"Left", Token::CmdLeft, "0", " Data CmdLeft, SpdFull, 0\r\n\t"},
                             {"Open", Token::CmdOpen, "1", " Data CmdOpen, SpdFull, 1\r\n\t"},
                             {"Close", Token::CmdClos, "1", " Data CmdClos, SpdFull, 1\r\n\t"},
                             {"ArmForward", Token::CmdArmF, "254", " Data CmdArmF, SpdFull, 254\r\n\t"},
                             {"ArmBackward", Token::CmdArmB, "127", " Data CmdArmB, SpdFull, 127\r\n\t"},
                         }),
                         [](const auto& row) { return row.param.name; });

TEST(RecordedText, FirstLineStandsBehindTheLabelAndLaterLinesOpenWithTheTab) {
    pbasic::RecordedText recordedText;
    EXPECT_EQ(recordedText.text(), "RghtProg");
    pbasic::appendDataLine(recordedText, Token::CmdFrwd, "120");
    pbasic::appendDataLine(recordedText, Token::CmdRght, "45");
    pbasic::appendDataLine(recordedText, Token::CmdOpen, "1");
    // The tab that indents a line was written at the end of the line before it. The first line
    // follows the label directly, and the text always ends ready for the next one.
    EXPECT_EQ(recordedText.text(),
              "RghtProg Data CmdFrwd, SpdFull, 120\r\n\t Data CmdRght, SpdFull, 45\r\n\t"
              " Data CmdOpen, SpdFull, 1\r\n\t");
}

TEST(RecordedText, AppendsBehindWhateverTheUserLeftInIt) {
    struct Case {
        std::string typed;
        std::string expected;
    };
    // Nothing is added or repaired in between, whether the text is empty, ends in a lone carriage
    // return or holds a note. The last row gives explicit lengths because a plain literal would
    // end at the null character: 3 characters plus a line of 28 make 31.
    const std::vector<Case> cases{
        {"RghtProg Data CmdOpen, SpdFull, 1\r\n\tmy note",
         "RghtProg Data CmdOpen, SpdFull, 1\r\n\tmy note Data CmdClos, SpdFull, 1\r\n\t"},
        {"", " Data CmdClos, SpdFull, 1\r\n\t"},
        {"Prog\r", "Prog\r Data CmdClos, SpdFull, 1\r\n\t"},
        {std::string("a\0b", 3), std::string("a\0b Data CmdClos, SpdFull, 1\r\n\t", 31)},
    };
    for (const auto& c : cases) {
        std::string text = c.typed;
        pbasic::appendDataLine(text, Token::CmdClos, "1");
        EXPECT_EQ(text, c.expected);
    }
}

TEST(RecordedText, LongTextsKeepEveryLine) {
    pbasic::RecordedText recordedText;
    for (int i = 0; i < 20000; ++i) pbasic::appendDataLine(recordedText, Token::CmdFrwd, std::to_string(i));
    const std::string& text = recordedText.text();
    // The last line has 27 fixed characters and 5 digits, 32 in all, so it must end the text. The
    // first stands at 8, right behind "RghtProg".
    EXPECT_EQ(text.rfind(" Data CmdFrwd, SpdFull, 19999\r\n\t"), text.size() - 32);
    EXPECT_EQ(text.find(" Data CmdFrwd, SpdFull, 0\r\n\t"), 8u);
}

struct CountCase {
    const char* name;
    // Run on a fresh, empty count. The type of each added value matters, hence the explicit
    // std::int64_t beside literals such as 0.0.
    std::function<void(FunctionCount&)> steps;
    const char* kind;
    const char* text;
};

// Tells the kinds apart where the printed text can't: a whole 3 and a double 3 both print "3".
const char* kindOf(const FunctionCount& count) {
    return count.isEmpty() ? "empty" : count.isWhole() ? "whole" : "double";
}

class FunctionCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(FunctionCountTest, KeepsItsKindAndPrints) {
    FunctionCount count;
    GetParam().steps(count);
    EXPECT_STREQ(kindOf(count), GetParam().kind);
    EXPECT_EQ(count.countText(), GetParam().text);
}

// Adding a whole number keeps a double count double, and adding any double, even 0.0, makes an
// empty or whole count double. Only setZero leads back: after 5.0 it leaves a whole 0, not an
// empty count.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FunctionCountTest,
    testing::ValuesIn(std::vector<CountCase>{
        {"EmptyPrintsNothing", [](FunctionCount&) {}, "empty", ""},
        {"WholeAddedToEmptyIsWhole", [](FunctionCount& c) { c.addToCount(std::int64_t{1}); }, "whole", "1"},
        {"TickOfZeroMakesDouble", [](FunctionCount& c) { c.addToCount(0.0); }, "double", "0"},
        {"WholeAddedToDoubleStaysDouble",
         [](FunctionCount& c) {
             c.addToCount(0.0);
             c.addToCount(std::int64_t{3});
         },
         "double", "3"},
        {"DoubleThreeAfterTicks",
         [](FunctionCount& c) {
             c.addToCount(std::int64_t{2});
             c.addToCount(1.0);
         },
         "double", "3"},
        {"ZeroAfterNewIsWhole",
         [](FunctionCount& c) {
             c.addToCount(5.0);
             c.setZero();
         },
         "whole", "0"},
        {"WholeThreeAfterNew",
         [](FunctionCount& c) {
             c.setZero();
             c.addToCount(std::int64_t{3});
         },
         "whole", "3"},
        {"NegativeWhole", [](FunctionCount& c) { c.addToCount(-3.0); }, "double", "-3"},
        {"Fraction", [](FunctionCount& c) { c.addToCount(1.5); }, "double", "1.5"},
        {"LargeWhole", [](FunctionCount& c) { c.addToCount(123456789012345.0); }, "double", "123456789012345"},
        {"BeyondFifteenDigits", [](FunctionCount& c) { c.addToCount(1e20); }, "double", "1E+20"},
    }),
    [](const auto& row) { return row.param.name; });

TEST(NumberText, WritesWholeValuesAsDigitsAndOthersShortly) {
    // Fifteen significant digits are kept, so 0.1 + 0.2 prints "0.3". A whole value of fifteen
    // digits is written out, while 1e15, with sixteen, takes an exponent. Negative zero loses its
    // sign, and exponents have no leading zeros.
    const std::vector<std::pair<double, std::string>> cases{
        {0.0, "0"},      {-0.0, "0"},
        {12.0, "12"},    {-7.0, "-7"},
        {0.25, "0.25"},  {0.1 + 0.2, "0.3"},
        {1e-7, "1E-7"},  {2.5e300, "2.5E+300"},
        {1e15, "1E+15"}, {999999999999999.0, "999999999999999"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(pbasic::numberText(value), text) << value;
}

}  // namespace
