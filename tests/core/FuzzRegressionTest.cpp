// The inputs the decoder's fuzz target keeps: the inputs that once crashed or hung it,
// and its seed corpus, which covers the layouts a photograph can come in. Under the
// sanitizer build these also show that no bad file touches memory it should not.

#include "core/PictureError.h"
#include "core/PictureFile.h"
#include "tests/support/FolderSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path SourceDir = ZRNOVKA_SOURCE_DIR;
const fs::path RegressionDir = SourceDir / "tests" / "core" / "fuzz_regressions";
const fs::path SeedCorpusDir = SourceDir / "fuzz" / "corpus";

// Full scale, a picture box of the quiz window, and a box small enough for the smallest scale.
const TSize Boxes[] = {{0, 0}, {233, 233}, {1, 1}};

TShownPartFor DrawnAt(TSize box) {
  return [box](int, int) { return TShownPart(box); };
}

std::vector<fs::path> InputsIn(const fs::path& folder) {
  std::vector<fs::path> inputs;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename() != "README.md")
      inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

TEST(FuzzRegressions, EveryKeptInputDecodesOrFailsWithAPictureError) {
  std::vector<fs::path> inputs = InputsIn(RegressionDir);
  ASSERT_FALSE(inputs.empty()) << "no regression inputs found in " << RegressionDir;
  const std::vector<fs::path> seeds = InputsIn(SeedCorpusDir);
  ASSERT_FALSE(seeds.empty()) << "no seed corpus found in " << SeedCorpusDir;
  inputs.insert(inputs.end(), seeds.begin(), seeds.end());

  for (const fs::path& input : inputs) {
    const std::vector<std::uint8_t> bytes = ReadBytes(input);
    for (const TSize box : Boxes) {
      SCOPED_TRACE(input.filename().string() + " in a " + std::to_string(box.Width) + "x" + std::to_string(box.Height) +
                   " box");
      try {
        const TDecodedPicture picture = DecodeJpeg(bytes.data(), bytes.size(), DrawnAt(box));
        EXPECT_GT(picture.Width, 0);
        EXPECT_GT(picture.Height, 0);
        EXPECT_LE(picture.Width, picture.NominalWidth);
        EXPECT_LE(picture.Height, picture.NominalHeight);
        EXPECT_EQ(picture.Pixels.size(), static_cast<std::size_t>(picture.Width) * picture.Height * 4);
      } catch (const TPictureError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("JPEG error #", 0), 0u) << error.what();
      } catch (const std::exception& error) {
        ADD_FAILURE() << "not a picture error: " << error.what();
      }
    }
  }
}

struct TKnownInput {
  fs::path Path;
  TSize Box;
  std::string Message; // empty: decodes to Held
  TSize Held;
};

TEST(FuzzRegressions, KnownInputsGiveTheirResult) {
  const TKnownInput cases[] = {
      {SeedCorpusDir / "baseline-gray.jpg", {0, 0}, "", {19, 13}},
      {SeedCorpusDir / "baseline-420.jpg", {1, 1}, "", {3, 3}},
      {SeedCorpusDir / "baseline-444.jpg", {0, 0}, "", {12, 9}},
      {SeedCorpusDir / "progressive-420.jpg", {0, 0}, "", {23, 15}},
      {SeedCorpusDir / "progressive-420.jpg", {1, 1}, "", {3, 2}},
      {SeedCorpusDir / "restart-422.jpg", {0, 0}, "", {33, 16}},
      {SeedCorpusDir / "arithmetic-gray.jpg", {0, 0}, "", {16, 16}},
      {SeedCorpusDir / "truncated-420.jpg", {0, 0}, "", {21, 17}},
      // CMYK has no conversion to RGB in libjpeg (JERR_CONVERSION_NOTIMPL).
      {SeedCorpusDir / "cmyk.jpg", {0, 0}, "JPEG error #26", {}},
      {SeedCorpusDir / "junk.jpg", {0, 0}, "JPEG error #52", {}},
      // Ends where the next marker should be (JERR_INPUT_EOF).
      {SeedCorpusDir / "soi-only.jpg", {0, 0}, "JPEG error #50", {}},
      // A thousand empty scans over a huge picture: too many pixels at full scale, and
      // in a box the work budget stops it (as an image too big, JERR_IMAGE_TOO_BIG)
      // instead of decoding for most of a minute.
      {RegressionDir / "timeout-progressive-empty-scans.jpg", {0, 0}, "JPEG error #40", {}},
      {RegressionDir / "timeout-progressive-empty-scans.jpg", {233, 233}, "JPEG error #40", {}},
  };

  for (const TKnownInput& c : cases) {
    SCOPED_TRACE(c.Path.filename().string() + " in a " + std::to_string(c.Box.Width) + "x" +
                 std::to_string(c.Box.Height) + " box");
    const std::vector<std::uint8_t> bytes = ReadBytes(c.Path);
    try {
      const TDecodedPicture picture = DecodeJpeg(bytes.data(), bytes.size(), DrawnAt(c.Box));
      EXPECT_TRUE(c.Message.empty()) << "decoded, expected: " << c.Message;
      EXPECT_EQ((TSize{picture.Width, picture.Height}), c.Held);
    } catch (const TPictureError& error) {
      EXPECT_EQ(std::string(error.what()), c.Message);
    }
  }
}

TEST(FuzzRegressions, ATruncatedScanEndsInGrey) {
  const std::vector<std::uint8_t> bytes = ReadBytes(SeedCorpusDir / "truncated-420.jpg");
  const TDecodedPicture picture = DecodeJpeg(bytes.data(), bytes.size());
  ASSERT_EQ(picture.Pixels.size(), 21u * 17u * 4u);
  const std::vector<std::uint8_t> lastPixel(picture.Pixels.end() - 4, picture.Pixels.end() - 1);
  EXPECT_EQ(lastPixel, (std::vector<std::uint8_t>{0x80, 0x80, 0x80}));
  const std::vector<std::uint8_t> firstPixel(picture.Pixels.begin(), picture.Pixels.begin() + 3);
  EXPECT_NE(firstPixel, (std::vector<std::uint8_t>{0x80, 0x80, 0x80})) << "the first rows decoded";
  EXPECT_TRUE(picture.DataEnded);
}

} // namespace
