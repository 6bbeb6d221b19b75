// Checks the committed decorative pictures against the formats and sizes the layouts name, and
// the hand-written bitmap writer against Qt's reader.

#include "core/JpegMarkers.h"
#include "core/PictureFile.h"
#include "tools/generators/look_pictures/BmpWriter.h"
#include "tools/generators/look_pictures/GrainPattern.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A missing or unreadable file gives an empty vector, not an error, so the tests check the size
// before they index into the bytes. Binary mode keeps line-end translation from altering the data.
Bytes ReadLayoutFile(const std::string& relative) {
  std::ifstream in(std::string(LOOK_PICTURES_LAYOUTS_DIR) + "/" + relative, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The programs' own decoder at its smallest scale, as a small box would ask for it.
QImage DecodeEighth(const Bytes& jpeg) {
  // The requested box rounds up, so a partial block of eight still gets a pixel: 1488 x 1984 asks
  // for 186 x 248.
  const TDecodedPicture picture = DecodeJpeg(jpeg.data(), jpeg.size(), [](int width, int height) {
    return TSize{(width + 7) / 8, (height + 7) / 8};
  });
  EXPECT_FALSE(picture.DataEnded || picture.Corrupt) << "the decoder met damaged data";
  // The QImage constructor only wraps the decoder's pixel buffer, which dies with `picture` on
  // return. The copy gives the result its own pixels.
  return QImage(picture.Pixels.data(), picture.Width, picture.Height, picture.Width * 4, QImage::Format_RGB32).copy();
}

struct TJpegCase {
  const char* file;
  int width;
  int height;
};

// GoogleTest finds this by name and prints the file name for a failing case instead of the
// struct's raw bytes.
void PrintTo(const TJpegCase& jpeg, std::ostream* out) { *out << jpeg.file; }

class CommittedJpeg : public ::testing::TestWithParam<TJpegCase> {};

TEST_P(CommittedJpeg, IsBaselineOfTheNamedSizeAndDecodesCleanly) {
  const TJpegCase& expected = GetParam();
  const Bytes jpeg = ReadLayoutFile(expected.file);
  ASSERT_FALSE(jpeg.empty()) << expected.file << " is missing";
  const std::optional<TJpegFrameHeader> frame = ReadJpegHeader(jpeg).Frame;
  // Must stop the test here, because the lines below dereference the optional.
  ASSERT_TRUE(frame.has_value()) << "no frame header";
  EXPECT_EQ(frame->Marker, BaselineFrameMarker) << "not baseline";
  EXPECT_EQ(frame->Width, expected.width);
  EXPECT_EQ(frame->Height, expected.height);
  const QImage small = DecodeEighth(jpeg);
  EXPECT_EQ(small.width(), (expected.width + 7) / 8);
  EXPECT_EQ(small.height(), (expected.height + 7) / 8);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CommittedJpeg,
                         ::testing::Values(TJpegCase{"splash/backdrop.jpg", 1488, 1984},
                                           TJpegCase{"splash/splash.jpg", 1488, 1984},
                                           TJpegCase{"backdrop/backdrop.jpg", 1024, 768}));

TEST(SplashPictures, AreOnePictureInTwoEncodings) {
  const Bytes backdrop = ReadLayoutFile("splash/backdrop.jpg");
  const Bytes splash = ReadLayoutFile("splash/splash.jpg");
  ASSERT_FALSE(backdrop.empty());
  ASSERT_FALSE(splash.empty());
  EXPECT_NE(backdrop, splash);

  const auto a = DecodeEighth(backdrop);
  const auto b = DecodeEighth(splash);
  // Has to be fatal: the loop reads `b` at coordinates taken from the size of `a`.
  ASSERT_EQ(a.size(), b.size());
  long long difference = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  // At 186 x 248 there are 138384 channel values, so the limit of 4 allows a summed difference
  // just under 553536. That leaves room for compression noise but not for another picture.
  const double meanPerChannel = static_cast<double>(difference) / (3.0 * a.width() * a.height());
  EXPECT_LT(meanPerChannel, 4.0) << "the two files show different pictures";
}

// Starts at the highest byte and shifts downwards: 0D 01 00 00 gives 0, 0, 1, then 1 * 256 + 13 =
// 269. `count` may be at most 4, and `at` throws if the field runs past the end.
std::uint32_t LittleEndian(const Bytes& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
  return value;
}

TEST(YellowPattern, Is24BitUncompressedOfTheNamedSize) {
  const Bytes bmp = ReadLayoutFile("splash/pattern.bmp");
  // 54 bytes are the 14-byte file header plus the 40-byte info header, which covers every fixed
  // offset read below.
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(LittleEndian(bmp, 2, 4), bmp.size());
  EXPECT_EQ(LittleEndian(bmp, 14, 4), 40u); // BITMAPINFOHEADER
  EXPECT_EQ(LittleEndian(bmp, 18, 4), 181u);
  EXPECT_EQ(LittleEndian(bmp, 22, 4), 269u);
  EXPECT_EQ(LittleEndian(bmp, 28, 2), 24u);
  EXPECT_EQ(LittleEndian(bmp, 30, 4), 0u); // BI_RGB
  // Rows are padded to a multiple of four: 181 * 3 = 543 becomes 544, and 269 rows take 146336
  // bytes after the pixel offset stored at byte 10.
  EXPECT_EQ(LittleEndian(bmp, 10, 4) + (181 * 3 + 3) / 4 * 4 * 269, bmp.size());
}

TEST(YellowPattern, HasExactlyYellowAndLightYellow) {
  QImage pattern;
  const Bytes bmp = ReadLayoutFile("splash/pattern.bmp");
  ASSERT_TRUE(pattern.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP"));
  std::set<QRgb> colours;
  for (int y = 0; y < pattern.height(); ++y)
    for (int x = 0; x < pattern.width(); ++x)
      colours.insert(pattern.pixel(x, y));
  // Comparing whole sets fails on a third colour as well as on a missing one.
  EXPECT_EQ(colours, (std::set<QRgb>{qRgb(255, 255, 0), qRgb(255, 255, 128)}));
}

// Compares bytes, not pixels, so a change in the header or padding counts too. The size has to
// agree with the one the generator's main passes.
TEST(YellowPattern, CommittedFileMatchesTheGenerator) {
  EXPECT_EQ(ReadLayoutFile("splash/pattern.bmp"), EncodeBmp24(DrawGrainPattern(QSize(181, 269))))
      << "rerun make_look_pictures";
}

// Widths 1-5 take every amount of row padding.
class BmpWriter : public ::testing::TestWithParam<int> {};

// The three channels step differently along x and y, so swapped channels, flipped rows or shifted
// columns all show up. At width 5 a row of 15 bytes is padded to 16, making the file 54 + 48 = 102
// bytes.
TEST_P(BmpWriter, RoundTripsThroughQtsReader) {
  const int width = GetParam();
  QImage original(width, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < width; ++x)
      original.setPixel(x, y, qRgb(40 * x + 1, 70 * y + 2, 10 * (x + y) + 3));
  const Bytes bmp = EncodeBmp24(original);
  EXPECT_EQ(bmp.size(), 54u + (width * 3 + 3) / 4 * 4 * 3);
  QImage read;
  ASSERT_TRUE(read.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP"));
  // QImage treats images of different formats as unequal, so the loaded one is first brought to
  // the original's format.
  EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), original);
}

INSTANTIATE_TEST_SUITE_P(RowPadding, BmpWriter, ::testing::Values(1, 2, 3, 4, 5));

} // namespace
