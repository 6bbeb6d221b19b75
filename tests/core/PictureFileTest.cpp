#include "core/JpegErrorManager.h"
#include "core/JpegMarkers.h"
#include "core/PictureError.h"
#include "tests/support/DecodingSlot.h"
#include "tests/support/JpegFixtures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <jerror.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <tuple>

#ifdef _WIN32
#include <windows.h>
#else
#include "tests/support/FilePermissionsApply.h"
#include "tests/support/UnixSocket.h"

#include <sys/stat.h>
#endif

namespace {

// Message is compared as a whole, so a path inside it must be spelled exactly as in Path,
// separators included.
struct TFileCase {
  const char* What;
  std::string Path;                          // as the slot is asked to load it
  std::function<void(TScratchFolder&)> Make; // puts the file (or not) in place
  std::string Message;                       // empty: the picture loads
};

// Entries at a picture's path that are not regular files, as the platform has them. None
// of them may block: a FIFO without a writer and the devices would wait or read forever.
std::vector<TFileCase> SpecialEntryCases() {
#ifdef _WIN32
  // A pipe whose server never writes: reading it would wait forever. It stays open for the
  // whole run.
  static const std::string PipePath = R"(\\.\pipe\zrnovka-picture.jpg)";
  // A static local, so the pipe is created once however often the cases are built. It allows a
  // single instance, and a second creation under the same name would fail.
  static const HANDLE pipe =
      ::CreateNamedPipeA(PipePath.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  // Without this check a pipe that was never created would still pass, since a missing file gives
  // the same message. It is an EXPECT because an ASSERT cannot be used in a function that returns
  // a value.
  EXPECT_NE(pipe, INVALID_HANDLE_VALUE);
  // clang-format off
  return {
      {"the null device",       "NUL.jpg",    [](TScratchFolder&) {},                                                                 "Cannot open file NUL.jpg"},
      {"the console",           "CON.jpg",    [](TScratchFolder&) {},                                                                 "Cannot open file CON.jpg"},
      {"a named pipe",          PipePath,     [](TScratchFolder&) {},                                                                 "Cannot open file " + PipePath},
  };
  // clang-format on
#else
  // clang-format off
  return {
      {"a FIFO",                "fifo.jpg",   [](TScratchFolder&) { ::mkfifo("fifo.jpg", 0600); },                                    "Cannot open file fifo.jpg"},
      {"a character device",    "null.jpg",   [](TScratchFolder&) { std::filesystem::create_symlink("/dev/null", "null.jpg"); },      "Cannot open file null.jpg"},
      {"endless zeros",         "zero.jpg",   [](TScratchFolder&) { std::filesystem::create_symlink("/dev/zero", "zero.jpg"); },      "Cannot open file zero.jpg"},
      {"a socket",              "socket.jpg", [](TScratchFolder&) { ASSERT_TRUE(MakeSocket("socket.jpg")); },                         "Cannot open file socket.jpg"},
      {"a link to a FIFO",      "linked.jpg", [](TScratchFolder&) { ::mkfifo("fifo", 0600); std::filesystem::create_symlink("fifo", "linked.jpg"); }, "Cannot open file linked.jpg"},
      {"a link to a directory", "dir.jpg",    [](TScratchFolder&) { std::filesystem::create_directory_symlink(".", "dir.jpg"); },     "Cannot open file dir.jpg"},
  };
  // clang-format on
#endif
}

// The slot first holds a 48 x 32 picture, and the files that should load are made from a 64 x 64
// one. The sizes therefore tell a new picture from one left over. Files are judged by their
// content and extension, not their length: a padded file of 129 MiB loads, while a gigabyte of
// zeros fails for lacking a JPEG start.
TEST(LoadPictureFile, BadFilesFailWithTheirMessageAndTheSlotKeepsItsPicture) {
  const std::vector<std::uint8_t> valid = GradientJpeg(48, 32);
  const std::vector<std::uint8_t> bigger = GradientJpeg(64, 64);
  const auto file = [](std::string path, std::vector<std::uint8_t> bytes) {
    return [path, bytes](TScratchFolder& folder) { folder.Write(path, bytes); };
  };
  // clang-format off
  std::vector<TFileCase> cases = {
      {"missing",                   HostPath("obr/0/5.jpg"),      [](TScratchFolder&) {},                                             "Cannot open file " + HostPath("obr/0/5.jpg")},
      {"not JPEG data",             "gif.jpg",                    file("gif.jpg", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}),       "JPEG error #52"},
      {"empty",                     "empty.jpg",                  file("empty.jpg", {}),                                              "JPEG error #41"},
      {"cut inside the header",     "header.jpg",                 file("header.jpg", FirstBytes(valid, 30)),                          "JPEG error #50"},
      {"a directory",               "folder.jpg",                 [](TScratchFolder&) { std::filesystem::create_directory("folder.jpg"); }, "Cannot open file folder.jpg"},
      {"unknown extension",         "picture.png",                file("picture.png", valid),                                         "Unknown picture file extension (.png): picture.png"},
      {"no extension",              "picture",                    file("picture", valid),                                             "Unknown picture file extension (): picture"},
      {"dot in a folder name only", HostPath("obr.jpg/picture"),  file(HostPath("obr.jpg/picture"), valid),                           "Unknown picture file extension (): " + HostPath("obr.jpg/picture")},
      {"absurd claimed size",       "huge.jpg",                   file("huge.jpg", WithClaimedSize(valid, 65000, 65000)),             "JPEG error #40"},
      {"a gigabyte of zeros",       "zeros.jpg",                  [](TScratchFolder& folder) { folder.Write("zeros.jpg", {}); std::filesystem::resize_file("zeros.jpg", std::uintmax_t{1} << 30); }, "JPEG error #52"},
      {"extension in capitals",     "UPPER.JPG",                  file("UPPER.JPG", bigger),                                          ""},
      {"padded past 128 MiB",       "padded.jpg",                 [&](TScratchFolder& folder) { folder.Write("padded.jpg", bigger); std::filesystem::resize_file("padded.jpg", std::uintmax_t{129} << 20); }, ""},
      {"long extension",            "long.jpeg",                  file("long.jpeg", bigger),                                          ""},
      {"cut after the header",      "cut.jpg",                    file("cut.jpg", FirstBytes(bigger, ScanDataStart(bigger) + (bigger.size() - ScanDataStart(bigger)) / 2)), ""},
  };
  // clang-format on
  for (TFileCase& special : SpecialEntryCases())
    cases.push_back(std::move(special));

  for (const TFileCase& c : cases) {
    SCOPED_TRACE(c.What);
    // A new folder and slot for each case, so no file or picture carries over. The folder comes
    // first because the paths that follow are relative.
    TScratchFolder folder;
    folder.Write("previous.jpg", valid);
    TDecodingSlot slot;
    slot.LoadPicture("previous.jpg");
    // A copy taken before the tested load, as the slot's own picture is what that load might
    // change.
    const TDecodedPicture previous = slot.Picture;
    c.Make(folder);

    if (c.Message.empty()) {
      // An ASSERT, because after a failed load the size checks below would only describe the
      // previous picture.
      ASSERT_NO_THROW(slot.LoadPicture(c.Path));
      EXPECT_EQ(slot.Picture.NominalWidth, 64);
      EXPECT_EQ(slot.Picture.Pixels.size(), 64u * 64u * 4u);
      continue;
    }
    try {
      slot.LoadPicture(c.Path);
      // Not fatal, so the checks below still report what became of the slot, and the remaining
      // cases still run.
      ADD_FAILURE() << "loaded, expected: " << c.Message;
    } catch (const TPictureError& error) {
      EXPECT_EQ(std::string(error.what()), c.Message);
    }
    // The path and the pixels must stay together: a failed load may not change one without the
    // other.
    EXPECT_EQ(slot.LoadedPath, "previous.jpg");
    EXPECT_EQ(slot.Picture.Pixels, previous.Pixels) << "the slot keeps the picture it had";
  }
}

// The first two codes give the same text, so "JPEG error #1" alone does not tell which of them
// occurred. Tests that expect a number expect this shifted one, not the constant's value from
// jerror.h.
TEST(JpegErrorText, CodesFromTheAlignTypeErrorOnReadOneLower) {
  EXPECT_EQ(JpegErrorText(JERR_ARITH_NOTIMPL), "JPEG error #1");
  EXPECT_EQ(JpegErrorText(JERR_BAD_ALIGN_TYPE), "JPEG error #1");
  EXPECT_EQ(JpegErrorText(JERR_BAD_ALLOC_CHUNK), "JPEG error #2");
}

#ifndef _WIN32 // no mode bits make a file unreadable there
TEST(LoadPictureFile, AnUnreadableFileCannotBeOpened) {
  // Held in a named object so that it lasts for the whole test. It must exist before Hold is asked
  // and before the file's permissions are removed.
  const TFilePermissionsApply permissionsApply;
  if (!TFilePermissionsApply::Hold())
    GTEST_SKIP() << "this user reads files whatever their permissions";
  TScratchFolder folder;
  folder.Write("locked.jpg", GradientJpeg(8, 8));
  // Removed only after the file is written. The file exists and holds a good JPEG, so only the
  // refused opening can cause the failure.
  std::filesystem::permissions("locked.jpg", std::filesystem::perms::none);
  try {
    LoadPictureFile("locked.jpg");
    FAIL() << "an unreadable file loaded";
  } catch (const TPictureError& error) {
    EXPECT_STREQ(error.what(), "Cannot open file locked.jpg");
  }
}
#endif

TEST(LoadPictureFile, ReadsANameWithDiacriticsAndAFileAnotherProgramHoldsOpen) {
  TScratchFolder folder;
  const std::string name = "Pšenice ozimá.jpg"; // UTF-8, as the picture set's paths are
  // Going through u8string states that the bytes are UTF-8. A path built from a plain std::string
  // on Windows would be read in the active code page, and the file would get another name than the
  // loader looks for.
  const std::filesystem::path onDisk(std::u8string(name.begin(), name.end()));
  {
    // The block closes this stream, so the whole picture is on disk before the second stream opens
    // the file. That one opens in append mode, because a plain output stream would empty it.
    std::ofstream out(onDisk, std::ios::binary);
    const std::vector<std::uint8_t> jpeg = GradientJpeg(24, 16);
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  }
  // An editor still writing the file: it may not keep the picture from loading.
  std::ofstream writer(onDisk, std::ios::binary | std::ios::app);
  // If the file were not held open, the load below would succeed without testing anything about
  // sharing.
  ASSERT_TRUE(writer.is_open());

  const TDecodedPicture picture = LoadPictureFile(name);
  EXPECT_EQ((TSize{picture.NominalWidth, picture.NominalHeight}), (TSize{24, 16}));
}

TEST(LoadPictureFile, DataThatBreaksOffLeavesTheRestGrey) {
  const std::vector<std::uint8_t> whole = GradientJpeg(64, 64);
  const std::size_t scan = ScanDataStart(whole);
  TScratchFolder folder;
  // The cut falls halfway through the data after the scan header. All tables and the frame stay
  // whole, so the decoder can start and then runs out of data.
  folder.Write("cut.jpg", FirstBytes(whole, scan + (whole.size() - scan) / 2));

  const TDecodedPicture picture = LoadPictureFile("cut.jpg");

  const auto pixel = [&](int x, int y) {
    // The index uses the full width of 64, which holds because no smaller scale was asked for.
    // Pixel 63, 63 starts at (63 * 64 + 63) * 4 = 16380, the last four bytes of 16384. The fourth
    // byte of a pixel is not compared.
    const std::uint8_t* p = &picture.Pixels[(static_cast<std::size_t>(y) * 64 + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_NE(pixel(0, 0), (std::array<int, 3>{128, 128, 128})) << "the start decoded";
  EXPECT_EQ(pixel(63, 63), (std::array<int, 3>{128, 128, 128})) << "the missing end is grey";
  // Missing data and damaged data are reported separately, and a clean cut sets only the first.
  EXPECT_TRUE(picture.DataEnded);
  EXPECT_FALSE(picture.Corrupt);
}

// The scale is chosen in eighths, and both sides must be covered. At 1/8 the photograph is 186 x
// 248, enough for 174 x 233, but a width of 187 already moves it to 2/8, 372 x 496, although the
// height asked is only 100. 3/8 would be 558 x 744 and cover 460 x 260, yet 4/8 is held. A zero
// size or no callback means full scale.
TEST(DecodeJpeg, HoldsTheSmallestScaleThatCoversTheDrawnSize) {
  struct TCase {
    const char* What;
    TShownPartFor ShownPart;
    TSize Held;
  };
  // clang-format off
  const TCase cases[] = {
      {"fit into 233x233",                           [](int, int) { return TSize{174, 233}; },   {186, 248}},
      {"no size asked",                              {},                                         {1488, 1984}},
      {"a zero size",                                [](int, int) { return TSize{0, 0}; },       {1488, 1984}},
      {"exactly 1/8",                                [](int, int) { return TSize{186, 248}; },   {186, 248}},
      {"one side just over 1/8",                     [](int, int) { return TSize{187, 100}; },   {372, 496}},
      {"needs 3/8: 4/8, which costs no more",        [](int, int) { return TSize{460, 260}; },   {744, 992}},
      {"needs 5/8",                                  [](int, int) { return TSize{900, 1200}; },  {930, 1240}},
      {"needs 7/8: full scale, which costs no more", [](int, int) { return TSize{1300, 1700}; }, {1488, 1984}},
      {"larger than the picture",                    [](int, int) { return TSize{2000, 2000}; }, {1488, 1984}},
  };
  // clang-format on
  const std::vector<std::uint8_t> photo = GradientJpeg(1488, 1984);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TDecodedPicture picture = DecodeJpeg(photo.data(), photo.size(), c.ShownPart);
    EXPECT_EQ((TSize{picture.Width, picture.Height}), c.Held);
    // The nominal size stays that of the file whatever scale is held, so layout can go by it.
    EXPECT_EQ((TSize{picture.NominalWidth, picture.NominalHeight}), (TSize{1488, 1984}));
    EXPECT_EQ(picture.Pixels.size(), static_cast<std::size_t>(c.Held.Width) * c.Held.Height * 4);
  }
}

// The pixel at x, y of a picture's held pixels, as the four bytes held.
std::array<std::uint8_t, 4> PixelAt(const TDecodedPicture& picture, int x, int y) {
  // Left and Top turn picture coordinates into positions in the held pixels. In a part held from
  // column 32 and row 51 with a width of 128, pixel 37, 52 is at (1 * 128 + 5) * 4 = 532. Nothing
  // here checks the range, so x and y must lie inside the held part.
  const std::size_t at = (static_cast<std::size_t>(y - picture.Top) * picture.Width + (x - picture.Left)) * 4;
  return {picture.Pixels[at], picture.Pixels[at + 1], picture.Pixels[at + 2], picture.Pixels[at + 3]};
}

// Decoding only a part must not change its pixels, also at MCU edges, where chroma upsampling can
// draw on neighbouring columns. Each of the two pictures is encoded with three kinds of chroma,
// baseline and progressive, which makes 12 files and 66 decoded parts.
TEST(DecodeJpeg, AShownPartHoldsExactlyThePixelsOfAFullDecode) {
  // Odd sizes throughout: partial MCUs at the right and bottom edges, whose width is 16,
  // 16 and 8 columns for the three kinds of chroma.
  const struct {
    TSize Picture;
    std::vector<TRect> Parts;
  } pictures[] = {
      {{301, 207},
       {
           {0, 0, 100, 80},      // a plain box's corner
           {37, 51, 120, 90},    // centred: starts inside an MCU
           {150, 100, 151, 107}, // to the bottom right edge
           {200, 3, 1, 1},
           {16, 16, 32, 32}, // on MCU boundaries
           {0, 0, 301, 207},
       }},
      {{75, 41},
       {
           {74, 40, 1, 1},  // the last pixel, in the partial MCU
           {7, 0, 2, 41},   // the columns either side of an 8-wide MCU's edge
           {15, 9, 2, 13},  // and of a 16-wide one
           {9, 5, 61, 31},  // inside, starting and ending mid-MCU
           {61, 0, 14, 41}, // the right edge, from inside the last whole MCU
       }},
  };
  // With the luma's sampling factors as the frame header holds them (across, down).
  const std::tuple<TChroma, const char*, std::uint8_t> chromas[] = {
      {TChroma::Half2x2, "4:2:0", 0x22}, {TChroma::Half2x1, "4:2:2", 0x21}, {TChroma::Full, "4:4:4", 0x11}};
  for (const auto& [size, parts] : pictures)
    for (const auto& [chroma, chromaName, lumaSampling] : chromas)
      for (const bool progressive : {false, true}) {
        const std::vector<std::uint8_t> jpeg = GradientJpeg(size.Width, size.Height, progressive, chroma);
        // Frame header: marker (2), length (2), precision, height (2), width (2), count, then
        // per component its id and sampling factors.
        ASSERT_EQ(jpeg.at(ReadJpegHeader(jpeg).Frame.value().Offset + 11), lumaSampling) << chromaName;
        const TDecodedPicture full = DecodeJpeg(jpeg.data(), jpeg.size());
        for (const TRect& part : parts) {
          SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height) + " " + chromaName +
                       (progressive ? " progressive, " : " baseline, ") + std::to_string(part.Left) + "," +
                       std::to_string(part.Top) + " " + std::to_string(part.Width) + "x" + std::to_string(part.Height));
          // The empty size asks for no reduction, so the part is given in full-scale coordinates.
          // The scaled size is asserted next, since the comparison with the full decode makes
          // sense only at the same scale.
          const TDecodedPicture shown =
              DecodeJpeg(jpeg.data(), jpeg.size(), [&](int, int) { return TShownPart({}, part); });
          ASSERT_EQ((TSize{shown.ScaledWidth, shown.ScaledHeight}), size);
          // The held columns may begin before the part and end after it, while the rows must match
          // exactly. These are ASSERTs because PixelAt would read outside the pixels if the part
          // were not covered.
          ASSERT_LE(shown.Left, part.Left);
          ASSERT_EQ(shown.Top, part.Top);
          ASSERT_GE(shown.Left + shown.Width, part.Left + part.Width);
          ASSERT_EQ(shown.Height, part.Height);
          // Allows at most 33 extra columns, which is 16 on either side and one more. Without a
          // limit, holding entire rows would pass as well.
          EXPECT_LT(shown.Width, part.Width + 34) << "no more than an MCU and a column beyond the part";
          // Counted and checked once, so a wrong decode gives one failure for the part instead of
          // one for every pixel.
          int differing = 0;
          for (int y = part.Top; y < part.Top + part.Height; ++y)
            for (int x = part.Left; x < part.Left + part.Width; ++x)
              differing += PixelAt(shown, x, y) != PixelAt(full, x, y);
          EXPECT_EQ(differing, 0);
        }
      }
}

// A part asked at a reduced scale holds every decoded pixel that covers it, as a whole
// decode at that scale has them. The parts' far edges fall inside a scaled pixel (in the
// second case just past its start), so a decoder that rounds them down, or to the nearest
// pixel, misses a row.
TEST(DecodeJpeg, APartAtAReducedScaleHoldsThePixelsOfAWholeDecodeAtThatScale) {
  struct TCase {
    TRect Visible;
    TSize Drawn;  // chooses the scale
    TRect Scaled; // every pixel of the scaled picture that covers the part
  };
  // clang-format off
  const TCase cases[] = {
      {{37, 51, 120, 90}, {38, 26},   {4, 6, 16, 12}},   // 1/8
      {{0, 0, 8, 8},      {38, 26},   {0, 0, 2, 2}},     // 1/8
      {{37, 51, 120, 90}, {151, 104}, {18, 25, 61, 46}}, // 4/8
  };
  // clang-format on
  for (const bool progressive : {false, true}) {
    const std::vector<std::uint8_t> jpeg = GradientJpeg(301, 207, progressive);
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(progressive ? "progressive, " : "baseline, ") + std::to_string(c.Drawn.Width) +
                   " wide, part at " + std::to_string(c.Visible.Left) + "," + std::to_string(c.Visible.Top));
      const TDecodedPicture whole = DecodeJpeg(jpeg.data(), jpeg.size(), [&](int, int) { return c.Drawn; });
      const TDecodedPicture shown =
          DecodeJpeg(jpeg.data(), jpeg.size(), [&](int, int) { return TShownPart(c.Drawn, c.Visible); });
      ASSERT_EQ((TSize{shown.ScaledWidth, shown.ScaledHeight}), (TSize{whole.Width, whole.Height}));
      ASSERT_LE(shown.Left, c.Scaled.Left);
      ASSERT_LE(shown.Top, c.Scaled.Top);
      ASSERT_GE(shown.Left + shown.Width, c.Scaled.Left + c.Scaled.Width);
      ASSERT_GE(shown.Top + shown.Height, c.Scaled.Top + c.Scaled.Height);
      int differing = 0;
      for (int y = c.Scaled.Top; y < c.Scaled.Top + c.Scaled.Height; ++y)
        for (int x = c.Scaled.Left; x < c.Scaled.Left + c.Scaled.Width; ++x)
          differing += PixelAt(shown, x, y) != PixelAt(whole, x, y);
      EXPECT_EQ(differing, 0);
    }
  }
}

// A camera writes its metadata (EXIF with a preview picture, colour profiles, more) before
// the image; the file is read 4 KiB first, then 64 KiB at a time, and what a read does not
// hold is stepped over by seeking. The image decodes the same wherever its header falls
// against those reads.
TEST(LoadPictureFile, MetadataBeforeTheImageIsSteppedOverWhereverItEnds) {
  constexpr std::size_t FirstRead = 4096;
  constexpr std::size_t LaterRead = 65536;
  // The metadata is inserted after these two bytes. With 4096 - 2 bytes of it, the next segment
  // starts at offset 4096, exactly where the first read ends. The same subtraction puts it at
  // 69632, the end of the second read.
  constexpr std::size_t StartMarker = 2;
  const std::pair<const char*, std::size_t> metadataSizes[] = {
      {"the image header right at the end of the first read", FirstRead - StartMarker},
      {"just under 4 KiB", FirstRead - 1},
      {"4 KiB", FirstRead},
      {"just over 4 KiB", FirstRead + 1},
      {"just under 64 KiB", LaterRead - 1},
      {"64 KiB", LaterRead},
      {"just over 64 KiB", LaterRead + 1},
      {"the image header right at the end of the second read", FirstRead + LaterRead - StartMarker},
      {"one byte further", FirstRead + LaterRead - StartMarker + 1},
      {"3 MiB, in 49 segments", std::size_t{3} << 20},
  };
  const std::vector<std::uint8_t> image = GradientJpeg(61, 47);
  const TDecodedPicture expected = DecodeJpeg(image.data(), image.size());
  // Columns 5 to 44 and rows 3 to 32 of a 61 x 47 picture, so the part lies inside on all sides
  // and decoding has to skip rows and columns as well as metadata.
  const auto corner = [](int, int) { return TShownPart({}, {5, 3, 40, 30}); };
  const TDecodedPicture expectedCorner = DecodeJpeg(image.data(), image.size(), corner);
  TScratchFolder folder;
  for (const auto& [what, bytes] : metadataSizes) {
    SCOPED_TRACE(what);
    const std::vector<std::uint8_t> photo = WithMetadataBefore(image, bytes);
    // Confirms that the image moved by exactly the intended number of bytes. Otherwise a case
    // would miss the read boundary it is named after and still pass.
    ASSERT_EQ(ScanDataStart(photo), ScanDataStart(image) + bytes);
    folder.Write("photo.jpg", photo);
    try {
      const TDecodedPicture whole = LoadPictureFile("photo.jpg");
      EXPECT_EQ(whole.Pixels, expected.Pixels);
      // A seek to the wrong place can still produce a picture, partly grey, so the flags are
      // checked along with the pixels.
      EXPECT_FALSE(whole.DataEnded || whole.Corrupt);
      const TDecodedPicture part = LoadPictureFile("photo.jpg", corner);
      EXPECT_EQ(part.Pixels, expectedCorner.Pixels);
      EXPECT_FALSE(part.DataEnded || part.Corrupt);
    } catch (const TPictureError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

TEST(LoadPictureFile, CameraPhotographsLoadInEveryKindOfBox) {
  struct TBox {
    const char* What;
    TBoxView View;
  };
  const TBox boxes[] = {
      {"fit, centred", {{233, 233}, TDisplayMode::Fit, true, 1}},
      {"fit at twice the pixels", {{233, 233}, TDisplayMode::Fit, false, 2}},
      {"stretch", {{240, 180}, TDisplayMode::Stretch, false, 1}},
      {"plain", {{233, 233}, TDisplayMode::Plain, false, 1}},
      {"plain, centred", {{640, 480}, TDisplayMode::Plain, true, 1.5}},
  };
  // Every box of a progressive picture costs the same whole coefficient buffer: the
  // largest is tried in one box only, to keep the test short.
  const struct {
    TSize Size;
    bool Progressive;
    std::size_t Boxes;
  } photographs[] = {{{6000, 4000}, false, std::size(boxes)},  {{6000, 4000}, true, std::size(boxes)},
                     {{8000, 6000}, false, std::size(boxes)},  {{8000, 6000}, true, std::size(boxes)},
                     {{11648, 8736}, false, std::size(boxes)}, {{11648, 8736}, true, 1}};
  TScratchFolder folder;
  for (const auto& [photograph, progressive, boxCount] : photographs) {
    {
      folder.Write("photo.jpg", SmoothJpeg(photograph.Width, photograph.Height, progressive));
      for (const TBox& box : std::span(boxes, boxCount)) {
        SCOPED_TRACE(std::to_string(photograph.Width) + "x" + std::to_string(photograph.Height) +
                     (progressive ? " progressive in " : " baseline in ") + box.What);
        try {
          const TDecodedPicture picture = LoadPictureFile("photo.jpg", [&](int width, int height) {
            return ShownPartIn({width, height}, box.View);
          });
          EXPECT_EQ((TSize{picture.NominalWidth, picture.NominalHeight}), photograph);
          EXPECT_EQ(picture.Pixels.size(), static_cast<std::size_t>(picture.Width) * picture.Height * 4);
          EXPECT_LE(picture.Pixels.size(), std::size_t{8} << 20) << "holds about what the box shows";
          EXPECT_FALSE(picture.DataEnded || picture.Corrupt);
        } catch (const TPictureError& error) {
          ADD_FAILURE() << error.what();
        }
      }
    }
  }
}

// The callback must receive the full size, not a reduced one, because it works out the drawn size
// and from that the scale is chosen. If it were not called, asked would keep its initial value and
// the comparison would fail.
TEST(DecodeJpeg, AsksForTheDrawnSizeGivenTheNominalSize) {
  const std::vector<std::uint8_t> photo = GradientJpeg(90, 60);
  TSize asked;
  DecodeJpeg(photo.data(), photo.size(), [&](int width, int height) {
    asked = {width, height};
    return TShownPart(TSize{45, 30});
  });
  EXPECT_EQ(asked, (TSize{90, 60}));
}

TEST(DecodeJpeg, AHugeClaimedSizeDecodesWhenTheBoxIsSmallEnough) {
  // 20000x15000 at full scale is 858 MiB of pixels; at 1/8 it is 13 MiB.
  const std::vector<std::uint8_t> claimed = WithClaimedSize(GradientJpeg(64, 64), 20000, 15000);
  // Only the size in the header is changed, and the data still covers 64 x 64. The limit therefore
  // has to go by the claimed size at the chosen scale: 1/8 gives 2500 x 1875, far more than the
  // 233 x 175 asked for, yet still accepted.
  const TDecodedPicture picture = DecodeJpeg(claimed.data(), claimed.size(), [](int, int) { return TSize{233, 175}; });
  EXPECT_EQ((TSize{picture.Width, picture.Height}), (TSize{2500, 1875}));

  try {
    // The same bytes without a callback ask for full scale, so the scale alone decides between
    // decoding and refusal.
    DecodeJpeg(claimed.data(), claimed.size());
    FAIL() << "full scale must be refused";
  } catch (const TPictureError& error) {
    EXPECT_STREQ(error.what(), "JPEG error #40");
  }
}

} // namespace
