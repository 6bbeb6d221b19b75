/*
 * Builds JPEG files in memory and edits their bytes. GradientJpeg and SmoothJpeg compute gradients
 * and pass them to the jpegkit encoder; the other functions start from a finished JPEG and patch
 * its frame header, insert segments at offset 2, just behind the two-byte start marker, or cut it
 * short. Where the frame header or the scan lies comes from ReadJpegHeader. Functions that change
 * a JPEG take it by value, so the caller's copy stays as it was.
 */
#include "tests/support/JpegFixtures.h"

#include "core/JpegMarkers.h"
#include "jpegkit/JpegWriter.h"

#include <algorithm>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

std::vector<std::uint8_t> GradientJpeg(int width, int height, bool progressive, TChroma chroma) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      // The max keeps a picture one pixel wide from dividing by zero. The last column reaches 255;
      // at width 5, x = 2 gives 510 / 4 = 127.
      pixel[0] = static_cast<std::uint8_t>(255 * x / std::max(1, width - 1));
      pixel[1] = static_cast<std::uint8_t>(255 * y / std::max(1, height - 1));
      pixel[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256); // texture: real scan data
    }
  }
  return EncodeJpeg(rgb.data(), width, height,
                    TJpegEncoding{.Quality = 90, .Tune = [progressive, chroma](jpeg_compress_struct& info) {
                                    // Chroma is always sampled once per MCU; luma sets the MCU.
                                    info.comp_info[0].h_samp_factor = chroma == TChroma::Full ? 1 : 2;
                                    // Only Half2x2 doubles luma downwards, so its MCU covers 16x16
                                    // pixels; Half2x1 gives 16x8 and Full 8x8.
                                    info.comp_info[0].v_samp_factor = chroma == TChroma::Half2x2 ? 2 : 1;
                                    if (progressive)
                                      jpeg_simple_progression(&info);
                                    else
                                      info.optimize_coding = TRUE; // as the plain encoder does
                                  }});
}

namespace {

void Put16(std::vector<std::uint8_t>& out, int value, bool bigEndian) {
  const auto high = static_cast<std::uint8_t>(value >> 8);
  const auto low = static_cast<std::uint8_t>(value);
  out.insert(out.end(), bigEndian ? std::initializer_list<std::uint8_t>{high, low}
                                  : std::initializer_list<std::uint8_t>{low, high});
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value, bool bigEndian) {
  // The order decides which half goes first, and Put16 then orders the bytes within it: 8 becomes
  // 00 00 00 08 big-endian and 08 00 00 00 little-endian.
  Put16(out, static_cast<int>(bigEndian ? value >> 16 : value & 0xFFFF), bigEndian);
  Put16(out, static_cast<int>(bigEndian ? value & 0xFFFF : value >> 16), bigEndian);
}

// Offset of the first frame header's marker byte (the one after 0xFF), or npos.
std::size_t FrameMarkerOffset(const std::vector<std::uint8_t>& jpeg) {
  const std::optional<TJpegFrameHeader> frame = ReadJpegHeader(jpeg).Frame;
  return frame ? frame->Offset + 1 : std::string::npos;
}

} // namespace

std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> jpeg, int width, int height) {
  const std::size_t marker = FrameMarkerOffset(jpeg);
  // The last byte written below is at marker + 7, so the file must hold at least marker + 8 bytes.
  if (marker == std::string::npos || marker + 8 > jpeg.size())
    throw std::invalid_argument("no frame header");
  // Frame header: marker, length (2), precision (1), height (2), width (2).
  jpeg[marker + 4] = static_cast<std::uint8_t>(height >> 8);
  // JPEG stores sizes high byte first: a height of 300 becomes 0x01, 0x2C. Two bytes hold at most
  // 65535.
  jpeg[marker + 5] = static_cast<std::uint8_t>(height);
  jpeg[marker + 6] = static_cast<std::uint8_t>(width >> 8);
  jpeg[marker + 7] = static_cast<std::uint8_t>(width);
  return jpeg;
}

int FrameMarker(const std::vector<std::uint8_t>& jpeg) {
  const std::size_t marker = FrameMarkerOffset(jpeg);
  return marker == std::string::npos ? -1 : jpeg[marker];
}

std::vector<std::uint8_t> WithExifOrientation(std::vector<std::uint8_t> jpeg, int orientation, bool bigEndian) {
  std::vector<std::uint8_t> tiff = {bigEndian ? std::uint8_t{'M'} : std::uint8_t{'I'},
                                    bigEndian ? std::uint8_t{'M'} : std::uint8_t{'I'}};
  Put16(tiff, 42, bigEndian);
  Put32(tiff, 8, bigEndian); // first directory right after the header
  // Two entries: an image description offset (a tag that is not orientation) first, so the
  // reader must walk the directory; then orientation, or a second unrelated tag.
  Put16(tiff, 2, bigEndian);
  const auto entry = [&](int tag, int type, int value) {
    Put16(tiff, tag, bigEndian);
    Put16(tiff, type, bigEndian);
    Put32(tiff, 1, bigEndian);     // one value
    Put16(tiff, value, bigEndian); // a short sits left-aligned in the four value bytes
    Put16(tiff, 0, bigEndian);
  };
  entry(0x010E, 2, 0);
  // Both possible tags are greater than 0x010E, so the directory keeps the ascending tag order
  // TIFF asks for.
  entry(orientation > 0 ? 0x0112 : 0x0131, 3, orientation);
  Put32(tiff, 0, bigEndian); // no next directory

  std::vector<std::uint8_t> segment = {0xFF, 0xE1};
  // The length counts its own two bytes and the six of the Exif identifier, but not the marker.
  // The TIFF part is 8 + 2 + 2 * 12 + 4 = 38 bytes, so 46 is written.
  Put16(segment, static_cast<int>(2 + 6 + tiff.size()), true); // JPEG lengths are big-endian
  segment.insert(segment.end(), {'E', 'x', 'i', 'f', 0, 0});
  segment.insert(segment.end(), tiff.begin(), tiff.end());
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

std::vector<std::uint8_t> WithMetadataBefore(std::vector<std::uint8_t> jpeg, std::size_t bytes) {
  constexpr std::size_t SegmentMost = 2 + 0xFFFF; // marker, then a length that counts itself
  constexpr std::size_t SegmentLeast = 4;
  if (bytes < SegmentLeast)
    throw std::invalid_argument("metadata of fewer than 4 bytes");
  // Seeding with the size makes the noise repeatable: the same byte count gives the same metadata
  // on every run.
  std::mt19937 noise(static_cast<std::uint32_t>(bytes));
  std::vector<std::uint8_t> metadata;
  for (std::size_t left = bytes; left > 0;) {
    std::size_t segment = std::min(left, SegmentMost);
    // With 65539 bytes left, a full segment of 65537 would leave 2, too few for a marker and a
    // length. Taking 2 off gives segments of 65535 and 4.
    if (left - segment > 0 && left - segment < SegmentLeast)
      segment -= SegmentLeast - (left - segment); // the last one must still fit a length
    const bool first = metadata.empty();
    metadata.insert(metadata.end(), {0xFF, static_cast<std::uint8_t>(first ? 0xE1 : 0xE2)});
    Put16(metadata, static_cast<int>(segment - 2), true);
    // This cannot go below zero: the check on bytes and the adjustment above keep each segment at
    // 4 bytes or more.
    std::size_t content = segment - SegmentLeast;
    // A first segment too small for the identifier goes out without it, so the total stays exact.
    if (first && content >= 6) {
      metadata.insert(metadata.end(), {'E', 'x', 'i', 'f', 0, 0});
      content -= 6;
    }
    // At least a quarter of the bytes are 0xFF on average, so a reader that searches for markers
    // instead of skipping by length meets false ones.
    for (; content > 0; --content)
      metadata.push_back(noise() % 4 == 0 ? 0xFF : static_cast<std::uint8_t>(noise()));
    left -= segment;
  }
  jpeg.insert(jpeg.begin() + 2, metadata.begin(), metadata.end());
  return jpeg;
}

std::vector<std::uint8_t> FirstBytes(const std::vector<std::uint8_t>& bytes, std::size_t count) {
  // A count past the end gives the whole input.
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size()))};
}

std::size_t ScanDataStart(const std::vector<std::uint8_t>& jpeg) {
  const std::optional<std::size_t> start = ReadJpegHeader(jpeg).ImageDataOffset;
  if (!start)
    throw std::invalid_argument("no scan");
  return *start;
}

std::vector<std::uint8_t> SmoothJpeg(int width, int height, bool progressive) {
  // One buffer serves every row, so the pointer rowAt returns holds its row only until the next
  // call.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  const auto rowAt = [&row, width, height](int y) {
    for (int x = 0; x < width; ++x) {
      // Since x < width and y < height, red and green stay within 40 to 199 and blue within 120 to
      // 199, so no cast wraps.
      row[static_cast<std::size_t>(x) * 3] = static_cast<std::uint8_t>(40 + 160LL * x / width);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(40 + 160LL * y / height);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(120 + 80LL * (x + y) / (width + height));
    }
    return static_cast<const std::uint8_t*>(row.data());
  };
  return EncodeJpegRows(width, height,
                        TJpegEncoding{.Quality = 90,
                                      .Tune =
                                          [progressive](jpeg_compress_struct& info) {
                                            if (progressive)
                                              jpeg_simple_progression(&info);
                                          }},
                        rowAt);
}
