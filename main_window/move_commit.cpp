#include "main_window/move_commit.h"

#include <array>
#include <charconv>
#include <cmath>

namespace main_window {

namespace {

// Nearest whole number, halves to the even neighbour (the default rounding mode).
float roundToEven(float value) { return std::nearbyint(value); }

// A rounded value is whole, so its fixed form is its plain digits.
std::string digitsOf(float wholeValue) {
    std::array<char, 64> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), wholeValue, std::chars_format::fixed, 0).ptr;
    return std::string(buffer.data(), end);
}

DriveBlock pieces(pbasic::Token token, std::string_view word, int lineCount, float share) {
    return {token, digitsOf(roundToEven(share)), lineCount, word};
}

}  // namespace

float mapUnitsPerTwip(float mapOuterWidth) { return 648.0f / mapOuterWidth; }

DriveBlock horizontalPieces(pbasic::Token token, std::string_view word, float parameter) {
    if (parameter < 255.0f) return pieces(token, word, 1, parameter);
    if (parameter < 512.0f) return pieces(token, word, 2, parameter / 2.0f);
    return pieces(token, word, 3, parameter / 3.0f);
}

DriveBlock verticalPieces(pbasic::Token token, std::string_view word, float parameter) {
    if (roundToEven(parameter) < 255.0f) return pieces(token, word, 1, parameter);
    return pieces(token, word, 2, parameter / 2.0f);
}

MoveCommit commitMove(const Segment& guideLine, Point last, float mapOuterWidth, float markerWidth,
                      float markerHeight) {
    using pbasic::Token;
    const Point end = guideLine.end;
    MoveCommit commit{guideLine, end.x - markerWidth / 2.0f, end.y - markerHeight / 2.0f, {}, end};
    const float f = mapUnitsPerTwip(mapOuterWidth);
    // Each direction is tested on its own; only the design position of the
    // guide line can differ from the centre in both coordinates.
    if (end.x > last.x) commit.blocks.push_back(horizontalPieces(Token::CmdFrwd, "Forward", (end.x - last.x) * f));
    if (end.x < last.x) commit.blocks.push_back(horizontalPieces(Token::CmdBack, "Backward", (last.x - end.x) * f));
    if (end.y > last.y) commit.blocks.push_back(verticalPieces(Token::CmdRght, "Right", (end.y - last.y) * f));
    if (end.y < last.y) commit.blocks.push_back(verticalPieces(Token::CmdLeft, "Left", (last.y - end.y) * f));
    return commit;
}

}  // namespace main_window
