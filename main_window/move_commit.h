#pragma once

#include "main_window/guide_line.h"
#include "pbasic/recorded_program.h"

#include <string>
#include <string_view>
#include <vector>

namespace main_window {

// One direction that fired: its DATA lines all carry the same rounded share.
struct DriveBlock {
    pbasic::Token token;
    std::string digits;
    int lineCount;
    std::string_view word;  // for the last-drive label
};

struct MoveCommit {
    Segment segment;  // drawn into the map's persistent image
    float markerLeft;
    float markerTop;
    std::vector<DriveBlock> blocks;  // in block order: horizontal before vertical
    Point centre;                    // the new stored centre: the segment's end
};

// The map's outer width counts 648 units.
float mapUnitsPerTwip(float mapOuterWidth);

// Horizontal moves split by the unrounded parameter into up to three lines.
DriveBlock horizontalPieces(pbasic::Token token, std::string_view word, float parameter);
// Vertical moves split by the rounded parameter into up to two lines.
DriveBlock verticalPieces(pbasic::Token token, std::string_view word, float parameter);

MoveCommit commitMove(const Segment& guideLine, Point last, float mapOuterWidth, float markerWidth, float markerHeight);

}  // namespace main_window
