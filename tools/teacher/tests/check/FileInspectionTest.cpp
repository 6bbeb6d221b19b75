/*
 * Tests the inspection of a single picture file against real files in scratch folders, and once
 * that of a whole set. Small JPEGs are generated in memory, damaged by the helpers at chosen bytes
 * and written under one fixed path; links, pipes and locked folders are made on the disk itself.
 * Each inspection is then compared with the expected findings and, in most tests, with the load
 * error or hint that goes with them. The file system has to tell upper from lower case and support
 * links, pipes and permissions.
 */
#include "tools/teacher/library/FileInspection.h"
#include "core/JpegMarkers.h"
#include "jpegkit/JpegWriter.h"
#include "tests/support/FilePermissionsApply.h"
#include "tests/support/JpegFixtures.h"
#include "tools/teacher/library/FindingText.h"
#include "tools/teacher/library/SetInspection.h"
#include "tools/teacher/tests/check/PictureSetFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Lies in slot 3, matching the LargestBoxOfSlot(3) passed with it. The expected "Cannot open file"
// texts quote it in this relative form.
const std::string Checked = "obr/3/5.jpg";

// FF D9 is the JPEG end marker. With it a cut file ends as a whole one does, so the break can be
// told only from the picture data that is missing.
std::vector<std::uint8_t> ClosedWithEndMarker(std::vector<std::uint8_t> jpeg) {
  jpeg.insert(jpeg.end(), {0xFF, 0xD9});
  return jpeg;
}

// Stuffed FF bytes read as a run of one bits, which no optimised Huffman table uses.
std::vector<std::uint8_t> WithBadHuffmanCodes(std::vector<std::uint8_t> jpeg) {
  // Halfway between the start of the coded data and the end of the file: with the data starting at
  // 600 in a file of 1000 bytes, this is 800. The headers and tables stay intact.
  const std::size_t middle = ScanDataStart(jpeg) + (jpeg.size() - ScanDataStart(jpeg)) / 2;
  // Writes four FF 00 pairs. The 00 makes each FF a data byte instead of the start of a marker,
  // which leaves 32 one bits in a row, longer than the 16 bits a JPEG Huffman code can have. Bytes
  // are overwritten, not inserted, so the length stays the same.
  for (std::size_t i = 0; i < 8; i += 2) {
    jpeg[middle + i] = 0xFF;
    jpeg[middle + i + 1] = 0x00;
  }
  return jpeg;
}

// The frame header's byte at offset from its FF, set to value.
std::vector<std::uint8_t> WithFrameByte(std::vector<std::uint8_t> jpeg, std::size_t offset, std::uint8_t value) {
  // Counted from the FF, byte 1 is the marker code, which tells the kind of coding, and byte 4 the
  // bits per sample. The JPEG must have a frame header, as Frame is read without a check.
  jpeg[ReadJpegHeader(jpeg).Frame->Offset + offset] = value;
  return jpeg;
}

std::vector<std::uint8_t> CmykJpeg(int width, int height) {
  // Four ink bytes a pixel, so 32 x 24 takes 3072 bytes. One flat value will do, because only the
  // colour space matters here.
  const std::vector<std::uint8_t> inks(static_cast<std::size_t>(width * height * 4), 0x40);
  return EncodeJpeg(inks.data(), width, height, TJpegEncoding{.Quality = 90, .InputSpace = JCS_CMYK});
}

std::vector<std::uint8_t> CutInsideTheFrameHeader(const std::vector<std::uint8_t>& jpeg) {
  // Six bytes keep the marker, the length, the precision and the first of the two height bytes, so
  // the file ends in the middle of the picture's size.
  return FirstBytes(jpeg, ReadJpegHeader(jpeg).Frame->Offset + 6);
}

using TSetUp = std::function<void(const TScratchFolder&, const fs::path& file)>;

// The set-up for cases that need only file contents. The lambda holds its own copy of the bytes,
// since it runs later, in the test's loop.
TSetUp Bytes(std::vector<std::uint8_t> bytes) {
  return [bytes](const TScratchFolder& folder, const fs::path&) { folder.Write(Checked, bytes); };
}

// SetUp gets the file's full path too, for links, pipes and folders that Write can't make.
// Findings are compared as a list, so their order counts.
struct TFileCase {
  const char* What;
  TSetUp SetUp;
  std::vector<TFinding> Findings;
  std::string LoadError; // as the game's error report shows it; empty when the game loads the file
};

TEST(InspectPictureFile, TellsEachTroubleByItsCauseAndQuotesTheGameWordForWord) {
  const std::vector<std::uint8_t> baseline = GradientJpeg(96, 64);
  const std::vector<std::uint8_t> progressive = GradientJpeg(96, 64, true);
  const std::string cannotOpen = "Cannot open file " + Checked + ".";
  const TFileCase cases[] = {
      {"whole baseline", Bytes(baseline), {}, ""},
      {"whole progressive", Bytes(progressive), {TFinding::NotBaseline}, ""},
      {"baseline cut halfway", Bytes(CutHalfwayThroughTheData(baseline)), {TFinding::BreaksOff}, ""},
      {"progressive cut halfway",
       Bytes(CutHalfwayThroughTheData(progressive)),
       {TFinding::BreaksOff, TFinding::NotBaseline},
       ""},
      {"cut, then closed with an end marker",
       Bytes(ClosedWithEndMarker(CutHalfwayThroughTheData(baseline))),
       {TFinding::BreaksOff},
       ""},
      {"bad codes inside the data", Bytes(WithBadHuffmanCodes(baseline)), {TFinding::Damaged}, ""},
      {"rotated by its EXIF tag", Bytes(WithExifOrientation(baseline, 8, true)), {TFinding::Rotated}, ""},
      {"missing",
       [](const TScratchFolder& folder, const fs::path&) { folder.Write("obr/3/4.jpg", {}); },
       {TFinding::Missing},
       cannotOpen},
      {"a link to nowhere",
       [](const TScratchFolder& folder, const fs::path& file) {
         folder.Write("obr/3/4.jpg", {});
         // A relative target is looked up from the link's own folder, where there is no gone.jpg.
         fs::create_symlink("gone.jpg", file);
       },
       {TFinding::DanglingLink},
       cannotOpen},
      {"a link to itself",
       [](const TScratchFolder& folder, const fs::path& file) {
         folder.Write("obr/3/4.jpg", {});
         // The target is the link's own name in the same folder, so following it leads back to the
         // link without end.
         fs::create_symlink(file.filename(), file);
       },
       {TFinding::LinkLoop},
       cannotOpen},
      {"a folder by that name",
       [](const TScratchFolder&, const fs::path& file) { fs::create_directories(file); },
       {TFinding::Folder},
       cannotOpen},
      // Never handed to the game's loader, which would wait on it for ever.
      {"a pipe",
       [](const TScratchFolder& folder, const fs::path& file) {
         folder.Write("obr/3/4.jpg", {});
         // A failed ASSERT leaves only this lambda; the loop would still go on to inspect the
         // file.
         ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
       },
       {TFinding::SpecialFile},
       ""},
      {"empty", Bytes({}), {TFinding::Empty}, "JPEG error #41."},
      {"a GIF", Bytes({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}), {TFinding::NotJpeg}, "JPEG error #52."},
      // The kernel answers every read of the unmapped first page with EIO.
      {"a read error",
       [](const TScratchFolder& folder, const fs::path& file) {
         folder.Write("obr/3/4.jpg", {});
         // Opening this file works and only reading it fails, which sets the case apart from those
         // that can't be opened. It needs Linux's /proc.
         fs::create_symlink("/proc/self/mem", file);
       },
       {TFinding::ReadError},
       "JPEG error #35."},
      // Sparse: if any of it were read, the test would take minutes and gigabytes. The game
      // reads only as far as the picture goes, so the padding behind it does no harm.
      {"six gigabytes",
       [](const TScratchFolder& folder, const fs::path& file) {
         folder.Write(Checked, GradientJpeg(16, 16));
         // Grows the small JPEG to 6442450944 bytes with a hole that takes up no disk space. The
         // shift is done in uintmax_t because the result doesn't fit a 32-bit int.
         fs::resize_file(file, std::uintmax_t{6} << 30);
       },
       {},
       ""},
      {"printing colours (CMYK)", Bytes(CmykJpeg(32, 24)), {TFinding::PrintColours}, "JPEG error #26."},
      {"12-bit samples", Bytes(WithFrameByte(baseline, 4, 12)), {TFinding::UnusualPrecision}, "JPEG error #14."},
      {"lossless coding", Bytes(WithFrameByte(baseline, 1, 0xC3)), {TFinding::UnsupportedCoding}, "JPEG error #59."},
      {"65500 x 65500 claimed",
       Bytes(WithClaimedSize(baseline, 65500, 65500)),
       {TFinding::TooManyPixels},
       "JPEG error #40."},
      {"cut inside its header", Bytes(CutInsideTheFrameHeader(baseline)), {TFinding::HeaderCut}, "JPEG error #10."},
  };
  for (const TFileCase& c : cases) {
    SCOPED_TRACE(c.What);
    // A new folder for each case, so that no link, pipe or folder is left at the path when the
    // next case sets up its own.
    TScratchFolder folder;
    folder.Write("obr/3/0.jpg", {}); // the folder exists
    c.SetUp(folder, folder.Path() / Checked);
    const TFileInspection inspection = InspectPictureFile(folder.Path(), Checked, LargestBoxOfSlot(3));
    EXPECT_EQ(inspection.Findings, c.Findings);
    EXPECT_EQ(inspection.LoadError, c.LoadError);
    EXPECT_EQ(inspection.SameNameOtherCase, std::nullopt) << "a case mismatch hinted without one";
  }
}

// What the player sees of a file that breaks off: a baseline one ends in grey rows, a
// progressive one has all its rows from its first scans and shows whole but blurred.
TEST(InspectPictureFile, TellsWhetherAFileThatBreaksOffEndsGreyOrShowsBlurred) {
  const std::pair<bool, bool> cases[] = {{false, true}, {true, false}}; // progressive, grey below
  for (const auto& [progressive, greyBelow] : cases) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    TScratchFolder folder;
    folder.Write(Checked, CutHalfwayThroughTheData(GradientJpeg(96, 64, progressive)));
    const TFileInspection inspection = InspectPictureFile(folder.Path(), Checked, LargestBoxOfSlot(3));
    // Only the first finding is compared, because the progressive file also gets NotBaseline after
    // it.
    EXPECT_EQ(inspection.Findings.front(), TFinding::BreaksOff);
    EXPECT_EQ(inspection.GreyBelow, greyBelow);
    // Ties the flag to the words the teacher reads: "šedě" for grey rows, "rozmazaný" for a
    // blurred picture. Rewording the explanation means changing these too.
    const std::string cause = ExplainFinding(TFinding::BreaksOff, inspection, Checked, LargestBoxOfSlot(3)).Cause;
    EXPECT_NE(cause.find(greyBelow ? "šedě" : "rozmazaný"), std::string::npos) << cause;
  }
}

TEST(InspectPictureFile, HintsAtTheSameNameInOtherCaseAndTellsWhatAForeignFileIs) {
  TScratchFolder folder;
  // Only the upper-case name exists at this point, so the checked path is missing and the hint has
  // something to point at. The hint is the bare file name, without the folder.
  folder.Write("obr/3/5.JPG", GradientJpeg(16, 16));
  EXPECT_EQ(InspectPictureFile(folder.Path(), Checked, LargestBoxOfSlot(3)).SameNameOtherCase, "5.JPG");

  // Just the opening bytes by which each format is known, with no picture behind them. The last
  // row matches no known format: it is still NotJpeg, but its format name stays empty.
  const std::pair<std::vector<std::uint8_t>, const char*> foreign[] = {
      {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "PNG"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'}, "WebP"},
      {{0, 0, 0, 24, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c'}, "HEIC"},
      {{'h', 'e', 'l', 'l', 'o'}, ""},
  };
  for (const auto& [bytes, format] : foreign) {
    SCOPED_TRACE(format);
    folder.Write(Checked, bytes);
    const TFileInspection inspection = InspectPictureFile(folder.Path(), Checked, LargestBoxOfSlot(3));
    EXPECT_EQ(inspection.Findings, std::vector<TFinding>{TFinding::NotJpeg});
    EXPECT_EQ(inspection.ForeignFormat, format);
  }
}

TEST(InspectPictureFile, TellsAFileItMayNotReadFromAnEmptyAndAMissingOne) {
  TScratchFolder folder;
  // Has content, but not that of a JPEG, so Unreadable can come only from the failed opening. Both
  // files are written before the permissions go, as afterwards obr/2 could not be entered.
  folder.Write("obr/3/5.jpg", std::vector<std::uint8_t>(8192, 0xAB));
  folder.Write("obr/2/5.jpg", GradientJpeg(16, 16));
  fs::permissions(folder.Path() / "obr/3/5.jpg", fs::perms::none);
  fs::permissions(folder.Path() / "obr/2", fs::perms::none);
  {
    // Has to exist before Hold is asked, and stays alive for the inspections in this block. Root,
    // for one, reads files whatever their permissions, and then the test has nothing to check.
    const TFilePermissionsApply permissionsApply;
    if (!TFilePermissionsApply::Hold()) {
      // Skipping returns from the test at once and never gets to the restoring line at its end, so
      // the folder is opened up here as well.
      fs::permissions(folder.Path() / "obr/2", fs::perms::owner_all);
      GTEST_SKIP() << "this user reads files whatever their permissions";
    }
    // The first file is seen but can't be opened; the second can't even be looked up, because its
    // folder may not be entered.
    const std::pair<std::string, TFinding> cases[] = {
        {"obr/3/5.jpg", TFinding::Unreadable},
        {"obr/2/5.jpg", TFinding::NoAccess},
    };
    for (const auto& [path, finding] : cases) {
      SCOPED_TRACE(path);
      const TFileInspection inspection = InspectPictureFile(folder.Path(), path, LargestBoxOfSlot(3));
      EXPECT_EQ(inspection.Findings, std::vector<TFinding>{finding});
      EXPECT_EQ(inspection.LoadError, "Cannot open file " + path + ".");
    }
    // The files of a folder that may not be entered share one finding, the folder's.
    const TSetInspection set = InspectPictureSet(folder.Path());
    // obr/0 and obr/1 were never created. obr/3 is not listed although its only file is
    // unreadable, since the folder itself can be entered.
    const std::vector<std::pair<std::string, TEntryKind>> expected = {
        {"obr/0", TEntryKind::Missing}, {"obr/1", TEntryKind::Missing}, {"obr/2", TEntryKind::NoAccess}};
    std::vector<std::pair<std::string, TEntryKind>> found;
    for (const TFolderProblem& problem : set.SlotFolderProblems)
      found.emplace_back(problem.Path, problem.Entry.Kind);
    EXPECT_EQ(found, expected);
  }
  // Gives the folder back its permissions so that its contents can be deleted again.
  fs::permissions(folder.Path() / "obr/2", fs::perms::owner_all);
}

} // namespace
