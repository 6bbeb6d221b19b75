/*
 * Checks the walk over a JPEG's markers, from the start marker to the first scan's data. Small
 * pictures are encoded, then given an Exif orientation, cut short or damaged, and the header read
 * from each must say why the walk ended and what it had found by then. A second test checks the
 * frame's fields and the byte offsets against positions searched for in the same bytes.
 */
#include "core/JpegMarkers.h"
#include "tests/support/JpegFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

struct THeaderCase {
  const char* What;
  std::vector<std::uint8_t> Bytes;
  TJpegWalkEnd End;
  std::optional<std::uint8_t> FrameMarker;
  // Empty when no orientation was read; an upright picture that carries the tag gives 1 instead.
  std::optional<int> ExifOrientation;
};

// Keeps a missing frame as an empty value, so the cases without one compare like the others and
// nothing absent is dereferenced.
std::optional<std::uint8_t> FrameMarkerOf(const TJpegHeader& header) {
  return header.Frame ? std::optional<std::uint8_t>(header.Frame->Marker) : std::nullopt;
}

TEST(ReadJpegHeader, FindsTheCodingAndTheExifOrientationAndNeverReadsPastTheEnd) {
  const std::vector<std::uint8_t> baseline = GradientJpeg(40, 30);
  const std::vector<std::uint8_t> progressive = GradientJpeg(40, 30, true);
  const std::vector<std::uint8_t> rotated = WithExifOrientation(baseline, 6, false);
  const std::vector<std::uint8_t> overlong = FirstBytes(rotated, 24); // APP1 claims more than is there
  const std::uint8_t frame[] = {0xFF, 0xC0};
  const auto frameAt = std::search(baseline.begin(), baseline.end(), std::begin(frame), std::end(frame));
  // Six bytes hold the marker, the length, the precision and half of the height, so the frame is
  // found but cannot be read whole and must not be reported.
  const std::vector<std::uint8_t> cutInFrame =
      FirstBytes(baseline, static_cast<std::size_t>(frameAt - baseline.begin()) + 6);
  // Clearing the 0xFF of the frame marker leaves the file's length alone, so the walk must end as
  // damaged and not as out of bytes.
  std::vector<std::uint8_t> strayByte = baseline;
  strayByte[static_cast<std::size_t>(frameAt - baseline.begin())] = 0x00;

  const THeaderCase cases[] = {
      {"baseline", baseline, TJpegWalkEnd::ImageData, 0xC0, std::nullopt},
      {"progressive", progressive, TJpegWalkEnd::ImageData, 0xC2, std::nullopt},
      {"orientation 6, little-endian", rotated, TJpegWalkEnd::ImageData, 0xC0, 6},
      {"orientation 8, big-endian", WithExifOrientation(progressive, 8, true), TJpegWalkEnd::ImageData, 0xC2, 8},
      {"orientation 1 (upright)", WithExifOrientation(baseline, 1, true), TJpegWalkEnd::ImageData, 0xC0, 1},
      {"Exif without an orientation tag", WithExifOrientation(baseline, 0, false), TJpegWalkEnd::ImageData, 0xC0,
       std::nullopt},
      {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a'}, TJpegWalkEnd::NotJpeg, std::nullopt, std::nullopt},
      {"empty", {}, TJpegWalkEnd::NotJpeg, std::nullopt, std::nullopt},
      {"start marker alone", {0xFF, 0xD8}, TJpegWalkEnd::BytesRanOut, std::nullopt, std::nullopt},
      {"end marker before any scan", {0xFF, 0xD8, 0xFF, 0xD9}, TJpegWalkEnd::EndOfImage, std::nullopt, std::nullopt},
      {"a segment longer than the file", overlong, TJpegWalkEnd::BytesRanOut, std::nullopt, std::nullopt},
      {"cut inside the frame header", cutInFrame, TJpegWalkEnd::BytesRanOut, std::nullopt, std::nullopt},
      {"no marker where the frame should be", strayByte, TJpegWalkEnd::Damaged, std::nullopt, std::nullopt},
  };
  for (const THeaderCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TJpegHeader header = ReadJpegHeader(c.Bytes);
    EXPECT_EQ(header.End, c.End);
    EXPECT_EQ(FrameMarkerOf(header), c.FrameMarker);
    EXPECT_EQ(header.ExifOrientation, c.ExifOrientation);
    // The offset is present exactly when the walk reached image data; every other ending must
    // leave it empty.
    EXPECT_EQ(header.ImageDataOffset.has_value(), c.End == TJpegWalkEnd::ImageData);
  }
}

TEST(ReadJpegHeader, ReadsTheFrameAndWhereTheImageDataStarts) {
  const std::vector<std::uint8_t> jpeg = GradientJpeg(40, 30);
  const TJpegHeader header = ReadJpegHeader(jpeg);
  ASSERT_TRUE(header.Frame);
  EXPECT_EQ(header.Frame->Width, 40);
  EXPECT_EQ(header.Frame->Height, 30);
  EXPECT_EQ(header.Frame->Precision, 8);
  EXPECT_EQ(header.Frame->Components, 3);
  // The frame's offset points at the 0xFF that opens its marker, not at the length or the fields
  // after it.
  EXPECT_EQ(jpeg[header.Frame->Offset], 0xFF);
  EXPECT_EQ(jpeg[header.Frame->Offset + 1], 0xC0);
  // The scan header: marker, length, then the components and three more bytes.
  ASSERT_TRUE(header.ImageDataOffset);
  const std::uint8_t startOfScan[] = {0xFF, 0xDA};
  const auto scan = std::search(jpeg.begin(), jpeg.end(), std::begin(startOfScan), std::end(startOfScan));
  // With three components this is 14 bytes past the scan marker's 0xFF: 2 for the marker, then 12
  // for a segment whose length field counts itself.
  EXPECT_EQ(*header.ImageDataOffset, static_cast<std::size_t>(scan - jpeg.begin()) + 2 + (2 + 1 + 3 * 2 + 3));
}

} // namespace
