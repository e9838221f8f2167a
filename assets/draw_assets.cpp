// Draws the three built-in pictures of Wayloom: the field map, the robot
// marker and the program icon (as ICO and as PNG).
//
// Usage: draw_assets OUTPUT_FOLDER
//
// Everything here is deterministic: the lettering comes from the pixel fonts
// below and the specks from a fixed pseudo-random sequence, so every run on
// every machine writes the same bytes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- pictures

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    // Canvas::clearAround compares whole colours with this.
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colour {
constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb fieldGrey{220, 220, 220};
constexpr Rgb lineGrey{186, 186, 186};
constexpr Rgb dimensionGrey{128, 128, 128};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb rampOrange{221, 110, 0};
constexpr Rgb boxBlue{0, 165, 221};
constexpr Rgb robotFrame{149, 74, 74};
}  // namespace colour

struct Point {
    int x;
    int y;
};

// Inclusive on all four sides, like the pixel ranges the layout is given in.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;
};

// A row-by-row pixel grid with its origin at the top left. Writes outside the grid are dropped in
// set, so fill, blit and the lettering may overhang an edge; reads through at are unchecked and
// need coordinates inside.
class Canvas {
public:
    // The product is formed in int before the cast, so both sizes must be non-negative and modest;
    // the field map needs 621 * 277 = 172017 pixels.
    Canvas(int width, int height, Rgb ground)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), ground) {}

    int width() const { return width_; }
    int height() const { return height_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgb at(int x, int y) const { return pixels_[index(x, y)]; }

    void set(int x, int y, Rgb c) {
        if (contains(x, y)) pixels_[index(x, y)] = c;
    }

    // Both ends are included, so {3, 25, 9, 25} paints seven pixels in one row. A rectangle whose
    // right lies left of its left paints nothing.
    void fill(Rect r, Rgb c) {
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) set(x, y, c);
    }

    // Copies the whole rectangle, ground included: no colour counts as transparent, so whatever
    // lay under the source is replaced.
    void blit(const Canvas& source, Point topLeft) {
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) set(topLeft.x + x, topLeft.y + y, source.at(x, y));
    }

    // Column 0 lands in column width - 1 and the reverse. The white ground is a mere filler, as
    // each pixel is overwritten.
    Canvas mirroredLeftRight() const {
        Canvas out(width_, height_, colour::white);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) out.set(width_ - 1 - x, y, at(x, y));
        return out;
    }

    Canvas mirroredTopBottom() const {
        Canvas out(width_, height_, colour::white);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) out.set(x, height_ - 1 - y, at(x, y));
        return out;
    }

    // True when the pixel and its eight neighbours all have colour c.
    bool clearAround(int x, int y, Rgb c) const {
        // A neighbour outside the canvas counts as not clear, so a pixel on the canvas edge fails.
        // Testing contains first also keeps at within its range.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!contains(x + dx, y + dy) || at(x + dx, y + dy) != c) return false;
        return true;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// xorshift32: small, fast, and the same on every platform (unlike the
// standard distributions, whose output is left to the library).
class SpeckSequence {
public:
    // The seed must not be 0: the shifts and exclusive-ors turn 0 into 0 again, and below would
    // then return 0 for ever.
    explicit SpeckSequence(std::uint32_t seed) : state_(seed) {}

    // Gives 0 to bound - 1 for a positive bound. Each call advances the state, so the order in
    // which callers ask for column and row is part of the picture; swapping two calls moves the
    // specks.
    int below(int bound) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<std::uint32_t>(bound));
    }

private:
    std::uint32_t state_;
};

// ---------------------------------------------------------------- lettering

// One glyph: rows of '#' (ink) and '.' (blank), all of one length.
struct Glyph {
    // Matched exactly, so 'O' and 'o' are different glyphs.
    char symbol;
    // Sized for the tallest font. Lower fonts leave the last views empty, and renderText reads
    // just the first Font::height rows.
    std::array<std::string_view, 10> rows;
};

// Spacing rules shared by textWidth and renderText. The gap follows a space as well as a letter,
// so a word space in a font with gap 1 and space 8 shows as 1 + 8 + 1 = 10 blank columns.
struct Font {
    std::span<const Glyph> glyphs;
    // Must not exceed the number of rows the glyphs fill: an empty row differs in length from the
    // first one and makes renderText throw.
    int height;
    int letterGap;
    int spaceWidth;
};

// Bold capitals, 7 x 10, for the scoring zones and the ramp plates.
constexpr std::array<Glyph, 16> signGlyphs{{
    {'A',
     {"..###..", ".#####.", "##...##", "##...##", "##...##", "#######", "#######", "##...##", "##...##", "##...##"}},
    {'B',
     {"######.", "#######", "##...##", "##...##", "######.", "######.", "##...##", "##...##", "#######", "######."}},
    {'C',
     {".#####.", "#######", "##...##", "##.....", "##.....", "##.....", "##.....", "##...##", "#######", ".#####."}},
    {'D',
     {"#####..", "######.", "##..###", "##...##", "##...##", "##...##", "##...##", "##..###", "######.", "#####.."}},
    {'E',
     {"#######", "#######", "##.....", "##.....", "######.", "######.", "##.....", "##.....", "#######", "#######"}},
    {'G',
     {".#####.", "#######", "##...##", "##.....", "##.....", "##.####", "##.####", "##...##", "#######", ".#####."}},
    {'I',
     {".#####.", ".#####.", "..###..", "..###..", "..###..", "..###..", "..###..", "..###..", ".#####.", ".#####."}},
    {'L',
     {"##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "#######", "#######"}},
    {'M',
     {"##...##", "###.###", "#######", "##.#.##", "##.#.##", "##...##", "##...##", "##...##", "##...##", "##...##"}},
    {'N',
     {"##...##", "###..##", "###..##", "####.##", "##.#.##", "##.#.##", "##.####", "##..###", "##..###", "##...##"}},
    {'O',
     {".#####.", "#######", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "#######", ".#####."}},
    {'P',
     {"######.", "#######", "##...##", "##...##", "#######", "######.", "##.....", "##.....", "##.....", "##....."}},
    {'R',
     {"######.", "#######", "##...##", "##...##", "#######", "######.", "##.##..", "##..##.", "##...##", "##...##"}},
    {'S',
     {".#####.", "#######", "##...##", "##.....", "######.", ".######", ".....##", "##...##", "#######", ".#####."}},
    {'U',
     {"##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "#######", ".#####."}},
    {'Z',
     {"#######", "#######", ".....##", "....##.", "...##..", "..##...", ".##....", "##.....", "#######", "#######"}},
}};

// Capitals 5 high, for the position labels and the dimension figures.
constexpr std::array<Glyph, 19> tinyGlyphs{{
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'I', {"#", "#", "#", "#", "#"}},
    {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}}, {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'o', {"...", "...", ".#.", "#.#", ".#."}}, {'r', {"..", "..", "##", "#.", "#."}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'\'', {"#", "#", ".", ".", "."}},          {'"', {"#.#", "#.#", "...", "...", "..."}},
    {'-', {"...", "...", "###", "...", "..."}},
}};

// Capitals 7 high with lower case and descenders, for the radius note and,
// doubled, for the name on the icon.
constexpr std::array<Glyph, 17> smallGlyphs{{
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", ".....", "....."}},
    {'\'', {"#", "#", "#", ".", ".", ".", ".", ".", "."}},
    {'.', {".", ".", ".", ".", ".", "#", "#", ".", "."}},
    {'A', {".##.", "#..#", "#..#", "####", "#..#", "#..#", "#..#", "....", "...."}},
    {'D', {"###.", "#..#", "#..#", "#..#", "#..#", "#..#", "###.", "....", "...."}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###", "...", "..."}},
    {'R', {"###.", "#..#", "#..#", "###.", "#.#.", "#..#", "#..#", "....", "...."}},
    {'S', {".##.", "#..#", "#...", ".##.", "...#", "#..#", ".##.", "....", "...."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", ".....", "....."}},
    {'U', {"#..#", "#..#", "#..#", "#..#", "#..#", "#..#", ".##.", "....", "...."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#.", ".....", "....."}},
    {'a', {"....", "....", ".##.", "...#", ".###", "#..#", ".###", "....", "...."}},
    {'l', {"#", "#", "#", "#", "#", "#", "#", ".", "."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", ".....", "....."}},
    {'o', {"....", "....", ".##.", "#..#", "#..#", "#..#", ".##.", "....", "...."}},
    {'p', {"....", "....", "###.", "#..#", "#..#", "#..#", "###.", "#...", "#..."}},
    {'y', {"....", "....", "#..#", "#..#", "#..#", "#..#", ".###", "...#", ".##."}},
}};

// Word spaces are chosen so that the zone names fill their stretch of the
// zone exactly.
constexpr Font signFont{signGlyphs, 10, 1, 8};
constexpr Font plateFont{signGlyphs, 10, 3, 8};  // letter-spaced to sit well on the plates
constexpr Font tinyFont{tinyGlyphs, 5, 1, 1};
constexpr Font smallFont{smallGlyphs, 9, 1, 4};

// Throws for a symbol the font lacks, which main reports as a failed run. The fonts hold no glyph
// for a space, so callers have to deal with spaces before they come here.
const Glyph& glyphFor(const Font& font, char symbol) {
    const auto found =
        std::find_if(font.glyphs.begin(), font.glyphs.end(), [symbol](const Glyph& g) { return g.symbol == symbol; });
    if (found == font.glyphs.end()) throw std::runtime_error(std::string("no glyph for '") + symbol + "'");
    return *found;
}

// Takes the first row as the measure; renderText checks the other rows against it.
int glyphWidth(const Glyph& glyph) { return static_cast<int>(glyph.rows[0].size()); }

// A one-bit picture: lettering before it is placed and coloured.
class Mask {
public:
    Mask(int width, int height) : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height)) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Outside the mask reads as blank instead of being an error. touchesInk depends on this when
    // it looks past the edges of the letters.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[static_cast<std::size_t>(y * width_ + x)];
    }

    // Unlike at, this has no range check, so the coordinates must lie inside. renderText and
    // scaled keep to that by sizing the mask before they set a bit.
    void set(int x, int y) { bits_[static_cast<std::size_t>(y * width_ + x)] = true; }

private:
    int width_;
    int height_;
    std::vector<bool> bits_;
};

// Has to advance exactly as the pen in renderText does, because the mask is made this wide. "RAMP"
// in the plate font takes 4 * (7 + 3) - 3 = 37 columns.
int textWidth(const Font& font, std::string_view text) {
    int width = 0;
    for (const char symbol : text)
        width += (symbol == ' ' ? font.spaceWidth : glyphWidth(glyphFor(font, symbol))) + font.letterGap;
    // The loop adds a gap after the last symbol too, which is taken off here. Empty text has no
    // such gap and would otherwise come out negative.
    return text.empty() ? 0 : width - font.letterGap;
}

// Moves a pen from left to right and copies each glyph's ink at the pen. Unknown symbols and
// glyphs with rows of unequal length end in an exception, so a slip in the tables shows up at the
// first use of that glyph.
Mask renderText(const Font& font, std::string_view text) {
    Mask mask(textWidth(font, text), font.height);
    int pen = 0;
    for (const char symbol : text) {
        if (symbol == ' ') {
            pen += font.spaceWidth + font.letterGap;
            continue;
        }
        const Glyph& glyph = glyphFor(font, symbol);
        for (int row = 0; row < font.height; ++row) {
            const std::string_view line = glyph.rows[static_cast<std::size_t>(row)];
            // Checked before the columns are read, since a shorter row would be read past its end.
            if (static_cast<int>(line.size()) != glyphWidth(glyph))
                throw std::runtime_error(std::string("ragged glyph '") + symbol + "'");
            for (int col = 0; col < glyphWidth(glyph); ++col)
                if (line[static_cast<std::size_t>(col)] == '#') mask.set(pen + col, row);
        }
        pen += glyphWidth(glyph) + font.letterGap;
    }
    return mask;
}

// Each output pixel looks up its source by whole-number division: with factor 2, columns 0 and 1
// both read column 0, so every source pixel becomes a 2 x 2 block.
Mask scaled(const Mask& mask, int factor) {
    Mask out(mask.width() * factor, mask.height() * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (mask.at(x / factor, y / factor)) out.set(x, y);
    return out;
}

// Paints the ink alone; blank mask pixels leave the ground as it is.
void paintUpright(Canvas& canvas, const Mask& mask, Point topLeft, Rgb ink) {
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y)) canvas.set(topLeft.x + x, topLeft.y + y, ink);
}

// Turned a quarter to the left, so that it reads upwards: the tops of the
// letters face left and the first letter stands at the bottom.
void paintReadingUpwards(Canvas& canvas, const Mask& mask, Point bottomLeft, Rgb ink) {
    // Mask columns become rows counted upwards and mask rows become columns counted to the right.
    // The mask's top left pixel lands on bottomLeft, and a 37 x 10 mask covers 10 columns and 37
    // rows.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y)) canvas.set(bottomLeft.x + y, bottomLeft.y - x, ink);
}

// Bresenham's line in whole numbers, for every direction and with both ends painted. From (0, 0)
// to (3, 1) it paints (0, 0), (1, 0), (2, 1) and (3, 1).
void drawLine(Canvas& canvas, Point from, Point to, Rgb ink) {
    const int dx = std::abs(to.x - from.x);
    // Kept negative, so that one error sum serves both axes: a step in x adds dy and lowers it, a
    // step in y adds dx and raises it.
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    for (;;) {
        canvas.set(p.x, p.y, ink);
        // Tested after painting and before stepping, so the end point is included and a line of no
        // length gives one pixel.
        if (p.x == to.x && p.y == to.y) break;
        // Taken once for both tests; the second must not see the error already changed by the step
        // in x, or diagonal steps would go wrong.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
}

// ---------------------------------------------------------------- robots

namespace robot {
// The bar on rows 13 to 15 leaves 13 rows above and 13 below, so a top-to-bottom mirror keeps it
// in place. The upper robots are mirrored that way and still use barTop for their starting lines;
// a change to these three values must keep the balance.
constexpr int height = 29;
constexpr int barTop = 13;  // the bar runs on out of the outline as the starting line
constexpr int barBottom = 15;
// Shorter than either robot width, so the bar starts inside the outline: at column 4 of 35 or
// column 5 of 36.
constexpr int barLength = 31;
constexpr int cornerWidth = 11;
}  // namespace robot

enum class Markings { blueSpecks, redMarks };

// The robot seen from above, its bar running out through the right edge.
// The outlines on the map are this drawing, mirrored as their place needs.
Canvas drawRobot(int width, Markings markings) {
    // Starts as a solid block of frame colour; filling the inside with grey then leaves a frame
    // two pixels thick.
    Canvas r(width, robot::height, colour::robotFrame);
    const int last = width - 1;
    r.fill({2, 2, last - 2, robot::height - 3}, colour::fieldGrey);
    // Thickened corners, heavier at the back (the bottom rows), each back
    // corner with a slot.
    r.fill({0, 0, robot::cornerWidth - 1, 3}, colour::robotFrame);
    r.fill({width - robot::cornerWidth, 0, last, 3}, colour::robotFrame);
    r.fill({0, 24, robot::cornerWidth - 1, 28}, colour::robotFrame);
    r.fill({width - robot::cornerWidth, 24, last, 28}, colour::robotFrame);
    // The slots lie within the corner blocks just painted, so they have to follow them. For width
    // 36 they cover columns 3 to 9 and 26 to 32, mirror images of each other.
    r.fill({3, 25, 9, 25}, colour::fieldGrey);
    r.fill({width - 10, 25, width - 4, 25}, colour::fieldGrey);

    // The rows between the thickened corners. Marks are tried in here only, and clearAround keeps
    // them off the frame.
    const Rect body{2, 4, last - 2, 23};
    if (markings == Markings::blueSpecks) {
        SpeckSequence sequence(0x5eed1234u);
        constexpr int speckCount = 46;
        // Counts specks placed, not tries, so the loop ends only if there is room for all of them.
        // Each speck needs a clear ring of grey, so a larger count or a smaller body could leave
        // it running without end.
        for (int placed = 0; placed < speckCount;) {
            const int x = body.left + sequence.below(body.right - body.left + 1);
            const int y = body.top + sequence.below(body.bottom - body.top + 1);
            // The bar is painted later, so clearAround cannot see it yet. Leaving out rows 12 to
            // 16 keeps one clear row on each side of rows 13 to 15.
            if (y >= robot::barTop - 1 && y <= robot::barBottom + 1) continue;  // keep clear of the bar
            if (r.clearAround(x, y, colour::fieldGrey)) {
                r.set(x, y, colour::blue);
                ++placed;
            }
        }
    } else {
        // Tries rows 5, 9, 13, 17 and 21; the bar test drops 13 and 17, which leaves three rows of
        // marks.
        for (int y = body.top + 1; y <= body.bottom; y += 4) {
            if (y >= robot::barTop - 2 && y <= robot::barBottom + 2) continue;
            // Shifts every other row by half the spacing of 6, like bricks: row 5 starts at column
            // 3 and row 9 at column 6.
            const int offset = ((y - body.top) / 4) % 2 == 0 ? 1 : 4;
            for (int x = body.left + offset; x + 1 <= body.right - 1; x += 6)
                if (r.clearAround(x, y, colour::fieldGrey) && r.clearAround(x + 1, y, colour::fieldGrey)) {
                    // Both pixels were tested before either is painted; a red first pixel would
                    // make the second one fail.
                    r.set(x, y, colour::red);
                    r.set(x + 1, y, colour::red);
                }
        }
    }
    // Painted last, so that it cuts through the right-hand frame and reaches the outline's edge,
    // where the starting line takes over.
    r.fill({width - robot::barLength, robot::barTop, last, robot::barBottom}, colour::lineGrey);
    return r;
}

// ---------------------------------------------------------------- field map

namespace field {
constexpr int width = 621;
// An odd height gives a true middle row, 138, about which the ramps, boxes, robots and circles are
// balanced.
constexpr int height = 277;
constexpr int lastRow = height - 1;
constexpr int lastColumn = width - 1;

// The white ground of the two zones is the canvas's own; these rectangles merely bound where
// specks and marks are tried.
constexpr Rect blueZone{65, 2, 196, 274};
constexpr Rect redZone{425, 2, 556, 274};
constexpr Rect middleField{200, 1, 421, 275};
constexpr Rect leftRamp{199, 70, 288, 206};
constexpr Rect rightRamp{333, 70, 422, 206};
constexpr Rect centreStrip{289, 70, 332, 206};
// Leaves 10 columns of the centre strip free on either side of the boxes: 289 to 298 and 323 to
// 332.
constexpr int boxLeft = 299;
constexpr int boxRight = 322;
constexpr int firstBoxTop = 73;

// Rows 21 to 49 above and 227 to 255 below mirror each other about row 138. Left and right robots
// must share their rows, because the starting lines on both sides take their height from the left
// ones.
constexpr Point lowerRightRobot{372, 227};
constexpr Point upperRightRobot{372, 21};
constexpr Point lowerLeftRobot{215, 227};
constexpr Point upperLeftRobot{215, 21};
// With these widths both outlines stop 15 columns from their zone's edge: the left one covers 215
// to 250, the right one 372 to 406.
constexpr int leftRobotWidth = 36;
constexpr int rightRobotWidth = 35;

// Half circles: the middle of each double line lies 45.5 pixels out, so the
// outer line meets the starting line's outer row and the inner line its
// inner row.
constexpr double circleLeftX = 198.5;
constexpr double circleRightX = 422.5;
constexpr double circleUpperY = 80.5;
constexpr double circleLowerY = 195.5;
constexpr int innerRing = 44;  // pixels at 44 to 45 from the centre
constexpr int outerRing = 46;  // and at 46 to 47
}  // namespace field

// Lays the outer frame first and the grey margins inside it. The margins start at row 1 and stop a
// row short of the bottom, so they leave the frame standing.
void drawFrameAndMargins(Canvas& map) {
    using namespace field;
    map.fill({0, 0, 2, lastRow}, colour::black);
    map.fill({619, 0, lastColumn, lastRow}, colour::black);
    for (const int row : {0, lastRow}) {
        map.fill({0, row, lastColumn, row}, colour::black);
        // The openings have to follow the black row they interrupt. Each one is 37 columns wide.
        map.fill({85, row, 121, row}, colour::white);
        map.fill({500, row, 536, row}, colour::white);
    }
    map.fill({3, 1, 61, lastRow - 1}, colour::fieldGrey);
    map.fill({560, 1, 618, lastRow - 1}, colour::fieldGrey);
}

// Draws the long lines over their full length and lets later fills cut into them, so the order of
// the calls decides what shows at the crossings.
void drawWallsAndEdges(Canvas& map) {
    using namespace field;
    // Spans both zones and the field between them; the middle stretch is covered by middleField
    // below and drawn again after it.
    map.fill({62, 1, 559, 1}, colour::lineGrey);
    map.fill({62, lastRow - 1, 559, lastRow - 1}, colour::lineGrey);
    map.fill({62, 1, 62, lastRow - 1}, colour::black);
    map.fill({63, 1, 63, lastRow - 1}, colour::white);
    map.fill({64, 1, 64, lastRow - 1}, colour::black);
    map.fill({557, 1, 557, lastRow - 1}, colour::lineGrey);
    map.fill({558, 1, 558, lastRow - 1}, colour::white);
    map.fill({559, 1, 559, lastRow - 1}, colour::black);

    // Reaches from row 1 to row 275 and so covers the wall lines between the zones, which is why
    // the next two fills repeat them.
    map.fill(middleField, colour::fieldGrey);
    map.fill({200, 1, 421, 1}, colour::lineGrey);
    map.fill({200, lastRow - 1, 421, lastRow - 1}, colour::lineGrey);
    // Columns 198 and 423 are left out on purpose of these fills: they keep the canvas's white and
    // separate the two lines of each zone edge.
    map.fill({197, 2, 197, lastRow - 2}, colour::lineGrey);
    map.fill({199, 2, 199, lastRow - 2}, colour::lineGrey);
    map.fill({422, 2, 422, lastRow - 2}, colour::lineGrey);
    map.fill({424, 2, 424, lastRow - 2}, colour::black);
}

// The dot grid repeats every 4 pixels and mirrors onto itself about row 138
// (and, with the first dot columns chosen, about the vertical middle).
void drawRampHalf(Canvas& map, Rect half, int firstDotX, int plateLeft) {
    // Ground, dots, plate and word go on in that order, each covering the one before; the plate
    // hides the dots beneath it.
    map.fill(half, colour::rampOrange);
    // Rows run from 72 to 204, equally far from row 138. Columns run from 202 to 286 on the left
    // ramp and from 335 to 419 on the right one.
    for (int y = half.top + 2; y <= half.bottom - 2; y += 4)
        for (int x = firstDotX; x <= half.right - 2; x += 4) map.set(x, y, colour::white);

    const Rect plate{plateLeft, 112, plateLeft + 15, 164};
    map.fill(plate, colour::white);
    const Mask word = renderText(plateFont, "RAMP");
    // Centres the word along the plate: 53 rows less 37 for "RAMP" leaves 16, so 8 at either end,
    // and the letters cover rows 120 to 156.
    const int margin = (plate.bottom - plate.top + 1 - word.width()) / 2;
    // An inset of 3 centres the 10-pixel letters in the 16 columns of the plate.
    paintReadingUpwards(map, word, {plate.left + 3, plate.bottom - margin}, colour::black);
}

void drawRampAndCentreStrip(Canvas& map) {
    using namespace field;
    // The ramp rectangles include columns 199 and 422, so this wipes out the zone edges there;
    // they are drawn again further down.
    drawRampHalf(map, leftRamp, 202, 231);
    drawRampHalf(map, rightRamp, 335, 375);
    // Rows 69 and 207 lie just outside the ramps and close them off.
    map.fill({199, 69, 422, 69}, colour::lineGrey);
    map.fill({199, 207, 422, 207}, colour::lineGrey);
    // The zone edges run on across the ramp.
    map.fill({199, 70, 199, 206}, colour::lineGrey);
    map.fill({422, 70, 422, 206}, colour::lineGrey);

    map.fill(centreStrip, colour::white);
    // Seven boxes, one pixel apart; the middle one is a pixel shorter so the
    // stack stays centred on row 138.
    constexpr std::array<int, 7> boxHeights{18, 18, 18, 17, 18, 18, 18};
    // Six boxes of 18, one of 17 and six gaps make 131 rows, so the stack runs from row 73 to row
    // 203, with row 138 in its middle.
    int top = firstBoxTop;
    for (const int h : boxHeights) {
        const int bottom = top + h - 1;
        map.fill({boxLeft, top, boxRight, top}, colour::boxBlue);
        map.fill({boxLeft, bottom, boxRight, bottom}, colour::boxBlue);
        map.fill({boxLeft, top, boxLeft, bottom}, colour::boxBlue);
        map.fill({boxRight, top, boxRight, bottom}, colour::boxBlue);
        // One row past the bottom edge stays white: the first box ends at row 90 and the second
        // starts at 92.
        top = bottom + 2;
    }

    // The centre line, above and below the ramp, is black between two grey columns. It stops at
    // rows 68 and 208, next to the lines that close the ramp.
    for (const Rect line : {Rect{310, 2, 312, 68}, Rect{310, 208, 312, 274}}) {
        map.fill(line, colour::lineGrey);
        map.fill({311, line.top, 311, line.bottom}, colour::black);
    }
}

enum class Bulge { left, right };

// Tests each pixel on one side of the centre against two rings. The pixels between the rings are
// not painted, so the ground shows through and a double line results.
void drawHalfCircle(Canvas& map, double centreX, double centreY, Bulge bulge) {
    // Whole numbers only: the centres lie on half pixels, so distances are
    // compared doubled and squared, exactly.
    const int twiceCentreX = static_cast<int>(2 * centreX);
    // The centre must lie on a half or whole pixel for the cast to lose nothing; 80.5 becomes 161.
    const int twiceCentreY = static_cast<int>(2 * centreY);
    const auto onRing = [](int twiceDistanceSquared, int ring) {
        // The distance is doubled before it is squared, hence the factor 4 on the ring. For the
        // centre (198.5, 80.5), pixel (198, 34) gives 1 + 93 * 93 = 8650, between 8464 and 8836,
        // and is on the outer ring; (198, 35) gives 8282 and is on neither.
        return twiceDistanceSquared >= 4 * ring * ring && twiceDistanceSquared < 4 * (ring + 1) * (ring + 1);
    };
    // The outer ring ends below 47 pixels, so a reach of 48 takes in the whole of it.
    const int reach = field::outerRing + 2;
    // The first column on the bulging side of a half-pixel centre: 397 / 2 = 198 on the left, (845
    // + 1) / 2 = 423 on the right. The divisions cut off the fraction, so this holds for positive
    // centres.
    const int nearest = bulge == Bulge::left ? twiceCentreX / 2 : (twiceCentreX + 1) / 2;
    const int from = bulge == Bulge::left ? nearest - reach : nearest;
    const int to = bulge == Bulge::left ? nearest : nearest + reach;
    for (int y = twiceCentreY / 2 - reach; y <= twiceCentreY / 2 + reach; ++y)
        for (int x = from; x <= to; ++x) {
            const int dx = 2 * x - twiceCentreX;
            const int dy = 2 * y - twiceCentreY;
            const int twiceDistanceSquared = dx * dx + dy * dy;
            if (onRing(twiceDistanceSquared, field::innerRing) || onRing(twiceDistanceSquared, field::outerRing))
                map.set(x, y, colour::lineGrey);
        }
}

void drawHalfCircles(Canvas& map) {
    using namespace field;
    drawHalfCircle(map, circleLeftX, circleUpperY, Bulge::left);
    drawHalfCircle(map, circleLeftX, circleLowerY, Bulge::left);
    drawHalfCircle(map, circleRightX, circleUpperY, Bulge::right);
    drawHalfCircle(map, circleRightX, circleLowerY, Bulge::right);
}

// Between an outline and its zone's edge the starting line is a double line.
void drawStartingLineStub(Canvas& map, int left, int right, int barTop) {
    // Takes up the three rows of the robot's bar, with white in place of its middle row.
    map.fill({left, barTop, right, barTop}, colour::lineGrey);
    map.fill({left, barTop + 1, right, barTop + 1}, colour::white);
    map.fill({left, barTop + 2, right, barTop + 2}, colour::lineGrey);
}

void drawRobotsAndStartingLines(Canvas& map, const Canvas& marker) {
    using namespace field;
    // drawRobot lets the bar run out to the right; the left robots need it towards their own
    // zone's edge, so they are mirrored.
    const Canvas leftRobot = drawRobot(leftRobotWidth, Markings::redMarks).mirroredLeftRight();
    // The map shows the very drawing that is saved as the separate marker, so the two agree pixel
    // for pixel.
    map.blit(marker, lowerRightRobot);
    map.blit(marker.mirroredTopBottom(), upperRightRobot);
    map.blit(leftRobot, lowerLeftRobot);
    map.blit(leftRobot.mirroredTopBottom(), upperLeftRobot);

    // Gives rows 34 and 240. The stubs fill columns 200 to 214 on the left and 407 to 421 on the
    // right, between zone edge and outline.
    for (const int barTop : {upperLeftRobot.y + robot::barTop, lowerLeftRobot.y + robot::barTop}) {
        drawStartingLineStub(map, 200, lowerLeftRobot.x - 1, barTop);
        drawStartingLineStub(map, lowerRightRobot.x + rightRobotWidth, 421, barTop);
    }
}

// A vertical dimension between two lines, arrow tips on both, the figure
// turned in a break of the line.
void drawDimension(Canvas& map, int centreX, int top, int bottom) {
    // Four rows, 1, 3, 5 and 7 pixels wide, form an arrow tip whose point touches top or bottom.
    for (int step = 0; step < 4; ++step) {
        map.fill({centreX - step, top + step, centreX + step, top + step}, colour::dimensionGrey);
        map.fill({centreX - step, bottom - step, centreX + step, bottom - step}, colour::dimensionGrey);
    }
    const Mask figure = renderText(tinyFont, "3'-0\"");
    // Centres the turned figure between the ends. It is 17 long, so top 2 and bottom 33 give (2 +
    // 33 + 17) / 2 = 26 and a figure on rows 10 to 26.
    const int figureBottom = (top + bottom + figure.width()) / 2;
    const int figureTop = figureBottom - figure.width() + 1;
    // Stops so that one row stays blank before the figure: rows 6 to 8 here and 28 to 29 below it,
    // for top 2 and bottom 33.
    map.fill({centreX, top + 4, centreX, figureTop - 2}, colour::dimensionGrey);
    map.fill({centreX, figureBottom + 2, centreX, bottom - 4}, colour::dimensionGrey);
    // Starts two columns left of the line, which centres the 5-pixel figures on it.
    paintReadingUpwards(map, figure, {centreX - 2, figureBottom}, colour::dimensionGrey);
}

void drawThreeFootMarks(Canvas& map) {
    for (const int centreX : {206, 414}) {
        // Rows 2 to 33 end right above the upper starting line, which begins at row 34; rows 243
        // to 274 begin right below the lower one. Moving the robots means changing these numbers
        // too.
        drawDimension(map, centreX, 2, 33);
        drawDimension(map, centreX, 243, 274);
    }
}

void drawZoneNames(Canvas& map) {
    // The name is 137 long and so covers rows 70 to 206, the same rows as the ramp. The next one
    // is 129 long and takes rows 74 to 202, about the same middle.
    paintReadingUpwards(map, renderText(signFont, "BLUE SCORING ZONE"), {102, 206}, colour::black);
    paintReadingUpwards(map, renderText(signFont, "RED SCORING ZONE"), {510, 202}, colour::black);
}

void drawPositionLabels(Canvas& map) {
    const Mask robotAB = renderText(tinyFont, "A or B ROBOT");
    const Mask robotCD = renderText(tinyFont, "C or D ROBOT");
    const Mask position = renderText(tinyFont, "STARTING POSITION");
    // Left labels start under the outline's inner edge, right labels end
    // there; both reach toward the centre line.
    constexpr int leftStart = 249;
    // The right labels end on this column, so their start is rightEnd + 1 less their width.
    // "STARTING POSITION" is 59 wide and covers 314 to 372; its left twin covers 249 to 307, and
    // the centre line at 310 to 312 stays free.
    constexpr int rightEnd = 372;
    for (const auto& [firstRow, secondRow] : {std::pair{52, 59}, std::pair{260, 266}}) {
        paintUpright(map, robotAB, {leftStart, firstRow}, colour::black);
        paintUpright(map, position, {leftStart, secondRow}, colour::black);
        paintUpright(map, robotCD, {rightEnd + 1 - robotCD.width(), firstRow}, colour::black);
        paintUpright(map, position, {rightEnd + 1 - position.width(), secondRow}, colour::black);
    }
}

void drawRadiusNote(Canvas& map) {
    const Mask radius = renderText(smallFont, "4' RADIUS");
    const Mask typical = renderText(smallFont, "Typ.");
    constexpr Point noteTopLeft{95, 230};
    paintUpright(map, radius, noteTopLeft, colour::black);
    // Ten rows down for a 9-row font leaves one blank row between the lines.
    paintUpright(map, typical, {noteTopLeft.x, noteTopLeft.y + 10}, colour::black);
    // Starts two columns past the last letter: the text is 41 wide, so at column 137, row 232.
    const Point leaderStart{noteTopLeft.x + radius.width() + 1, noteTopLeft.y + 2};
    // The centre lies between pixels; the casts cut it to (198, 195).
    const Point circleCentre{static_cast<int>(field::circleLeftX), static_cast<int>(field::circleLowerY)};
    drawLine(map, leaderStart, circleCentre, colour::black);
}

// Specks and marks go on last, and only on clear ground, so that they never
// touch a line or a letter.
void scatterBlueSpecks(Canvas& map) {
    const Rect zone = field::blueZone;
    SpeckSequence sequence(0x0b1e5eedu);
    // A count of tries, not of specks: the loop ends however full the zone is, and the number
    // placed depends on what has been drawn there before.
    constexpr int attempts = 1400;
    for (int n = 0; n < attempts; ++n) {
        const int x = zone.left + sequence.below(zone.right - zone.left + 1);
        const int y = zone.top + sequence.below(zone.bottom - zone.top + 1);
        // Needs white all round, so specks keep off lines, letters and one another. Columns 65 and
        // 196 never get one, because the zone's edge is their neighbour.
        if (map.clearAround(x, y, colour::white)) map.set(x, y, colour::blue);
    }
}

void patternRedMarks(Canvas& map) {
    const Rect zone = field::redZone;
    constexpr int pitch = 6;
    for (int y = zone.top + 2; y <= zone.bottom - 1; y += pitch) {
        // Every other row moves by half the pitch: row 4 starts at column 427, row 10 at column
        // 430.
        const int offset = ((y - zone.top) / pitch) % 2 == 0 ? 2 : 2 + pitch / 2;
        for (int x = zone.left + offset; x + 1 <= zone.right; x += pitch)
            if (map.clearAround(x, y, colour::white) && map.clearAround(x + 1, y, colour::white)) {
                map.set(x, y, colour::red);
                map.set(x + 1, y, colour::red);
            }
    }
}

// Paints from back to front, each step covering the ones before. The specks and marks must stay at
// the end, as they find their free places by looking for untouched white.
Canvas drawFieldMap(const Canvas& marker) {
    Canvas map(field::width, field::height, colour::white);
    drawFrameAndMargins(map);
    drawWallsAndEdges(map);
    drawRampAndCentreStrip(map);
    drawHalfCircles(map);
    drawRobotsAndStartingLines(map, marker);
    drawThreeFootMarks(map);
    drawZoneNames(map);
    drawPositionLabels(map);
    drawRadiusNote(map);
    scatterBlueSpecks(map);
    patternRedMarks(map);
    return map;
}

// ---------------------------------------------------------------- icon

namespace icon {
// Must stay a multiple of 8 while encodeIco packs eight mask pixels into a byte, and below 256
// because the directory entry stores it in one byte.
constexpr int size = 64;

// Indices into the sixteen-colour palette.
enum Ink : std::uint8_t {
    clear = 0,  // under the mask; black in the colour bitmap, as icons expect
    // From here on the value is also the palette row: nameFill is 9 and gives {221, 110, 0}. Inks
    // and palette have to be reordered together, and values must stay below 16 to fit the four
    // bits per pixel of the ICO.
    chipBody,
    chipLight,
    chipShadow,
    pinLight,
    pinMid,
    pinDark,
    notch,
    pinOneDot,
    nameFill,
    nameOutline,
};

// Entries past the inks above are unused; they fill the palette to sixteen.
constexpr std::array<Rgb, 16> palette{{
    {0, 0, 0},
    {38, 40, 50},
    {78, 82, 96},
    {18, 18, 24},
    {226, 226, 232},
    {170, 172, 182},
    {112, 114, 124},
    {10, 10, 14},
    {130, 134, 150},
    {221, 110, 0},
    {70, 34, 0},
    {128, 128, 128},
    {192, 192, 192},
    {255, 255, 255},
    {0, 0, 255},
    {255, 0, 0},
}};
}  // namespace icon

// Holds palette indices instead of colours, since the ICO stores them as they are and both
// encoders derive transparency from the index clear. As in Canvas, set drops what falls outside
// and at does not check.
class IconPicture {
public:
    IconPicture() : inks_(icon::size * icon::size, icon::clear) {}

    std::uint8_t at(int x, int y) const { return inks_[static_cast<std::size_t>(y * icon::size + x)]; }
    bool transparent(int x, int y) const { return at(x, y) == icon::clear; }

    void set(int x, int y, std::uint8_t ink) {
        if (x >= 0 && y >= 0 && x < icon::size && y < icon::size)
            inks_[static_cast<std::size_t>(y * icon::size + x)] = ink;
    }

    void fill(Rect r, std::uint8_t ink) {
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) set(x, y, ink);
    }

private:
    std::vector<std::uint8_t> inks_;
};

// A dual in-line chip standing upright, eight pins on each long side.
void drawChip(IconPicture& picture) {
    constexpr Rect body{4, 8, 19, 55};
    for (int pin = 0; pin < 8; ++pin) {
        // Pins are 3 rows high with 3 free rows between them; the last one covers rows 53 to 55
        // and ends level with the body.
        const int top = 11 + 6 * pin;
        for (const auto& [left, right] : {std::pair{0, 3}, std::pair{20, 23}}) {
            picture.fill({left, top, right, top}, icon::pinLight);
            picture.fill({left, top + 1, right, top + 1}, icon::pinMid);
            picture.fill({left, top + 2, right, top + 2}, icon::pinDark);
        }
    }
    picture.fill(body, icon::chipBody);
    picture.fill({body.left, body.top, body.right, body.top}, icon::chipLight);
    picture.fill({body.left, body.top, body.left, body.bottom}, icon::chipLight);
    // Follows the light edges, so the two corners where light and shadow meet end up in shadow.
    picture.fill({body.left, body.bottom, body.right, body.bottom}, icon::chipShadow);
    picture.fill({body.right, body.top, body.right, body.bottom}, icon::chipShadow);
    // The notch that marks the top end, and the dot by pin one.
    for (int y = body.top; y <= body.top + 3; ++y)
        for (int x = 9; x <= 14; ++x)
            if ((2 * x - 23) * (2 * x - 23) + (2 * (y - body.top) + 1) * (2 * (y - body.top) + 1) <= 41)
                picture.set(x, y, icon::notch);
    picture.fill({7, 12, 8, 13}, icon::pinOneDot);
}

// True for ink pixels as well as for those beside one, diagonals included. Callers tell rim from
// letter by asking the mask itself.
bool touchesInk(const Mask& mask, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (mask.at(x + dx, y + dy)) return true;
    return false;
}

// The name, in the small pixel font at twice its size, with a dark rim so
// that it reads on light and dark title bars alike.
void drawName(IconPicture& picture) {
    // The names start right of the chip, which ends at column 23. "loom" is 34 wide when doubled
    // and reaches column 60, or 61 with its rim, inside the 64 available.
    const std::array<std::pair<std::string_view, Point>, 2> lines{{{"Way", {27, 15}}, {"loom", {27, 35}}}};
    for (const auto& [text, topLeft] : lines) {
        // Doubled before the rim is worked out, so the rim stays one pixel thick. The loops below
        // run one pixel past each side of the mask to make room for it.
        const Mask letters = scaled(renderText(smallFont, text), 2);
        for (int y = -1; y <= letters.height(); ++y)
            for (int x = -1; x <= letters.width(); ++x)
                if (touchesInk(letters, x, y))
                    picture.set(topLeft.x + x, topLeft.y + y, letters.at(x, y) ? icon::nameFill : icon::nameOutline);
    }
}

IconPicture drawIcon() {
    IconPicture picture;
    drawChip(picture);
    drawName(picture);
    return picture;
}

// ---------------------------------------------------------------- files

class Bytes {
public:
    // Keeps the low eight bits, which lets the wider writers pass shifted values without masking
    // them.
    void u8(std::uint32_t v) { data_.push_back(static_cast<std::uint8_t>(v & 0xffu)); }
    // Low byte first, as BMP and ICO require: 0x1234 becomes 34 12.
    void u16le(std::uint32_t v) { u8(v), u8(v >> 8); }
    void u32le(std::uint32_t v) { u16le(v & 0xffffu), u16le(v >> 16); }
    // High byte first, as PNG and zlib require.
    void u32be(std::uint32_t v) { u8(v >> 24), u8(v >> 16), u8(v >> 8), u8(v); }
    // The span must not view this object's own bytes, because growing the vector may move them.
    void append(std::span<const std::uint8_t> more) { data_.insert(data_.end(), more.begin(), more.end()); }
    void append(std::string_view text) {
        for (const char c : text) u8(static_cast<std::uint8_t>(c));
    }
    std::size_t size() const { return data_.size(); }
    const std::vector<std::uint8_t>& data() const { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

// 96 dots per inch / 0.0254 metres per inch = 3779.5, rounded.
constexpr std::uint32_t pixelsPerMetreAt96Dpi = 3780;

// Writes the 40-byte BITMAPINFOHEADER that BMP and ICO share. The fields have fixed places, so
// neither their order nor their widths may change.
void bitmapInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t imageSize,
                      std::uint32_t colours) {
    out.u32le(40);
    out.u32le(static_cast<std::uint32_t>(width));
    // A positive height means that rows are stored from the bottom up, which is why both callers
    // write their last row first.
    out.u32le(static_cast<std::uint32_t>(height));
    // The number of colour planes, which has to be 1.
    out.u16le(1);
    out.u16le(static_cast<std::uint32_t>(bitsPerPixel));
    out.u32le(0);  // BI_RGB
    out.u32le(imageSize);
    out.u32le(pixelsPerMetreAt96Dpi);
    out.u32le(pixelsPerMetreAt96Dpi);
    out.u32le(colours);
    out.u32le(0);
}

// Bitmap rows are padded to a multiple of four bytes. A 35-pixel row at 24 bits needs 105 bytes
// and takes 108: (840 + 31) / 32 = 27, times 4.
std::uint32_t paddedRowBytes(int width, int bitsPerPixel) {
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

Bytes encodeBmp(const Canvas& picture) {
    const std::uint32_t rowBytes = paddedRowBytes(picture.width(), 24);
    const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(picture.height());
    constexpr std::uint32_t headersSize = 14 + 40;
    Bytes out;
    out.append("BM");
    // The size of the whole file; the offset of the first pixel follows after a reserved zero.
    out.u32le(headersSize + imageSize);
    out.u32le(0);
    out.u32le(headersSize);
    bitmapInfoHeader(out, picture.width(), picture.height(), 24, imageSize, 0);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.at(x, y);
            // Bitmaps store blue first.
            out.u8(c.b), out.u8(c.g), out.u8(c.r);
        }
        while (out.size() - rowStart < rowBytes) out.u8(0);
    }
    return out;
}

Bytes encodeIco(const IconPicture& picture) {
    const std::uint32_t colourRow = paddedRowBytes(icon::size, 4);
    const std::uint32_t maskRow = paddedRowBytes(icon::size, 1);
    // Header, sixteen palette entries of 4 bytes, colour rows and mask rows: 40 + 64 + (32 + 8) *
    // 64 = 2664 bytes. The directory entry carries this number, so it must match what is written
    // below.
    const std::uint32_t bitmapSize = 40 + 16 * 4 + (colourRow + maskRow) * icon::size;
    constexpr std::uint32_t directorySize = 6 + 16;
    Bytes out;
    out.u16le(0);
    out.u16le(1);  // an icon, not a cursor
    out.u16le(1);
    // Width, height, number of colours and a reserved zero.
    out.u8(icon::size), out.u8(icon::size), out.u8(16), out.u8(0);
    out.u16le(1);
    out.u16le(4);
    out.u32le(bitmapSize);
    // The bitmap starts right behind the 6-byte directory and its single 16-byte entry.
    out.u32le(directorySize);

    // The header counts the colour bitmap and the mask together: twice the height.
    bitmapInfoHeader(out, icon::size, 2 * icon::size, 4, (colourRow + maskRow) * icon::size, 16);
    // Blue first again, with a reserved zero as the fourth byte.
    for (const Rgb c : icon::palette) out.u8(c.b), out.u8(c.g), out.u8(c.r), out.u8(0);
    // Two pixels to a byte, the left one in the high half: inks 9 and 10 make 0x9a. A row takes 32
    // bytes, already a multiple of four, so no padding is written.
    for (int y = icon::size - 1; y >= 0; --y)
        for (int x = 0; x < icon::size; x += 2)
            out.u8(static_cast<std::uint32_t>(picture.at(x, y) << 4 | picture.at(x + 1, y)));
    // The mask follows the colours, one bit per pixel with the leftmost in the highest bit. A set
    // bit lets the background show, which works together with black under the clear pixels. Its
    // rows of 8 bytes need no padding either.
    for (int y = icon::size - 1; y >= 0; --y)
        for (int x = 0; x < icon::size; x += 8) {
            std::uint32_t bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (picture.transparent(x + bit, y)) bits |= 0x80u >> bit;
            out.u8(bits);
        }
    return out;
}

// The CRC that PNG prescribes, worked bit by bit from the lowest bit up, starting with all ones
// and inverted at the end. The four bytes "IEND" give 0xae426082.
std::uint32_t crc32(std::span<const std::uint8_t> data) {
    std::uint32_t crc = 0xffffffffu;
    for (const std::uint8_t byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The checksum that ends a zlib stream: a sums the bytes from 1, b sums the values of a. The
// single byte 97 gives a = 98 and b = 98, so 0x00620062; no data gives 1.
std::uint32_t adler32(std::span<const std::uint8_t> data) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        // Reducing at each byte keeps both sums far below the 32-bit limit, however long the data.
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return b << 16 | a;
}

// The type must be four characters long. The length field counts the body alone while the CRC
// covers type and body, so those two are joined first.
void pngChunk(Bytes& out, std::string_view type, const Bytes& body) {
    Bytes typed;
    typed.append(type);
    typed.append(body.data());
    out.u32be(static_cast<std::uint32_t>(body.size()));
    out.append(typed.data());
    out.u32be(crc32(typed.data()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes storedZlib(const std::vector<std::uint8_t>& raw) {
    // A stored block gives its length in 16 bits, so longer data is split.
    constexpr std::size_t largestBlock = 65535;
    Bytes out;
    // The zlib header: deflate with a 32K window. The two bytes read as one number, 0x7801, must
    // divide by 31, so they cannot be changed singly.
    out.u8(0x78), out.u8(0x01);
    std::size_t done = 0;
    // Runs at least once, so that empty input still yields the final block a deflate stream has to
    // end with.
    do {
        const std::size_t length = std::min(largestBlock, raw.size() - done);
        const bool final = done + length == raw.size();
        // Bit 0 marks the last block, and the two zero bits above it mean stored. The rest of the
        // byte is padding, as the length has to start on a byte boundary.
        out.u8(final ? 1u : 0u);
        out.u16le(static_cast<std::uint32_t>(length));
        // The length again with its bits inverted, which the format demands as a check.
        out.u16le(static_cast<std::uint32_t>(~length & 0xffffu));
        out.append(std::span(raw).subspan(done, length));
        done += length;
    } while (done < raw.size());
    // Taken over the plain data, not over the blocks with their headers.
    out.u32be(adler32(raw));
    return out;
}

// Unlike the bitmaps, PNG runs from the top row down and has its own alpha. The image data comes
// to 64 * (1 + 64 * 4) = 16448 bytes, so it fits into one stored block.
Bytes encodePng(const IconPicture& picture) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < icon::size; ++y) {
        // Each row begins with its filter byte, before the first pixel.
        raw.push_back(0);  // filter: none
        for (int x = 0; x < icon::size; ++x) {
            const bool clear = picture.transparent(x, y);
            const Rgb c = clear ? Rgb{0, 0, 0} : icon::palette[picture.at(x, y)];
            raw.insert(raw.end(), {c.r, c.g, c.b, static_cast<std::uint8_t>(clear ? 0 : 255)});
        }
    }
    Bytes header;
    header.u32be(icon::size);
    header.u32be(icon::size);
    header.u8(8);  // bits per channel
    header.u8(6);  // RGBA
    // Compression, filter method and interlacing, all at 0: deflate, the standard filters and no
    // interlacing.
    header.u8(0), header.u8(0), header.u8(0);

    Bytes out;
    // The fixed PNG signature; its line endings reveal a file that was damaged by text conversion.
    out.append(std::array<std::uint8_t, 8>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
    // IHDR has to come first and IEND last.
    pngChunk(out, "IHDR", header);
    pngChunk(out, "IDAT", storedZlib(raw));
    pngChunk(out, "IEND", Bytes{});
    return out;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    // Binary mode keeps a byte of 10 from being turned into a line ending on Windows; an existing
    // file is replaced.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data().data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// Returns 0 on success, 1 when drawing or writing throws, and 2 for a wrong number of arguments.
// The files are written one after another, so those finished before a failure stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: draw_assets OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Makes missing parent folders too, and accepts a folder that is already there.
        std::filesystem::create_directories(folder);
        // Drawn once and used twice, as a file of its own and on the field map.
        const Canvas marker = drawRobot(field::rightRobotWidth, Markings::blueSpecks);
        writeFile(folder / "robot_marker.bmp", encodeBmp(marker));
        writeFile(folder / "field_map.bmp", encodeBmp(drawFieldMap(marker)));
        const IconPicture picture = drawIcon();
        writeFile(folder / "wayloom.ico", encodeIco(picture));
        writeFile(folder / "wayloom.png", encodePng(picture));
    } catch (const std::exception& e) {
        std::cerr << "draw_assets: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
