#include "JpegErrorManager.h"
#include "PictureError.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>
#include <jerror.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

// Where the entropy-coded data of a JPEG starts (after its start-of-scan marker).
std::size_t ScanStart(const std::vector<std::uint8_t>& jpeg) {
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
      return i + 2;
  return jpeg.size();
}

std::vector<std::uint8_t> FirstBytes(const std::vector<std::uint8_t>& bytes, std::size_t count) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

struct TFileCase {
  const char* What;
  std::string Path;                              // as the slot is asked to load it
  std::function<void(TScratchFolder&)> Make;     // puts the file (or not) in place
  std::string Message;                           // empty: the picture loads
};

TEST(LoadPictureFile, BadFilesFailWithTheirMessageAndTheSlotKeepsItsPicture) {
  const std::vector<std::uint8_t> valid = GradientJpeg(48, 32);
  const std::vector<std::uint8_t> bigger = GradientJpeg(64, 64);
  const auto file = [](std::string path, std::vector<std::uint8_t> bytes) {
    return [path, bytes](TScratchFolder& folder) { folder.Write(path, bytes); };
  };
  const TFileCase cases[] = {
      {"missing", HostPath("obr/0/5.jpg"), [](TScratchFolder&) {}, "Cannot open file " + HostPath("obr/0/5.jpg")},
      {"not JPEG data", "gif.jpg", file("gif.jpg", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}), "JPEG error #52"},
      {"empty", "empty.jpg", file("empty.jpg", {}), "JPEG error #41"},
      {"cut inside the header", "header.jpg", file("header.jpg", FirstBytes(valid, 30)), "JPEG error #50"},
      {"a directory", "folder.jpg", [](TScratchFolder&) { std::filesystem::create_directory("folder.jpg"); },
       "Cannot open file folder.jpg"},
      {"unknown extension", "picture.png", file("picture.png", valid),
       "Unknown picture file extension (.png): picture.png"},
      {"no extension", "picture", file("picture", valid), "Unknown picture file extension (): picture"},
      {"dot in a folder name only", HostPath("obr.jpg/picture"), file(HostPath("obr.jpg/picture"), valid),
       "Unknown picture file extension (): " + HostPath("obr.jpg/picture")},
      {"absurd claimed size", "huge.jpg", file("huge.jpg", WithClaimedSize(valid, 65000, 65000)), "JPEG error #40"},
      {"extension in capitals", "UPPER.JPG", file("UPPER.JPG", bigger), ""},
      {"long extension", "long.jpeg", file("long.jpeg", bigger), ""},
      {"cut after the header", "cut.jpg",
       file("cut.jpg", FirstBytes(bigger, ScanStart(bigger) + (bigger.size() - ScanStart(bigger)) / 2)), ""},
  };

  for (const TFileCase& c : cases) {
    SCOPED_TRACE(c.What);
    TScratchFolder folder;
    folder.Write("previous.jpg", valid);
    TDecodingSlot slot;
    slot.LoadPicture("previous.jpg");
    const TDecodedPicture previous = slot.Picture;
    c.Make(folder);

    if (c.Message.empty()) {
      ASSERT_NO_THROW(slot.LoadPicture(c.Path));
      EXPECT_EQ(slot.Picture.NominalWidth, 64);
      EXPECT_EQ(slot.Picture.Rgb.size(), 64u * 64u * 3u);
      continue;
    }
    try {
      slot.LoadPicture(c.Path);
      ADD_FAILURE() << "loaded, expected: " << c.Message;
    } catch (const TPictureError& error) {
      EXPECT_EQ(std::string(error.what()), c.Message);
    }
    EXPECT_EQ(slot.LoadedPath, "previous.jpg");
    EXPECT_EQ(slot.Picture.Rgb, previous.Rgb) << "the slot keeps the picture it had";
  }
}

TEST(JpegErrorText, CodesFromTheAlignTypeErrorOnReadOneLower) {
  EXPECT_EQ(JpegErrorText(JERR_ARITH_NOTIMPL), "JPEG error #1");
  EXPECT_EQ(JpegErrorText(JERR_BAD_ALIGN_TYPE), "JPEG error #1");
  EXPECT_EQ(JpegErrorText(JERR_BAD_ALLOC_CHUNK), "JPEG error #2");
}

TEST(LoadPictureFile, AnUnreadableFileCannotBeOpened) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root reads any file";
  TScratchFolder folder;
  folder.Write("locked.jpg", GradientJpeg(8, 8));
  std::filesystem::permissions("locked.jpg", std::filesystem::perms::none);
  try {
    LoadPictureFile("locked.jpg");
    FAIL() << "an unreadable file loaded";
  } catch (const TPictureError& error) {
    EXPECT_STREQ(error.what(), "Cannot open file locked.jpg");
  }
}

TEST(LoadPictureFile, DataThatBreaksOffLeavesTheRestGrey) {
  const std::vector<std::uint8_t> whole = GradientJpeg(64, 64);
  const std::size_t scan = ScanStart(whole);
  TScratchFolder folder;
  folder.Write("cut.jpg", FirstBytes(whole, scan + (whole.size() - scan) / 2));

  const TDecodedPicture picture = LoadPictureFile("cut.jpg");

  const auto pixel = [&](int x, int y) {
    const std::uint8_t* p = &picture.Rgb[(static_cast<std::size_t>(y) * 64 + x) * 3];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_NE(pixel(0, 0), (std::array<int, 3>{128, 128, 128})) << "the start decoded";
  EXPECT_EQ(pixel(63, 63), (std::array<int, 3>{128, 128, 128})) << "the missing end is grey";
}

TEST(DecodeJpeg, HoldsTheSmallestScaleThatCoversTheDrawnSize) {
  struct TCase {
    const char* What;
    TDrawSizeFor DrawSize;
    TSize Held;
  };
  const TCase cases[] = {
      {"fit into 233x233", [](int, int) { return TSize{174, 233}; }, {186, 248}},
      {"no size asked", {}, {1488, 1984}},
      {"a zero size", [](int, int) { return TSize{0, 0}; }, {1488, 1984}},
      {"exactly 1/8", [](int, int) { return TSize{186, 248}; }, {186, 248}},
      {"one side just over 1/8", [](int, int) { return TSize{187, 100}; }, {372, 496}},
      {"a wide plain box", [](int, int) { return TSize{460, 260}; }, {558, 744}},
      {"larger than the picture", [](int, int) { return TSize{2000, 2000}; }, {1488, 1984}},
  };
  const std::vector<std::uint8_t> photo = GradientJpeg(1488, 1984);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TDecodedPicture picture = DecodeJpeg(photo.data(), photo.size(), c.DrawSize);
    EXPECT_EQ((TSize{picture.Width, picture.Height}), c.Held);
    EXPECT_EQ((TSize{picture.NominalWidth, picture.NominalHeight}), (TSize{1488, 1984}));
    EXPECT_EQ(picture.Rgb.size(), static_cast<std::size_t>(c.Held.Width) * c.Held.Height * 3);
  }
}

TEST(DecodeJpeg, AsksForTheDrawnSizeGivenTheNominalSize) {
  const std::vector<std::uint8_t> photo = GradientJpeg(90, 60);
  TSize asked;
  DecodeJpeg(photo.data(), photo.size(), [&](int width, int height) {
    asked = {width, height};
    return TSize{45, 30};
  });
  EXPECT_EQ(asked, (TSize{90, 60}));
}

TEST(DecodeJpeg, AHugeClaimedSizeDecodesWhenTheBoxIsSmallEnough) {
  // 20000x15000 at full scale is 858 MiB of pixels; at 1/8 it is 13 MiB.
  const std::vector<std::uint8_t> claimed = WithClaimedSize(GradientJpeg(64, 64), 20000, 15000);
  const TDecodedPicture picture =
      DecodeJpeg(claimed.data(), claimed.size(), [](int, int) { return TSize{233, 175}; });
  EXPECT_EQ((TSize{picture.Width, picture.Height}), (TSize{2500, 1875}));

  try {
    DecodeJpeg(claimed.data(), claimed.size());
    FAIL() << "full scale must be refused";
  } catch (const TPictureError& error) {
    EXPECT_STREQ(error.what(), "JPEG error #40");
  }
}

} // namespace
