/*
 * Feeds ScanJpegHeader files whose coding and orientation are known, then inputs that are foreign,
 * empty or cut short. For the cut ones the expected result is fewer facts, not an error.
 */
#include "JpegHeaderScan.h"
#include "PictureSetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

struct THeaderCase {
  const char* What;
  std::vector<std::uint8_t> Bytes;
  std::optional<std::uint8_t> FrameMarker;
  std::optional<int> ExifOrientation;
};

TEST(ScanJpegHeader, FindsTheCodingAndTheExifOrientationAndNeverReadsPastTheEnd) {
  const std::vector<std::uint8_t> baseline = GradientJpeg(40, 30);
  const std::vector<std::uint8_t> progressive = GradientJpeg(40, 30, true);
  const std::vector<std::uint8_t> rotated = WithExifOrientation(baseline, 6, false);
  // The 24 bytes hold the start marker (2), the APP1 marker and length (4), the Exif signature (6)
  // and 12 bytes of its directory data. The frame header lies behind this segment, so neither fact
  // can be found.
  const std::vector<std::uint8_t> overlong = FirstBytes(rotated, 24); // APP1 claims more than is there
  const std::uint8_t frame[] = {0xFF, 0xC0};
  const auto frameAt = std::search(baseline.begin(), baseline.end(), std::begin(frame), std::end(frame));
  // Six bytes from the frame marker keep the marker, its length and two bytes of payload. The
  // stated length then reaches past the end, and the scan must stop before it records the marker
  // it has already seen.
  const std::vector<std::uint8_t> cutInFrame = FirstBytes(baseline, static_cast<std::size_t>(frameAt - baseline.begin()) + 6);

  const THeaderCase cases[] = {
      {"baseline", baseline, 0xC0, std::nullopt},
      {"progressive", progressive, 0xC2, std::nullopt},
      {"orientation 6, little-endian", rotated, 0xC0, 6},
      {"orientation 8, big-endian", WithExifOrientation(progressive, 8, true), 0xC2, 8},
      {"orientation 1 (upright)", WithExifOrientation(baseline, 1, true), 0xC0, 1},
      {"Exif without an orientation tag", WithExifOrientation(baseline, 0, false), 0xC0, std::nullopt},
      {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a'}, std::nullopt, std::nullopt},
      {"empty", {}, std::nullopt, std::nullopt},
      {"a segment longer than the file", overlong, std::nullopt, std::nullopt},
      {"cut inside the frame header", cutInFrame, std::nullopt, std::nullopt},
  };
  for (const THeaderCase& c : cases) {
    SCOPED_TRACE(c.What);
    // The scan gets exactly the bytes of the case, and both facts are compared even when the first
    // one differs.
    const TJpegHeaderFacts facts = ScanJpegHeader(c.Bytes);
    EXPECT_EQ(facts.FrameMarker, c.FrameMarker);
    EXPECT_EQ(facts.ExifOrientation, c.ExifOrientation);
  }
}

} // namespace
