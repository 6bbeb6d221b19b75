/*
 * Walks a JPEG's segments from the byte after FF D8, using each segment's stored length to find
 * the next, until the first scan, an end marker, damage or the end of the bytes. On the way the
 * walk hands a frame segment's payload to FrameHeader and an Exif payload to ExifOrientationTag,
 * which reads it through TTiffReader. What was found before the walk stopped stays in the result,
 * whatever the reason for stopping. Bounds are checked before bytes are read, and the readers rely
 * on that order.
 */
#include "core/JpegMarkers.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;
constexpr std::size_t TiffHeaderBytes = 8;
constexpr std::size_t DirectoryEntryBytes = 12;

// TIFF data is little- ("II") or big-endian ("MM") as the camera chose.
class TTiffReader {
public:
  TTiffReader(std::span<const std::uint8_t> bytes, bool bigEndian) : Bytes(bytes), BigEndian(bigEndian) {}

  // Subtracts instead of adding offset and count, because a huge offset from the file could make
  // the sum wrap. With 20 bytes, offset 18 and count 2 pass; offset 19 leaves 1 byte and fails.
  bool Has(std::size_t offset, std::size_t count) const {
    return offset <= Bytes.size() && count <= Bytes.size() - offset;
  }

  // Does no bounds check: the caller must have established that both bytes exist.
  std::uint16_t U16(std::size_t at) const {
    return BigEndian ? static_cast<std::uint16_t>(Bytes[at] << 8 | Bytes[at + 1])
                     : static_cast<std::uint16_t>(Bytes[at + 1] << 8 | Bytes[at]);
  }

  std::uint32_t U32(std::size_t at) const {
    // The high half is widened before the shift; a 16-bit value would be promoted to int, where
    // shifting by 16 can overflow.
    return BigEndian ? std::uint32_t{U16(at)} << 16 | U16(at + 2) : std::uint32_t{U16(at + 2)} << 16 | U16(at);
  }

private:
  std::span<const std::uint8_t> Bytes;
  bool BigEndian;
};

constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t StartOfScan = 0xDA;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t App1 = 0xE1;
constexpr std::array<std::uint8_t, 6> ExifSignature = {'E', 'x', 'i', 'f', 0, 0};

// C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the
// start-of-frame range without being frames.
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool HasNoLength(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

std::optional<TJpegFrameHeader> FrameHeader(std::uint8_t marker, std::size_t offset,
                                            std::span<const std::uint8_t> payload) {
  // Precision (1), height (2), width (2), component count (1), then the components.
  if (payload.size() < 6)
    return std::nullopt;
  // Payload 08 0B B8 0F A0 03 gives precision 8, height 3000, width 4000 and 3 components. Height
  // comes before width in the file.
  return TJpegFrameHeader{.Marker = marker,
                          .Offset = offset,
                          .Precision = payload[0],
                          .Width = payload[3] << 8 | payload[4],
                          .Height = payload[1] << 8 | payload[2],
                          .Components = payload[5]};
}

bool IsExif(std::uint8_t marker, std::span<const std::uint8_t> payload) {
  // APP1 segments can carry other data, such as XMP, so the marker alone does not decide. The size
  // test must come first to keep the comparison inside the payload.
  return marker == App1 && payload.size() >= ExifSignature.size() &&
         std::equal(ExifSignature.begin(), ExifSignature.end(), payload.begin());
}

} // namespace

TJpegHeader ReadJpegHeader(std::span<const std::uint8_t> jpeg) {
  TJpegHeader header;
  if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != StartOfImage)
    return header;

  std::size_t at = 2;
  for (;;) {
    if (at + 2 > jpeg.size()) {
      header.End = TJpegWalkEnd::BytesRanOut;
      return header;
    }
    if (jpeg[at] != 0xFF) {
      header.End = TJpegWalkEnd::Damaged;
      return header;
    }
    const std::uint8_t marker = jpeg[at + 1];
    if (marker == 0xFF) {
      // Steps one byte, not two, so that the second FF is tried as the marker's start: in FF FF C0
      // the frame's offset is that of the second FF.
      ++at; // fill byte before a marker
      continue;
    }
    if (marker == EndOfImage) {
      header.End = TJpegWalkEnd::EndOfImage;
      return header;
    }
    if (HasNoLength(marker)) {
      at += 2;
      continue;
    }
    if (at + 4 > jpeg.size()) {
      header.End = TJpegWalkEnd::BytesRanOut;
      return header;
    }
    // The length is big-endian in every JPEG and counts its own two bytes but not the marker. With
    // 17, the payload is 15 bytes and the next marker starts at + 19.
    const std::size_t length = static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
    // A smaller length would make length - 2 below wrap around.
    if (length < 2) {
      header.End = TJpegWalkEnd::Damaged;
      return header;
    }
    if (at + 2 + length > jpeg.size()) {
      header.End = TJpegWalkEnd::BytesRanOut;
      return header;
    }
    const std::span<const std::uint8_t> payload = jpeg.subspan(at + 4, length - 2);
    // The first usable frame header wins; one too short to read leaves Frame empty, so a later one
    // can still fill it. Exif orientation works the same way.
    if (IsStartOfFrame(marker) && !header.Frame)
      header.Frame = FrameHeader(marker, at, payload);
    if (IsExif(marker, payload) && !header.ExifOrientation)
      header.ExifOrientation = ExifOrientationTag(payload.subspan(ExifSignature.size()));
    // Everything that describes the image comes before its first scan.
    if (marker == StartOfScan) {
      header.End = TJpegWalkEnd::ImageData;
      header.ScanHeaderOffset = at;
      // May equal jpeg.size() when the bytes end exactly after the scan header.
      header.ImageDataOffset = at + 2 + length;
      return header;
    }
    at += 2 + length;
  }
}

std::optional<int> ExifOrientationTag(std::span<const std::uint8_t> tiff) {
  if (tiff.size() < TiffHeaderBytes)
    return std::nullopt;
  const bool littleEndian = tiff[0] == 'I' && tiff[1] == 'I';
  const bool bigEndian = tiff[0] == 'M' && tiff[1] == 'M';
  if (!littleEndian && !bigEndian)
    return std::nullopt;
  const TTiffReader reader(tiff, bigEndian);
  // 42 is TIFF's fixed check number, read in the byte order just chosen.
  if (reader.U16(2) != 42)
    return std::nullopt;

  // Orientation lives in the first directory, which describes the main image.
  const std::size_t directory = reader.U32(4);
  // The directory's offset counts from the start of the TIFF header and comes from the file, so it
  // can point anywhere.
  if (!reader.Has(directory, 2))
    return std::nullopt;
  const std::size_t entries = reader.U16(directory);
  for (std::size_t i = 0; i < entries; ++i) {
    // Entries follow the two-byte count: with the directory at 8, entry 2 starts at 8 + 2 + 24 =
    // 34.
    const std::size_t entry = directory + 2 + i * DirectoryEntryBytes;
    if (!reader.Has(entry, DirectoryEntryBytes))
      return std::nullopt;
    if (reader.U16(entry) != OrientationTag)
      continue;
    // A short value sits left-aligned in the entry's four value bytes.
    if (reader.U16(entry + 2) != ShortType || reader.U32(entry + 4) != 1)
      return std::nullopt;
    // Left alignment lets the same two-byte read work in both byte orders: 00 06 00 00 in MM and
    // 06 00 00 00 in II both give 6.
    const int value = reader.U16(entry + 8);
    return value >= 1 && value <= 8 ? std::optional<int>(value) : std::nullopt;
  }
  return std::nullopt;
}
