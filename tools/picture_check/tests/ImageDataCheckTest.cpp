/*
 * Checks the verdicts of CheckImageData on JPEGs made in memory. The helpers take an intact file
 * and spoil it in one known way, leaving its header readable, so a wrong verdict points at how the
 * image data was judged.
 */
#include "ImageDataCheck.h"
#include "PictureSetFixture.h"

#include <gtest/gtest.h>

namespace {

// Measured from the start of the scan data, not of the file: with data from byte 600 in a file of
// 1000, the first 800 bytes stay.
std::vector<std::uint8_t> CutHalfwayThroughTheData(const std::vector<std::uint8_t>& jpeg) {
  const std::size_t start = ScanDataStart(jpeg);
  return FirstBytes(jpeg, start + (jpeg.size() - start) / 2);
}

// The decoder now meets a marker inside the scan instead of the end of the input, which libjpeg
// reports with a different warning.
std::vector<std::uint8_t> ClosedWithEndMarker(std::vector<std::uint8_t> jpeg) {
  jpeg.insert(jpeg.end(), {0xFF, 0xD9});
  return jpeg;
}

// Stuffed FF bytes read as a run of one bits, which no optimised Huffman table uses.
std::vector<std::uint8_t> WithBadHuffmanCodes(std::vector<std::uint8_t> jpeg) {
  // Overwrites four FF 00 pairs and keeps the length. They decode to 32 one bits, twice the
  // longest Huffman code of 16 bits; the file needs 8 bytes from the middle on.
  const std::size_t middle = ScanDataStart(jpeg) + (jpeg.size() - ScanDataStart(jpeg)) / 2;
  for (std::size_t i = 0; i < 8; i += 2) {
    jpeg[middle + i] = 0xFF;
    jpeg[middle + i + 1] = 0x00;
  }
  return jpeg;
}

struct TDataCase {
  const char* What;
  std::vector<std::uint8_t> Bytes;
  TImageData Expected;
};

TEST(CheckImageData, TellsDataThatBreaksOffFromAWholePicture) {
  const std::vector<std::uint8_t> baseline = GradientJpeg(96, 64);
  const std::vector<std::uint8_t> progressive = GradientJpeg(96, 64, true);
  const TDataCase cases[] = {
      {"whole baseline", baseline, TImageData::Complete},
      {"whole progressive", progressive, TImageData::Complete},
      {"baseline cut halfway", CutHalfwayThroughTheData(baseline), TImageData::BreaksOff},
      {"progressive cut halfway", CutHalfwayThroughTheData(progressive), TImageData::BreaksOff},
      {"cut, then closed with an end marker", ClosedWithEndMarker(CutHalfwayThroughTheData(baseline)),
       TImageData::BreaksOff},
      {"bad codes inside the data", WithBadHuffmanCodes(baseline), TImageData::Damaged},
      {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a'}, TImageData::Undecodable},
      {"empty", {}, TImageData::Undecodable},
  };
  for (const TDataCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(CheckImageData(c.Bytes), c.Expected);
  }
}

} // namespace
