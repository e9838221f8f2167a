#include "toolkit/toolkit_p.h"

#include <QByteArray>
#include <QResource>

#include <cstdint>
#include <optional>

// The program's pictures are uncompressed 24-bit bitmaps and a 16-colour icon
// with a transparency mask. Reading them here takes a copy of their pixels,
// where Qt's readers would first load every image format plugin it has,
// which is most of the program's start-up beyond Qt's own.

namespace tk::detail {

namespace {

class Bytes {
public:
    explicit Bytes(const QByteArray& bytes) : bytes_(bytes) {}
    bool has(std::int64_t offset, std::int64_t count) const {
        return offset >= 0 && count >= 0 && offset + count <= bytes_.size();
    }
    std::uint32_t u8(std::int64_t at) const { return static_cast<std::uint8_t>(bytes_[qsizetype(at)]); }
    std::uint32_t u16(std::int64_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(std::int64_t at) const { return u16(at) | u16(at + 2) << 16; }
    std::int32_t i32(std::int64_t at) const { return static_cast<std::int32_t>(u32(at)); }
    const uchar* at(std::int64_t offset) const { return reinterpret_cast<const uchar*>(bytes_.constData() + offset); }

private:
    const QByteArray& bytes_;
};

// Rows of a bitmap are padded to whole 32-bit words.
std::int64_t rowBytes(std::int64_t width, std::int64_t bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

std::optional<QImage> readBitmap(const QByteArray& data) {
    const Bytes bytes(data);
    if (!bytes.has(0, 54) || data.left(2) != "BM" || bytes.u16(28) != 24 || bytes.u32(30) != 0) return std::nullopt;
    const std::int64_t offset = bytes.u32(10);
    const std::int64_t width = bytes.i32(18);
    const std::int64_t height = bytes.i32(22);
    const std::int64_t rows = height < 0 ? -height : height;
    const std::int64_t stride = rowBytes(width, 24);
    if (width <= 0 || rows == 0 || !bytes.has(offset, stride * rows)) return std::nullopt;
    const QImage pixels(bytes.at(offset), int(width), int(rows), int(stride), QImage::Format_BGR888);
    return height > 0 ? pixels.mirrored(false, true) : pixels.copy();  // bottom-up unless the height is negative
}

std::optional<QImage> readIcon(const QByteArray& data) {
    const Bytes bytes(data);
    if (!bytes.has(0, 22) || bytes.u16(0) != 0 || bytes.u16(2) != 1 || bytes.u16(4) == 0) return std::nullopt;
    const std::int64_t header = bytes.u32(18);  // of the first image
    if (!bytes.has(header, 40) || bytes.u32(header) != 40 || bytes.u16(header + 14) != 4 || bytes.u32(header + 16) != 0)
        return std::nullopt;
    const std::int64_t width = bytes.i32(header + 4);
    const std::int64_t height = bytes.i32(header + 8) / 2;  // colours and mask, one above the other
    const std::int64_t palette = header + 40;
    const std::int64_t colours = palette + 16 * 4;
    const std::int64_t mask = colours + rowBytes(width, 4) * height;
    if (width <= 0 || height <= 0 || !bytes.has(mask, rowBytes(width, 1) * height)) return std::nullopt;

    QImage icon(int(width), int(height), QImage::Format_ARGB32);
    for (std::int64_t y = 0; y < height; ++y) {
        const std::int64_t row = height - 1 - y;  // bottom-up
        for (std::int64_t x = 0; x < width; ++x) {
            const std::uint32_t pair = bytes.u8(colours + row * rowBytes(width, 4) + x / 2);
            const std::uint32_t index = x % 2 == 0 ? pair >> 4 : pair & 0xF;
            const bool clear = bytes.u8(mask + row * rowBytes(width, 1) + x / 8) >> (7 - x % 8) & 1;
            const std::int64_t entry = palette + index * 4;
            icon.setPixel(int(x), int(y),
                          clear ? 0 : qRgb(int(bytes.u8(entry + 2)), int(bytes.u8(entry + 1)), int(bytes.u8(entry))));
        }
    }
    return icon;
}

}  // namespace

QImage builtInImage(std::string_view fileName) {
    const QString name = QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    const QByteArray data = QResource(":/assets/" + name).uncompressedData();
    std::optional<QImage> image;
    if (name.endsWith(".bmp")) image = readBitmap(data);
    if (name.endsWith(".ico")) image = readIcon(data);
    return image ? *image : QImage::fromData(data);
}

}  // namespace tk::detail
