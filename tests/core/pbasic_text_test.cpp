/*
 * Checks how the finished PBASIC text is put together. The recorded text and the count make the
 * right program, mirroring that makes the left one, and buildPbasicText frames both and prints the
 * count again in a comment. Further tests cover the mirroring and the replacement routine
 * separately.
 */
#include "pbasic/pbasic_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pbasic::FunctionCount;

// The std::int64_t argument makes the count whole; adding a double would make it double, even for
// the same value.
FunctionCount countOf(std::int64_t n) {
    FunctionCount count;
    count.addToCount(n);
    return count;
}

// The right program is mirrored as a whole, with its label and RghtMax line, so the left program
// needs no count of its own.
std::string pbasicTextFor(const std::string& recorded, const FunctionCount& count) {
    const std::string right = pbasic::buildRightProgram(recorded, count);
    return pbasic::buildPbasicText(right, pbasic::mirrorProgram(right), count);
}

// Each recorded line ends with a break and the tab for the next one. The break added before
// RghtMax therefore leaves a line holding only a tab in the expected text.
const std::string workedRecording = "RghtProg Data CmdRght, SpdFull, 45\r\n\t Data CmdOpen, SpdFull, 1\r\n\t";

TEST(PbasicText, WorkedExampleByteForByte) {
    const std::string expected =
        "'=====================Autonomous Mode======================\r\n"
        "\r\n"
        "RghtProg Data CmdRght, SpdFull, 45\r\n"
        "\t Data CmdOpen, SpdFull, 1\r\n"
        "\t\r\n"
        "RghtMax  CON 2\t\r\n"
        "\r\n"
        "LeftProg Data CmdLeft, SpdFull, 45\r\n"
        "\t Data CmdOpen, SpdFull, 1\r\n"
        "\t\r\n"
        "LeftMax  CON 2\t\r\n"
        "'This autonomous program has 2 functions\r\n"
        "\r\n"
        "'This autonomous program was created using\r\n"
        "'   Halvaric's Wayloom\r\n"
        "\r\n"
        "'==========================================================";
    EXPECT_EQ(pbasicTextFor(workedRecording, countOf(2)), expected);
}

TEST(PbasicText, LeftProgramOfTheWorkedExampleIsItsMirroredLines) {
    const std::string right = pbasic::buildRightProgram(workedRecording, countOf(2));
    EXPECT_EQ(pbasic::mirrorProgram(right),
              "LeftProg Data CmdLeft, SpdFull, 45\r\n\t Data CmdOpen, SpdFull, 1\r\n\t\r\n"
              "LeftMax  CON 2\t");
}

// An empty count prints as nothing, leaving "CON " and "has  functions" with a gap, while a double
// 0 prints "0".
TEST(PbasicText, CountPrintsTheSameInAllThreePlaces) {
    struct Case {
        FunctionCount count;
        std::string expected;
    };
    FunctionCount afterTick;
    afterTick.addToCount(0.0);
    const std::vector<Case> cases{
        {FunctionCount{},
         "'=====================Autonomous Mode======================\r\n\r\n"
         "RghtProg\r\nRghtMax  CON \t\r\n\r\nLeftProg\r\nLeftMax  CON \t\r\n"
         "'This autonomous program has  functions\r\n\r\n"},
        {afterTick,
         "'=====================Autonomous Mode======================\r\n\r\n"
         "RghtProg\r\nRghtMax  CON 0\t\r\n\r\nLeftProg\r\nLeftMax  CON 0\t\r\n"
         "'This autonomous program has 0 functions\r\n\r\n"},
    };
    for (const auto& c : cases) {
        // Only the beginning is compared, up to the sentence with the count. A text shorter than
        // that would fail too, as substr then returns less.
        const std::string text = pbasicTextFor("RghtProg", c.count);
        EXPECT_EQ(text.substr(0, c.expected.size()), c.expected);
    }
}

TEST(PbasicText, RecordedTextEmptiedByTypingStartsWithItsLineBreak) {
    // Three breaks stand in a row: the header's own, the blank line, and the one that follows the
    // empty recorded text.
    const std::string expected =
        "'=====================Autonomous Mode======================\r\n\r\n\r\nRghtMax  CON 0\t\r\n";
    EXPECT_EQ(pbasicTextFor("", countOf(0)).substr(0, expected.size()), expected);
}

struct MirrorCase {
    const char* name;
    const char* text;
    const char* mirrored;
};

class MirrorTest : public testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorTest, ExchangesRghtAndLeftExactly) {
    EXPECT_EQ(pbasic::mirrorProgram(GetParam().text), GetParam().mirrored);
}

// The swap isn't always reversible: "L1" also becomes "Left", which a second mirroring turns into
// "Rght". Replacements are not read again, so "LRghteft" gives "LLefteft" and the "Left" inside it
// stays.
INSTANTIATE_TEST_SUITE_P(Cases, MirrorTest,
                         testing::ValuesIn(std::vector<MirrorCase>{
                             {"Tokens", "CmdRght CmdLeft CmdFrwd CmdBack SpdFull",
                              "CmdLeft CmdRght CmdFrwd CmdBack SpdFull"},
                             {"LabelAndConstant", "RghtProg RghtMax", "LeftProg LeftMax"},
                             {"TypedL1BecomesLeft", "L1 xL1y", "Left xLefty"},
                             {"OtherCasesStay", "rght left RGHT LEFT rGHT lEFT", "rght left RGHT LEFT rGHT lEFT"},
                             {"AdjacentMatches", "RghtLeftRghtRght", "LeftRghtLeftLeft"},
                             {"NoRescanOfReplacements", "LRghteft", "LLefteft"},
                             {"MatchAroundAnother", "LeLeftft RgRghtht", "LeRghtft RgLeftht"},
                             {"NothingToSwap", "Data 1\r\n\t", "Data 1\r\n\t"},
                             {"Empty", "", ""},
                         }),
                         [](const auto& row) { return row.param.name; });

TEST(ReplaceAll, GoesOnBehindEachMatch) {
    // Two separate matches give "aa". Searching again from the start of each replacement would
    // shrink the text to a single "a".
    EXPECT_EQ(pbasic::replaceAll("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(pbasic::replaceAll("xabyab", "ab", ""), "xy");
    EXPECT_EQ(pbasic::replaceAll("abc", "d", "e"), "abc");
}

}  // namespace
