/*
 * Turns the recorded text into the finished PBASIC listing. The right program is built first, the
 * left one is derived from it by exchanging names, and buildPbasicText frames the two. The count
 * goes into the constant line and into the closing comment, so callers should pass the same count
 * to both builders.
 */
#include "pbasic/pbasic_text.h"

namespace pbasic {

namespace {

constexpr std::string_view lineBreak = "\r\n";
constexpr std::string_view headerRule = "'=====================Autonomous Mode======================";
constexpr std::string_view closingRule = "'==========================================================";
constexpr std::string_view countBefore = "'This autonomous program has ";
constexpr std::string_view countAfter = " functions";
constexpr std::string_view creditFirst = "'This autonomous program was created using";
constexpr std::string_view creditSecond = "'   Halvaric's Wayloom";

}  // namespace

// The search text must not be empty: it would match at the same position forever and the loop
// would not end.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t match = text.find(from); match != std::string_view::npos; match = text.find(from, start)) {
        result.append(text, start, match - start);
        result += to;
        start = match + from.size();
    }
    result.append(text, start);
    return result;
}

std::string buildRightProgram(std::string_view recordedText, const FunctionCount& functionCount) {
    std::string program;
    const std::string count = functionCount.countText();
    // 16 is the exact length of the line break, the constant's name with its spacing, and the tab.
    program.reserve(recordedText.size() + 16 + count.size());
    program += recordedText;
    program += lineBreak;
    program += "RghtMax  CON ";
    program += count;
    program += '\t';
    return program;
}

std::string mirrorProgram(std::string_view text) {
    // The detour keeps the two names apart; replacing "Rght" by "Left" directly would merge them.
    // CmdRght goes to CmdL1 and then CmdLeft, and RghtMax becomes LeftMax. An "L1" already in the
    // text would also end up as "Left".
    std::string mirrored = replaceAll(text, "Rght", "L1");
    mirrored = replaceAll(mirrored, "Left", "Rght");
    return replaceAll(mirrored, "L1", "Left");
}

std::string buildPbasicText(std::string_view rightProgram, std::string_view leftProgram,
                            const FunctionCount& functionCount) {
    const std::string count = functionCount.countText();
    std::string text;
    // 300 leaves room for the fixed lines and the count, which avoids regrowing a long text.
    text.reserve(rightProgram.size() + leftProgram.size() + 300);
    text += headerRule;
    text += lineBreak;
    text += lineBreak;
    text += rightProgram;
    text += lineBreak;
    text += lineBreak;
    text += leftProgram;
    text += lineBreak;
    text += countBefore;
    text += count;
    text += countAfter;
    text += lineBreak;
    text += lineBreak;
    text += creditFirst;
    text += lineBreak;
    text += creditSecond;
    text += lineBreak;
    text += lineBreak;
    text += closingRule;
    return text;
}

}  // namespace pbasic
