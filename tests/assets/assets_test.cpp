// The built-in pictures as the program gets them: from the resource, through
// QImage, plus the raw file bytes where the colour depth has to be seen.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the built-in field map, robot marker and icon, first as raw file bytes at fixed header
// offsets and then as decoded pixels. The map and the marker are each loaded once, on first use,
// and shared by the tests that look at pixels. Tables supply the expectations for single points,
// areas, lettering extents and mirror symmetry; a row names its test case and carries the place or
// colour to look for. Coordinates count from zero at the top-left pixel, and rectangles include
// their right and bottom edges.
constexpr const char* fieldMapPath = ":/assets/field_map.bmp";
constexpr const char* markerPath = ":/assets/robot_marker.bmp";
constexpr const char* iconPath = ":/assets/wayloom.ico";

// Holds no alpha, so two pixels that differ only in transparency compare equal here. The icon
// tests check alpha separately for that reason.
struct Rgb {
    int r;
    int g;
    int b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colours are compared as this text in several tests, so a failure prints "(186, 186, 186)" where
// GoogleTest would otherwise dump the bytes of the struct.
std::string describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The colours the field drawing is made of.
constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb lightGrey{220, 220, 220};
constexpr Rgb lineGrey{186, 186, 186};
constexpr Rgb darkGrey{128, 128, 128};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb orange{221, 110, 0};
constexpr Rgb lightBlue{0, 165, 221};
constexpr Rgb robotFrame{149, 74, 74};

// All four edges are inclusive: {3, 1, 61, 275} covers 59 columns and 275 rows. Loops over a Rect
// therefore run with <=, and a single pixel has left equal to right.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when the Lettering test fails, so
// the message shows found and expected edges in words. It must stay in the same namespace as Rect.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "x " << r.left << " to " << r.right << ", y " << r.top << " to " << r.bottom;
}

// A resource that cannot be opened gives an empty array, not an error. Callers must check the size
// before reading at fixed offsets; their ASSERT_GE lines do so and report the path.
QByteArray resourceBytes(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Starts at the highest byte and shifts down to the lowest: bytes 36 01 (hex) give 0x01, then
// 0x0136, which is 310. The cast to an unsigned byte matters because char may be signed, and a
// byte of 0x80 or more would then fill the upper bits with ones. The size may be 1 to 4, and
// offset + size must lie inside the array.
std::uint32_t littleEndian(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + i));
    return value;
}

// Goes through QColor, so the result does not depend on the pixel format or palette Qt chose for
// the image. Alpha is dropped.
Rgb colourAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
}

// The static local is built on the first call and reused, so the thousands of pixel reads decode
// the file once. A failed load leaves a null image for the whole run, which is why tests check
// isNull() or the size before looking at pixels.
const QImage& fieldMap() {
    static const QImage image(QString::fromLatin1(fieldMapPath));
    return image;
}

const QImage& marker() {
    static const QImage image(QString::fromLatin1(markerPath));
    return image;
}

// Table rows hold this value instead of an image, so building the tables loads no picture; image()
// fetches it when the test runs.
enum class Picture { map, marker };

// Every table row carries its name; it names the test case and prints as it.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& row) {
    // GoogleTest accepts only letters, digits and underscores here and needs each name to be
    // unique within its suite. The row "FrameLeft" becomes
    // Assets/PicturePoint.HasItsColour/FrameLeft.
    return row.param.name;
}

// The constraint limits this printer to types with a name member. Without it the template would
// also compete for types such as Rgb, which have no name to print.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const QImage& image(Picture picture) { return picture == Picture::map ? fieldMap() : marker(); }

// ---------------------------------------------------------------- headers

struct BitmapCase {
    const char* name;
    const char* path;
    int width;
    int height;
};

// Carries no state. The fixture ties the suite name to the row type that GetParam() returns; the
// other parameterized fixtures below do the same.
class EmbeddedBitmap : public testing::TestWithParam<BitmapCase> {};

TEST_P(EmbeddedBitmap, IsAnUncompressedBottomUp24BitBmpOfItsSize) {
    const BitmapCase& c = GetParam();
    const QByteArray bytes = resourceBytes(c.path);
    // Has to stop the test: the header reads below go as far as byte 33, and a resource that did
    // not open arrives with size 0.
    ASSERT_GE(bytes.size(), 54) << c.path << " is missing from the resource";
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // The size field in the header must agree with the real length, which catches a file that was
    // cut short or has bytes appended.
    EXPECT_EQ(littleEndian(bytes, 2, 4), static_cast<std::uint32_t>(bytes.size()));
    EXPECT_EQ(littleEndian(bytes, 10, 4), 54u) << "pixels right after the two headers";
    EXPECT_EQ(littleEndian(bytes, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(littleEndian(bytes, 18, 4), static_cast<std::uint32_t>(c.width));
    // The field is signed in the format but is read as unsigned here. A top-down bitmap stores a
    // negative height, so -277 would read as 4294967019 and fail.
    EXPECT_EQ(littleEndian(bytes, 22, 4), static_cast<std::uint32_t>(c.height)) << "positive: bottom-up rows";
    EXPECT_EQ(littleEndian(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(littleEndian(bytes, 30, 4), 0u) << "BI_RGB";
    // Rounds the row up to a multiple of four. The map has 621 * 3 = 1863 bytes, padded to 1864,
    // so the file is 54 + 1864 * 277 = 516382 bytes; the marker has 105, padded to 108, giving 54
    // + 108 * 29 = 3186.
    const int rowBytes = (c.width * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), 54 + rowBytes * c.height) << "rows padded to four bytes";

    const QImage picture(QString::fromLatin1(c.path));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), c.width);
    EXPECT_EQ(picture.height(), c.height);
    EXPECT_FALSE(picture.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(Assets, EmbeddedBitmap,
                         testing::Values(BitmapCase{"FieldMap", fieldMapPath, 621, 277},
                                         BitmapCase{"RobotMarker", markerPath, 35, 29}),
                         caseName<BitmapCase>);

// The icon: sixteen colours with a one-bit mask, decoded here from the bytes
// and compared with what Qt makes of them.
TEST(EmbeddedIcon, IsA64By64SixteenColourIconWithAMask) {
    const QByteArray bytes = resourceBytes(iconPath);
    ASSERT_GE(bytes.size(), 22) << iconPath << " is missing from the resource";
    EXPECT_EQ(littleEndian(bytes, 0, 2), 0u);
    EXPECT_EQ(littleEndian(bytes, 2, 2), 1u) << "an icon, not a cursor";
    // Fatal because everything after it treats the rest of the file as one image. The directory
    // entry starts at byte 6, so its fields are read at 6 plus their place in the entry.
    ASSERT_EQ(littleEndian(bytes, 4, 2), 1u) << "one image";
    EXPECT_EQ(littleEndian(bytes, 6, 1), 64u);
    EXPECT_EQ(littleEndian(bytes, 7, 1), 64u);
    EXPECT_EQ(littleEndian(bytes, 8, 1), 16u) << "colours in the palette";
    EXPECT_EQ(littleEndian(bytes, 12, 2), 4u) << "bits per pixel in the directory";
    // Both numbers come from the directory entry: the length of the image data and the offset at
    // which it starts.
    const int imageSize = static_cast<int>(littleEndian(bytes, 14, 4));
    const int header = static_cast<int>(littleEndian(bytes, 18, 4));

    constexpr int size = 64;
    constexpr int colourRow = size / 2;
    constexpr int maskRow = size / 8;
    // The image data lies in order: a 40-byte header, 16 palette entries of four bytes, the colour
    // rows at two pixels per byte, then the mask rows at eight pixels per byte. With the header at
    // 22, the palette starts at 62, the colours at 126, the mask at 126 + 32 * 64 = 2174, and the
    // file ends at 2174 + 8 * 64 = 2686. Rows of 32 and 8 bytes are already multiples of four and
    // need no padding.
    const int palette = header + 40;
    const int colours = palette + 16 * 4;
    const int mask = colours + colourRow * size;
    // The directory's length and the computed layout must both end exactly at the end of the file.
    // These two checks are fatal because the pixel loop indexes the bytes by that layout.
    ASSERT_EQ(header + imageSize, bytes.size());
    ASSERT_EQ(mask + maskRow * size, bytes.size());
    EXPECT_EQ(littleEndian(bytes, header + 4, 4), 64u);
    // An icon's bitmap header counts the mask's rows as well, so 64 rows of picture are stored as
    // a height of 128.
    EXPECT_EQ(littleEndian(bytes, header + 8, 4), 128u) << "colour bitmap and mask stacked";
    EXPECT_EQ(littleEndian(bytes, header + 14, 2), 4u) << "bits per pixel in the bitmap";
    EXPECT_EQ(littleEndian(bytes, header + 16, 4), 0u) << "BI_RGB";

    const QImage icon(QString::fromLatin1(iconPath));
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    int transparent = 0;
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
        const int row = size - 1 - y;  // both bitmaps are stored bottom-up
        for (int x = 0; x < size; ++x) {
            const auto maskByte = static_cast<std::uint8_t>(bytes.at(mask + row * maskRow + x / 8));
            // The leftmost pixel sits in the highest bit. For x = 10 the byte is number 1 of the
            // row and the shift is 7 - 2 = 5. A set bit means transparent.
            const bool masked = (maskByte >> (7 - x % 8) & 1) != 0;
            const QColor shown = icon.pixelColor(x, y);
            if (masked) {
                ++transparent;
                EXPECT_EQ(shown.alpha(), 0) << "at " << x << ", " << y;
                // The colour under a masked pixel is not compared, since nothing of it is shown.
                continue;
            }
            ++opaque;
            const auto pair = static_cast<std::uint8_t>(bytes.at(colours + row * colourRow + x / 2));
            // The even pixel is the high half of the byte: 0xA3 at x = 4 and 5 gives palette
            // entries 10 and 3.
            const int index = x % 2 == 0 ? pair >> 4 : pair & 0x0f;
            // Palette entries are stored as blue, green, red and an unused byte, so red is read at
            // +2 and blue at +0. The casts keep a component such as 255 from turning into -1.
            const Rgb entry{static_cast<std::uint8_t>(bytes.at(palette + 4 * index + 2)),
                            static_cast<std::uint8_t>(bytes.at(palette + 4 * index + 1)),
                            static_cast<std::uint8_t>(bytes.at(palette + 4 * index))};
            EXPECT_EQ(shown.alpha(), 255) << "at " << x << ", " << y;
            EXPECT_EQ(describe({shown.red(), shown.green(), shown.blue()}), describe(entry)) << "at " << x << ", " << y;
        }
    }
    // These two counts guard the loop itself: an icon that is fully masked or fully opaque could
    // match pixel by pixel and still be the wrong picture. More than 64 * 64 / 8 = 512 pixels must
    // be opaque.
    EXPECT_GT(transparent, 0);
    EXPECT_GT(opaque, size * size / 8) << "the chip and the name cover a good part of the icon";
}

// Reads the PNG from the source folder named at build time, not from the resource, so that folder
// must exist where the test runs.
TEST(DesktopIcon, PngShowsTheSamePictureAsTheIcon) {
    const QImage png(QString::fromUtf8(WAYLOOM_ASSETS_SOURCE_DIR "/wayloom.png"));
    const QImage icon(QString::fromLatin1(iconPath));
    ASSERT_FALSE(png.isNull()) << "wayloom.png does not decode";
    ASSERT_FALSE(icon.isNull());
    // The loop takes its bounds from the PNG and uses them for both pictures, so unequal sizes
    // have to end the test here.
    ASSERT_EQ(png.size(), icon.size());
    EXPECT_TRUE(png.hasAlphaChannel());
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QColor a = png.pixelColor(x, y);
            const QColor b = icon.pixelColor(x, y);
            ASSERT_EQ(a.alpha(), b.alpha()) << "at " << x << ", " << y;
            // Colour is compared only where something is visible, because the two formats may keep
            // different values under fully transparent pixels. The fatal checks stop at the first
            // difference.
            if (a.alpha() != 0) {
                ASSERT_EQ(a.rgb(), b.rgb()) << "at " << x << ", " << y;
            }
        }
}

// ---------------------------------------------------------------- marker

// The marker starts on the map's lower-right outline; any difference would
// show as a seam around it.
TEST(RobotMarker, IsThePixelsOfTheLowerRightOutline) {
    ASSERT_EQ(marker().size(), QSize(35, 29));
    // The place on the map that marker pixel 0, 0 covers. The last one, 34, 28, falls on map pixel
    // 406, 255, so the whole marker lies inside the map. Moving the outline on the map means
    // changing this pair.
    constexpr int left = 372;
    constexpr int top = 227;
    int compared = 0;
    for (int y = 0; y < marker().height(); ++y)
        for (int x = 0; x < marker().width(); ++x) {
            EXPECT_EQ(colourAt(marker(), x, y), colourAt(fieldMap(), left + x, top + y))
                << "marker pixel " << x << ", " << y;
            ++compared;
        }
    // 35 * 29 pixels, which proves that the loop covered the whole marker.
    EXPECT_EQ(compared, 1015);
}

// Only the number is tested here; the comparison with the map above settles where each speck lies.
TEST(RobotMarker, HasFortySixBlueSpecks) {
    int specks = 0;
    for (int y = 0; y < marker().height(); ++y)
        for (int x = 0; x < marker().width(); ++x) specks += colourAt(marker(), x, y) == blue ? 1 : 0;
    EXPECT_EQ(specks, 46);
}

// ---------------------------------------------------------------- points

struct PointCase {
    const char* name;
    Picture picture;
    int x;
    int y;
    Rgb colour;
};

class PicturePoint : public testing::TestWithParam<PointCase> {};

TEST_P(PicturePoint, HasItsColour) {
    const PointCase& c = GetParam();
    // A null image has to be caught first. Qt answers a position outside an image with an invalid
    // colour whose components are zero, so the rows that expect black would otherwise pass without
    // a picture.
    ASSERT_FALSE(image(c.picture).isNull());
    EXPECT_EQ(describe(colourAt(image(c.picture), c.x, c.y)), describe(c.colour)) << "at " << c.x << ", " << c.y;
}

// Neighbouring rows pin an edge to the pixel: the top gap is white up to x 121 and black again at
// 122, and the left end wall goes black, white, black at 62, 63 and 64. Marker rows are in the
// marker's own coordinates. Add 372 and 227 for the map, so MarkerBeforeBar at 3, 14 is the same
// pixel as LowerRightBarBefore at 375, 241, and both must be changed together.
const std::vector<PointCase> points{
    // frame and its gaps
    {"FrameLeft", Picture::map, 1, 138, black},
    {"FrameLeftInner", Picture::map, 2, 50, black},
    {"FrameRight", Picture::map, 620, 138, black},
    {"FrameRightInner", Picture::map, 619, 200, black},
    {"FrameTop", Picture::map, 300, 0, black},
    {"FrameBottom", Picture::map, 40, 276, black},
    {"GapTopLeft", Picture::map, 85, 0, white},
    {"GapTopLeftEnd", Picture::map, 121, 0, white},
    {"FrameBesideGap", Picture::map, 122, 0, black},
    {"GapBottomRight", Picture::map, 536, 276, white},
    {"GapBottomLeft", Picture::map, 100, 276, white},
    {"GapTopRight", Picture::map, 500, 0, white},
    // margins, end walls, long sides
    {"MarginLeft", Picture::map, 3, 138, lightGrey},
    {"MarginLeftInner", Picture::map, 61, 20, lightGrey},
    {"MarginRight", Picture::map, 560, 250, lightGrey},
    {"MarginRightOuter", Picture::map, 618, 138, lightGrey},
    {"EndWallLeftOuter", Picture::map, 62, 138, black},
    {"EndWallLeftBetween", Picture::map, 63, 138, white},
    {"EndWallLeftInner", Picture::map, 64, 138, black},
    {"EndWallRightInner", Picture::map, 557, 138, lineGrey},
    {"EndWallRightBetween", Picture::map, 558, 138, white},
    {"EndWallRightOuter", Picture::map, 559, 138, black},
    {"LongSideTop", Picture::map, 150, 1, lineGrey},
    {"LongSideBottom", Picture::map, 470, 275, lineGrey},
    // blue scoring zone and its edge
    {"BlueZoneGround", Picture::map, 196, 140, white},
    {"BlueZoneGroundByLetters", Picture::map, 112, 138, white},
    {"BlueZoneSpeck", Picture::map, 82, 3, blue},
    {"BlueZoneLettering", Picture::map, 111, 206, black},
    {"BlueEdgeOuter", Picture::map, 197, 140, lineGrey},
    {"BlueEdgeBetween", Picture::map, 198, 140, white},
    {"BlueEdgeInner", Picture::map, 199, 140, lineGrey},
    // middle field and centre line
    {"MiddleField", Picture::map, 260, 10, lightGrey},
    {"MiddleFieldLow", Picture::map, 360, 268, lightGrey},
    {"CentreLineUpperLeft", Picture::map, 310, 30, lineGrey},
    {"CentreLineUpper", Picture::map, 311, 30, black},
    {"CentreLineUpperRight", Picture::map, 312, 30, lineGrey},
    {"CentreLineLower", Picture::map, 311, 250, black},
    // ramp, plates, centre strip
    {"RampLeft", Picture::map, 201, 71, orange},
    {"RampRight", Picture::map, 421, 206, orange},
    {"RampDot", Picture::map, 202, 72, white},
    {"RampEdgeTop", Picture::map, 250, 69, lineGrey},
    {"RampEdgeBottom", Picture::map, 380, 207, lineGrey},
    {"RampPlateLeft", Picture::map, 231, 112, white},
    {"RampPlateRight", Picture::map, 390, 164, white},
    {"CentreStrip", Picture::map, 289, 70, white},
    {"CentreStripRight", Picture::map, 332, 206, white},
    {"BoxOutlineTop", Picture::map, 299, 73, lightBlue},
    {"BoxOutlineBottom", Picture::map, 322, 203, lightBlue},
    {"BoxInside", Picture::map, 310, 138, white},
    // red scoring zone and its edge
    {"RedEdgeInner", Picture::map, 422, 40, lineGrey},
    {"RedEdgeBetween", Picture::map, 423, 40, white},
    {"RedEdgeOuter", Picture::map, 424, 40, black},
    {"RedZoneGround", Picture::map, 425, 138, white},
    {"RedZoneMark", Picture::map, 427, 4, red},
    {"RedZoneLettering", Picture::map, 510, 74, black},
    // robot outlines
    {"UpperLeftOutline", Picture::map, 215, 21, robotFrame},
    {"UpperLeftOutlineInner", Picture::map, 250, 49, robotFrame},
    {"LowerLeftOutline", Picture::map, 250, 227, robotFrame},
    {"UpperRightOutline", Picture::map, 406, 21, robotFrame},
    {"LowerRightOutline", Picture::map, 372, 255, robotFrame},
    // starting lines: solid bar, double line, nothing between outlines
    {"UpperLeftBar", Picture::map, 215, 35, lineGrey},
    {"UpperLeftBarEnd", Picture::map, 245, 35, lineGrey},
    {"UpperLeftBarPast", Picture::map, 246, 35, lightGrey},
    {"LowerRightBar", Picture::map, 406, 241, lineGrey},
    {"LowerRightBarStart", Picture::map, 376, 241, lineGrey},
    {"LowerRightBarBefore", Picture::map, 375, 241, lightGrey},
    {"UpperLeftDoubleTop", Picture::map, 210, 34, lineGrey},
    {"UpperLeftDoubleBetween", Picture::map, 210, 35, white},
    {"UpperLeftDoubleBottom", Picture::map, 210, 36, lineGrey},
    {"LowerRightDoubleTop", Picture::map, 420, 240, lineGrey},
    {"LowerRightDoubleBetween", Picture::map, 420, 241, white},
    {"LowerRightDoubleBottom", Picture::map, 420, 242, lineGrey},
    {"NothingBetweenUpperOutlines", Picture::map, 290, 35, lightGrey},
    {"NothingBetweenLowerOutlines", Picture::map, 340, 241, lightGrey},
    // three-foot marks
    {"ThreeFootUpperLeftTip", Picture::map, 206, 2, darkGrey},
    {"ThreeFootUpperLeftArrow", Picture::map, 203, 5, darkGrey},
    {"ThreeFootUpperLeftLowerTip", Picture::map, 206, 33, darkGrey},
    {"ThreeFootLowerLeftTip", Picture::map, 206, 274, darkGrey},
    {"ThreeFootUpperRightTip", Picture::map, 414, 2, darkGrey},
    {"ThreeFootLowerRightArrow", Picture::map, 417, 246, darkGrey},
    // half circles: the outer and the inner line, white between
    {"UpperLeftCircleOuter", Picture::map, 152, 80, lineGrey},
    {"UpperLeftCircleBetween", Picture::map, 153, 80, white},
    {"UpperLeftCircleInner", Picture::map, 154, 80, lineGrey},
    {"UpperLeftCircleTop", Picture::map, 198, 34, lineGrey},
    {"UpperLeftCircleBottom", Picture::map, 198, 127, lineGrey},
    {"LowerLeftCircleTop", Picture::map, 198, 149, lineGrey},
    {"LowerLeftCircleOuter", Picture::map, 152, 196, lineGrey},
    {"UpperRightCircleOuter", Picture::map, 469, 81, lineGrey},
    {"UpperRightCircleBetween", Picture::map, 468, 81, white},
    {"LowerRightCircleInner", Picture::map, 467, 195, lineGrey},
    {"LowerRightCircleBottom", Picture::map, 423, 242, lineGrey},
    {"GapBetweenCircles", Picture::map, 190, 138, white},
    // radius note and its leader
    {"RadiusNote", Picture::map, 95, 240, black},
    {"LeaderAtCircleCentre", Picture::map, 198, 195, black},
    // position labels
    {"LabelUpperLeft", Picture::map, 250, 52, black},
    {"LabelLowerRight", Picture::map, 372, 270, black},
    // the marker itself
    {"MarkerTopCorner", Picture::marker, 10, 3, robotFrame},
    {"MarkerTopEdge", Picture::marker, 17, 1, robotFrame},
    {"MarkerBodyBelowTopEdge", Picture::marker, 17, 2, lightGrey},
    {"MarkerLeftSide", Picture::marker, 1, 8, robotFrame},
    {"MarkerBesideLeftSide", Picture::marker, 2, 8, lightGrey},
    {"MarkerBottomCorner", Picture::marker, 34, 24, robotFrame},
    {"MarkerBottomEdge", Picture::marker, 17, 27, robotFrame},
    {"MarkerBodyAboveBottomEdge", Picture::marker, 17, 26, lightGrey},
    {"MarkerLeftSlot", Picture::marker, 3, 25, lightGrey},
    {"MarkerLeftSlotEnd", Picture::marker, 9, 25, lightGrey},
    {"MarkerBesideLeftSlot", Picture::marker, 10, 25, robotFrame},
    {"MarkerRightSlot", Picture::marker, 31, 25, lightGrey},
    {"MarkerBarStart", Picture::marker, 4, 13, lineGrey},
    {"MarkerBeforeBar", Picture::marker, 3, 14, lightGrey},
    {"MarkerBarThroughEdge", Picture::marker, 34, 15, lineGrey},
    {"MarkerFrameAboveBar", Picture::marker, 34, 12, robotFrame},
};

INSTANTIATE_TEST_SUITE_P(Assets, PicturePoint, testing::ValuesIn(points), caseName<PointCase>);

// ---------------------------------------------------------------- regions

struct RegionCase {
    const char* name;
    Picture picture;
    Rect area;
    // Any colour outside this list is a failure, so the list also has to contain the required
    // colour.
    std::vector<Rgb> allowed;
    Rgb required;
};

class PictureRegion : public testing::TestWithParam<RegionCase> {};

// Checks both directions: no pixel may have a colour outside the list, and the required colour
// must occur at least once. Strays are reported one by one without ending the test, so a run shows
// the full extent of a wrong patch.
TEST_P(PictureRegion, HoldsOnlyItsColours) {
    const RegionCase& c = GetParam();
    const QImage& picture = image(c.picture);
    ASSERT_FALSE(picture.isNull());
    int required = 0;
    for (int y = c.area.top; y <= c.area.bottom; ++y)
        for (int x = c.area.left; x <= c.area.right; ++x) {
            const Rgb found = colourAt(picture, x, y);
            required += found == c.required ? 1 : 0;
            if (std::find(c.allowed.begin(), c.allowed.end(), found) == c.allowed.end())
                ADD_FAILURE() << "stray colour " << describe(found) << " at " << x << ", " << y;
        }
    // Without this, an area painted over in one permitted colour would pass; a blue zone with no
    // specks left, for example, is all white and has no stray colour.
    EXPECT_GT(required, 0) << "no " << describe(c.required);
}

// The areas stop just short of the lines around them. MarginLeft runs from 3 to 61 because the
// frame takes x 2 and the end wall starts at 62; one column more would bring in black as a stray.
const std::vector<RegionCase> regions{
    {"MarginLeft", Picture::map, {3, 1, 61, 275}, {lightGrey}, lightGrey},
    {"MarginRight", Picture::map, {560, 1, 618, 275}, {lightGrey}, lightGrey},
    {"BlueZoneHasBlueSpecks", Picture::map, {65, 2, 196, 274}, {white, blue, black, lineGrey}, blue},
    {"RedZoneHasRedMarks", Picture::map, {425, 2, 556, 274}, {white, red, black, lineGrey}, red},
    {"LeftRampIsOrangeWithWhiteDots", Picture::map, {200, 70, 288, 111}, {orange, white}, white},
    {"RightRampIsOrangeWithWhiteDots", Picture::map, {333, 165, 421, 206}, {orange, white}, white},
    {"LeftPlateIsLettered", Picture::map, {231, 112, 246, 164}, {white, black}, black},
    {"RightPlateIsLettered", Picture::map, {375, 112, 390, 164}, {white, black}, black},
    {"CentreStripHoldsBoxes", Picture::map, {289, 70, 332, 206}, {white, lightBlue}, lightBlue},
    {"LeftOutlinesHaveRedMarks", Picture::map, {217, 229, 248, 253}, {lightGrey, robotFrame, lineGrey, red}, red},
    {"RightOutlinesHaveBlueSpecks", Picture::map, {374, 23, 404, 47}, {lightGrey, robotFrame, lineGrey, blue}, blue},
    {"ThreeFootMark", Picture::map, {203, 2, 209, 33}, {darkGrey, lightGrey}, darkGrey},
    {"WholeMarker", Picture::marker, {0, 0, 34, 28}, {robotFrame, lightGrey, lineGrey, blue}, blue},
};

INSTANTIATE_TEST_SUITE_P(Assets, PictureRegion, testing::ValuesIn(regions), caseName<RegionCase>);

// ---------------------------------------------------------------- lettering

// The ink of a lettering, found inside a search window that holds nothing
// else of that colour, must fill exactly its place on the map.
struct LetteringCase {
    const char* name;
    // Has to be free of other pixels in the same ink, since any of them widens the result. It
    // should also be larger than the expected place, or lettering that has grown past it goes
    // unseen.
    Rect window;
    Rgb ink;
    Rect expected;
};

class Lettering : public testing::TestWithParam<LetteringCase> {};

// Compares only the outer extent of the ink. The shapes of the letters inside it are not tested.
TEST_P(Lettering, FillsItsPlace) {
    const LetteringCase& c = GetParam();
    ASSERT_FALSE(fieldMap().isNull());
    // Starts inside out, with each edge just beyond the opposite side of the window, so the first
    // ink pixel sets all four. For the window {65, 2, 140, 225} that is {141, 226, 64, 1}. If no
    // ink is found these values remain and cannot equal a real place, so an empty window fails
    // without a separate flag.
    Rect found{c.window.right + 1, c.window.bottom + 1, c.window.left - 1, c.window.top - 1};
    for (int y = c.window.top; y <= c.window.bottom; ++y)
        for (int x = c.window.left; x <= c.window.right; ++x)
            if (colourAt(fieldMap(), x, y) == c.ink) {
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
                found.right = std::max(found.right, x);
                found.bottom = std::max(found.bottom, y);
            }
    EXPECT_EQ(found, c.expected);
}

// Windows are cut to keep other black out. BlueScoringZone ends at row 225 because the radius
// note's window starts at 226, and the left position labels end at x 309 because the centre line
// takes 310 to 312. The three-foot rows mirror about row 138: 2 to 33 becomes 276 - 33 = 243 to
// 276 - 2 = 274.
const std::vector<LetteringCase> letterings{
    {"BlueScoringZone", {65, 2, 140, 225}, black, {102, 70, 111, 206}},
    {"RedScoringZone", {425, 2, 556, 274}, black, {510, 74, 519, 202}},
    {"RadiusNote", {65, 226, 136, 274}, black, {95, 230, 135, 248}},
    {"ThreeFootUpperLeft", {200, 2, 214, 33}, darkGrey, {203, 2, 209, 33}},
    {"ThreeFootLowerLeft", {200, 243, 214, 274}, darkGrey, {203, 243, 209, 274}},
    {"ThreeFootUpperRight", {407, 2, 421, 33}, darkGrey, {411, 2, 417, 33}},
    {"ThreeFootLowerRight", {407, 243, 421, 274}, darkGrey, {411, 243, 417, 274}},
    // "STARTING POSITION" is 59 pixels wide in the 5-pixel capitals, so the
    // labels reach a few pixels further toward the centre line than 56 and
    // 54; they keep their rows, their outer edges and clear of that line.
    {"PositionUpperLeft", {230, 50, 309, 66}, black, {249, 52, 307, 63}},
    {"PositionLowerLeft", {230, 257, 309, 273}, black, {249, 260, 307, 270}},
    {"PositionUpperRight", {313, 50, 390, 66}, black, {314, 52, 372, 63}},
    {"PositionLowerRight", {313, 257, 390, 273}, black, {314, 260, 372, 270}},
};

INSTANTIATE_TEST_SUITE_P(Assets, Lettering, testing::ValuesIn(letterings), caseName<LetteringCase>);

// ---------------------------------------------------------------- symmetry

// Lines, areas and outlines mirror about row 138. Lettering, the leader and
// the specks need not: a pixel pair where either side is one of their inks
// is left out.
struct MirrorCase {
    const char* name;
    Rgb colour;
};

// Black counts as free although the frame and the centre line are black too, so their symmetry is
// not covered by the mirror test.
bool isFreeInk(Rgb c) { return c == black || c == blue || c == red || c == darkGrey; }

class MirrorAboutRow138 : public testing::TestWithParam<MirrorCase> {};

// For each layout colour, a pixel has it exactly when its mirror pixel does. What the other pixel
// holds instead does not matter; a grey line facing white is reported in the grey row only.
TEST_P(MirrorAboutRow138, HoldsForLayoutColour) {
    const MirrorCase& c = GetParam();
    ASSERT_FALSE(fieldMap().isNull());
    int pixels = 0;
    for (int y = 0; y < fieldMap().height(); ++y)
        for (int x = 0; x < fieldMap().width(); ++x) {
            const Rgb top = colourAt(fieldMap(), x, y);
            // With 277 rows, row 0 is paired with 276 and row 138 with itself. The loop runs over
            // all rows, so each pair is visited from both sides and a mismatch is reported twice,
            // once at each row.
            const Rgb bottom = colourAt(fieldMap(), x, fieldMap().height() - 1 - y);
            if (isFreeInk(top) || isFreeInk(bottom)) continue;
            pixels += top == c.colour ? 1 : 0;
            if ((top == c.colour) != (bottom == c.colour)) ADD_FAILURE() << "at " << x << ", " << y;
        }
    // Fails if the colour is missing from the compared pixels, since a map without it would be
    // perfectly symmetrical.
    EXPECT_GT(pixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Assets, MirrorAboutRow138,
                         testing::Values(MirrorCase{"LineGrey", lineGrey}, MirrorCase{"RobotFrame", robotFrame},
                                         MirrorCase{"RampOrange", orange}, MirrorCase{"BoxBlue", lightBlue}),
                         caseName<MirrorCase>);

}  // namespace
