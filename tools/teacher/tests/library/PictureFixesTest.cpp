// Each finding a button mends: the file is broken as teachers' files are, the fix the window
// offers for it is applied, and the checker then passes it; undo brings back its bytes.

#include "tools/teacher/library/PictureFixes.h"
#include "core/Utf8Path.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/JpegFixtures.h"
#include "tools/teacher/library/FindingText.h"
#include "tools/teacher/library/NeededPictures.h"
#include "tools/teacher/tests/library/SetFixture.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include "jpegkit/JpegWriter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Looks the path up among the pictures the games need and throws when none matches, so a wrong
// path in a test case ends the test instead of inspecting the wrong thing. The file is judged
// against the largest box of the first slot listed for it.
TInspectedPicture Inspected(const fs::path& set, const std::string& path) {
  const std::vector<TNeededPicture> needed = PicturesAGameNeeds();
  const auto picture =
      std::find_if(needed.begin(), needed.end(), [&](const TNeededPicture& p) { return p.Path == HostPath(path); });
  if (picture == needed.end())
    throw std::runtime_error("no game asks for " + path);
  return {*picture, InspectPictureFile(set, picture->Path, LargestBoxOfSlot(picture->Slots.front()))};
}

bool Has(const std::vector<TFinding>& findings, TFinding finding) {
  return std::find(findings.begin(), findings.end(), finding) != findings.end();
}

// Encodes in memory, so a case can put PNG bytes under a .jpg name without a second file in the
// set.
std::vector<std::uint8_t> PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {bytes.begin(), bytes.end()};
}

// Four ink bytes a pixel, all of one value: 200 by 300 takes 240,000 bytes. InputSpace has to say
// CMYK, as the encoder gets only a bare pointer and can't tell how many bytes make a pixel.
std::vector<std::uint8_t> CmykJpeg(int width, int height) {
  const std::vector<std::uint8_t> inks(static_cast<std::size_t>(width * height * 4), 0x40);
  return EncodeJpeg(inks.data(), width, height, TJpegEncoding{.Quality = 90, .InputSpace = JCS_CMYK});
}

// One way a file is broken, the finding the checker must then report, and the fix that must be
// offered for it and mend it.
struct TFixCase {
  const char* Name;
  std::string Path;
  TFinding Finding;
  TFix Fix;
  // Breaks the set's picture at Path (the set is a copy of the sample set).
  std::function<void(const fs::path& set, const std::string& path)> Break;
};

// Wraps a maker of bytes as a Break function. The maker is kept and called only when the case
// runs, so building the table below encodes no pictures.
std::function<void(const fs::path&, const std::string&)> Writes(std::function<std::vector<std::uint8_t>()> bytes) {
  return [bytes](const fs::path& set, const std::string& path) { WriteBytes(set / PathFromUtf8(path), bytes()); };
}

// clang-format off
const TFixCase FixCases[] = {
    {"rotated by its tag",   "obr/0/0.jpg", TFinding::Rotated,      TFix::TurnUpright,  Writes([] { return CameraJpeg(QuarteredPicture(300, 400), 6); })},
    {"progressive",          "obr/1/0.jpg", TFinding::NotBaseline,  TFix::MakeBaseline, Writes([] { return GradientJpeg(400, 300, true); })},
    {"CMYK",                 "obr/3/5.jpg", TFinding::PrintColours, TFix::MakeBaseline, Writes([] { return CmykJpeg(200, 300); })},
    {"a PNG named .jpg",     "obr/0/3.jpg", TFinding::NotJpeg,      TFix::MakeBaseline, Writes([] { return PngBytes(QuarteredPicture(300, 200)); })},
    {"a camera's size",      "obr/0/1.jpg", TFinding::Oversized,    TFix::ScaleDown,    Writes([] { return SmoothJpeg(4000, 3000); })},
    {"a corner in slot 2",   "obr/2/0.jpg", TFinding::PartlyShown,  TFix::TakeMiddle,   Writes([] { return GradientJpeg(1600, 1200); })},
    {"small in slot 2",      "obr/2/1.jpg", TFinding::BoxLeftEmpty, TFix::TakeMiddle,   Writes([] { return GradientJpeg(120, 70); })},
    {"the placeholder 2",    "obr/neni2.jpg", TFinding::PartlyShown, TFix::TakeMiddle,  Writes([] { return GradientJpeg(1600, 1200); })},
    {"7.JPG",                "obr/3/7.jpg", TFinding::Missing,      TFix::Rename,
     [](const fs::path& set, const std::string& path) { fs::rename(set / path, set / "obr/3/7.JPG"); }},
    {"cut short",            "obr/3/0.jpg", TFinding::BreaksOff,    TFix::FromSampleSet,
     [](const fs::path& set, const std::string& path) {
       // Keeps everything before the scan data and half of the scan data itself, so the headers
       // stay whole and only the picture breaks off. With scan data from byte 600 of a 10,600-byte
       // file, the first 5,600 bytes stay.
       const std::vector<std::uint8_t> whole = ReadBytes(set / path);
       WriteBytes(set / path, FirstBytes(whole, ScanDataStart(whole) + (whole.size() - ScanDataStart(whole)) / 2));
     }},
};
// clang-format on

TEST(PictureFixes, EachFindingsButtonLeavesAFileTheCheckerPassesAndUndoBringsBackItsBytes) {
  // Every case gets a fresh copy of the sample set, so one broken file can't add findings to the
  // next case.
  for (const TFixCase& fixCase : FixCases) {
    SCOPED_TRACE(fixCase.Name);
    const TSetFixture fixture;
    fixCase.Break(fixture.Set(), fixCase.Path);
    if (fixCase.Fix == TFix::Rename && fs::exists(fixture.Set() / fixCase.Path))
      continue; // names that differ only in case are one file on this file system
    // Taken after the break and before the fix: FixesFor and ApplyFix both work from this
    // inspection, while a second one below judges the result.
    const TInspectedPicture broken = Inspected(fixture.Set(), fixCase.Path);
    ASSERT_TRUE(Has(broken.Inspection.Findings, fixCase.Finding));
    const std::vector<TFix> fixes = FixesFor(broken, SourceSampleSet());
    ASSERT_NE(std::find(fixes.begin(), fixes.end(), fixCase.Fix), fixes.end());
    EXPECT_EQ(fixes.back(), TFix::FromSampleSet); // a picture can always go back to the sample set's
    // The snapshot holds the broken file, so undo has to bring back the teacher's bytes, not the
    // sample set's picture.
    const std::map<std::string, std::string> before = FilesBelow(fixture.Set());

    TUndoJournal journal;
    const TSetResult fixed = ApplyFix(fixture.Set(), broken, fixCase.Fix, SourceSampleSet(), &journal);
    ASSERT_TRUE(fixed.Succeeded) << fixed.Message;
    const TInspectedPicture after = Inspected(fixture.Set(), fixCase.Path);
    EXPECT_TRUE(after.Inspection.IsFine()) << ShortState(after.Inspection);
    // The finding is gone once the right name exists, so a copy would pass too; this asks that the
    // old name went away.
    if (fixCase.Fix == TFix::Rename) {
      EXPECT_FALSE(fs::exists(fixture.Set() / "obr/3/7.JPG"));
    }
    // Being fine isn't enough here: the bytes must be the sample set's own. SourceSampleSet() is
    // already the obr folder, hence 3/0.jpg for the set's obr/3/0.jpg.
    if (fixCase.Fix == TFix::FromSampleSet) {
      EXPECT_EQ(ReadBytes(fixture.Set() / fixCase.Path), ReadBytes(SourceSampleSet() / "3/0.jpg"));
    }

    ASSERT_TRUE(journal.UndoLast().Succeeded);
    EXPECT_EQ(FilesBelow(fixture.Set()), before);
  }
}

TEST(PictureFixes, AFinePictureOffersOnlyTheSampleSetsAndADocumentNoRemake) {
  const TSetFixture fixture;
  // FixesFor still offers the sample set's picture when nothing is wrong, but only if it is given
  // a sample set; with nullopt the list is empty.
  EXPECT_EQ(FixesFor(Inspected(fixture.Set(), "obr/0/0.jpg"), SourceSampleSet()),
            (std::vector<TFix>{TFix::FromSampleSet}));
  EXPECT_TRUE(FixesFor(Inspected(fixture.Set(), "obr/0/0.jpg"), std::nullopt).empty());
  // The start of a PDF under a picture's name. Unlike the PNG case above, it holds no image to
  // encode again, so replacing it is the only fix offered.
  WriteBytes(fixture.Set() / "obr/0/0.jpg", {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', '%', '%'});
  EXPECT_EQ(FixesFor(Inspected(fixture.Set(), "obr/0/0.jpg"), SourceSampleSet()),
            (std::vector<TFix>{TFix::FromSampleSet}));
}

} // namespace
