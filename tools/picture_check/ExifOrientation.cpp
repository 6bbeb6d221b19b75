/*
 * Finds the orientation in a TIFF block by checking the header, following its offset to the first
 * directory and walking the entries there. TTiffReader hides the byte order from that walk. Damage
 * met on the way gives an empty result, never an exception.
 */
#include "ExifOrientation.h"

#include <cstddef>

namespace {

constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;
constexpr std::size_t TiffHeaderBytes = 8;
constexpr std::size_t DirectoryEntryBytes = 12;

// TIFF data is little- ("II") or big-endian ("MM") as the camera chose.
class TTiffReader {
public:
  TTiffReader(std::span<const std::uint8_t> bytes, bool bigEndian) : Bytes(bytes), BigEndian(bigEndian) {}

  // Subtracts instead of adding offset and count, which could overflow. With 26 bytes, 12 at
  // offset 20 fail because only 6 remain.
  bool Has(std::size_t offset, std::size_t count) const { return offset <= Bytes.size() && count <= Bytes.size() - offset; }

  // Neither this nor U32 checks bounds; the caller must have established that the bytes exist.
  std::uint16_t U16(std::size_t at) const {
    return BigEndian ? static_cast<std::uint16_t>(Bytes[at] << 8 | Bytes[at + 1])
                     : static_cast<std::uint16_t>(Bytes[at + 1] << 8 | Bytes[at]);
  }

  std::uint32_t U32(std::size_t at) const {
    return BigEndian ? std::uint32_t{U16(at)} << 16 | U16(at + 2) : std::uint32_t{U16(at + 2)} << 16 | U16(at);
  }

private:
  std::span<const std::uint8_t> Bytes;
  bool BigEndian;
};

} // namespace

std::optional<int> ExifOrientationTag(std::span<const std::uint8_t> tiff) {
  if (tiff.size() < TiffHeaderBytes)
    return std::nullopt;
  const bool littleEndian = tiff[0] == 'I' && tiff[1] == 'I';
  const bool bigEndian = tiff[0] == 'M' && tiff[1] == 'M';
  if (!littleEndian && !bigEndian)
    return std::nullopt;
  const TTiffReader reader(tiff, bigEndian);
  // Also confirms the byte order: 42 read the wrong way round would be 10752.
  if (reader.U16(2) != 42)
    return std::nullopt;

  // Orientation lives in the first directory, which describes the main image.
  const std::size_t directory = reader.U32(4);
  if (!reader.Has(directory, 2))
    return std::nullopt;
  const std::size_t entries = reader.U16(directory);
  for (std::size_t i = 0; i < entries; ++i) {
    // Entries follow the two-byte count: a directory at 8 has them at 10, 22, 34 and so on. Each
    // holds its tag at 0, type at 2, count at 4 and value at 8.
    const std::size_t entry = directory + 2 + i * DirectoryEntryBytes;
    if (!reader.Has(entry, DirectoryEntryBytes))
      return std::nullopt;
    if (reader.U16(entry) != OrientationTag)
      continue;
    // A short value sits left-aligned in the entry's four value bytes.
    if (reader.U16(entry + 2) != ShortType || reader.U32(entry + 4) != 1)
      return std::nullopt;
    const int value = reader.U16(entry + 8);
    return value >= 1 && value <= 8 ? std::optional<int>(value) : std::nullopt;
  }
  return std::nullopt;
}
