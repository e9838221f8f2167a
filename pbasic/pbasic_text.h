#pragma once

#include "pbasic/recorded_program.h"

#include <string>
#include <string_view>

namespace pbasic {

// Replaces every match, scanning left to right and going on behind each
// replacement, so matches never overlap and replacements are not searched.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The recorded text, CR LF, then the constant line "RghtMax  CON <count>" TAB.
std::string buildRightProgram(std::string_view recordedText, const FunctionCount& functionCount);

// The left-side program: every "Rght" and "Left" exchanged, by way of "L1".
std::string mirrorProgram(std::string_view text);

// Both programs framed by the header rule, the count comment, the credit
// comment and the closing rule; no line break after the closing rule.
std::string buildPbasicText(std::string_view rightProgram, std::string_view leftProgram,
                            const FunctionCount& functionCount);

}  // namespace pbasic
