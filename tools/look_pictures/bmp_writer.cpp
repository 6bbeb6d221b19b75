/*
 * Builds a complete bitmap in memory: a 54-byte header written field by field, then the pixel
 * rows. The picture is first converted to one known 32-bit layout, so the row loop can read its
 * pixels directly whatever format it came in. Header numbers go out through putLittleEndian, which
 * makes the bytes independent of the host's byte order.
 */
#include "bmp_writer.h"

namespace looks {
namespace {

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int byteCount)
{
    // Lowest byte first: 54 in four bytes comes out as 36 00 00 00 in hex.
    for (int i = 0; i < byteCount; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> encodeBmp24(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    // Rows are padded to a multiple of four bytes, as the format demands: 181 pixels take 543
    // bytes, so the row takes 544.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t headerBytes = 14 + 40;
    const std::uint32_t pixelBytes = rowBytes * height;

    std::vector<std::uint8_t> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    putLittleEndian(out, headerBytes + pixelBytes, 4);
    putLittleEndian(out, 0, 4);            // reserved
    putLittleEndian(out, headerBytes, 4);  // offset of the pixels
    putLittleEndian(out, 40, 4);           // BITMAPINFOHEADER
    putLittleEndian(out, width, 4);
    putLittleEndian(out, height, 4);       // positive: rows run bottom-up
    putLittleEndian(out, 1, 2);            // planes
    putLittleEndian(out, 24, 2);           // bits per pixel
    putLittleEndian(out, 0, 4);            // BI_RGB, uncompressed
    putLittleEndian(out, pixelBytes, 4);
    putLittleEndian(out, 2835, 4);         // 72 dpi, horizontally
    putLittleEndian(out, 2835, 4);         // and vertically
    putLittleEndian(out, 0, 4);            // no palette
    putLittleEndian(out, 0, 4);

    // The signed counter matters: an unsigned y would never drop below zero, and the loop would
    // not end.
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (std::uint32_t x = 0; x < width; ++x) {
            out.push_back(static_cast<std::uint8_t>(qBlue(line[x])));
            out.push_back(static_cast<std::uint8_t>(qGreen(line[x])));
            out.push_back(static_cast<std::uint8_t>(qRed(line[x])));
        }
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

}  // namespace looks
