// What a teacher may drop that is no photo, or a folder the tool cannot place: each gets its
// Czech sentence, nothing blocks, and the set stays as it was.

#include "core/Utf8Path.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/JpegFixtures.h"
#include "tools/teacher/library/PhotoIntake.h"
#include "tools/teacher/library/SetOperations.h"
#include "tools/teacher/library/WriteFailureText.h"
#include "tools/teacher/tests/library/SetFixture.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string_view>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// The view carries its own length, so zero bytes inside the data survive if the caller states the
// length. A view made from a bare literal ends at the first zero, which is why the two video cases
// pass 24 and 20.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// One thing a teacher might drop. Make puts it in place when its turn comes and returns its path,
// which may also lie outside the photos folder or lead to nothing.
struct TDroppedCase {
  const char* Name;
  std::string Expected; // in the message
  std::function<fs::path(const fs::path& photos)> Make;
};

// Returns the writer instead of writing, because the table is built before any test has a folder.
// The bytes are captured by value, as the parameter is gone by the time the writer runs; the name
// is kept as a pointer and so must be a literal.
std::function<fs::path(const fs::path&)> File(const char* name, std::vector<std::uint8_t> bytes) {
  return [name, bytes](const fs::path& photos) {
    WriteBytes(photos / name, bytes);
    return photos / name;
  };
}

// The names are often no guide to the contents: poznamka.jpg holds text and prazdna.jpg nothing at
// all. Each message must therefore come from looking at the file.
const TDroppedCase DroppedCases[] = {
    {"a PDF", "„rozpis.pdf“ je dokument PDF, ne fotografie.",
     File("rozpis.pdf", Bytes("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"))},
    {"a phone's video", "„klip.mp4“ je video (MP4)",
     File("klip.mp4", Bytes(std::string_view("\0\0\0\x18"
                                             "ftypmp42\0\0\0\0mp42isom",
                                             24)))},
    {"an iPhone's video", "„IMG_0001.MOV“ je video (QuickTime)",
     File("IMG_0001.MOV", Bytes(std::string_view("\0\0\0\x14"
                                                 "ftypqt  \0\0\0\0qt  ",
                                                 20)))},
    {"a text", "„poznamka.jpg“ není fotografie, kterou by nástroj přečetl", File("poznamka.jpg", Bytes("semena\n"))},
    {"an empty file", "„prazdna.jpg“ je prázdný soubor", File("prazdna.jpg", {})},
    {"a photo cut short", "„useknuta.jpg“ nelze převést",
     [](const fs::path& photos) {
       // The cut lies 200 bytes into the scan data, behind complete headers. The file thus looks
       // like a JPEG at its start and turns out to be unusable only when it is converted.
       const std::vector<std::uint8_t> jpeg = GradientJpeg(400, 300);
       WriteBytes(photos / "useknuta.jpg", FirstBytes(jpeg, ScanDataStart(jpeg) + 200));
       return photos / "useknuta.jpg";
     }},
    {"a folder", "„slozka“ je složka",
     [](const fs::path& photos) {
       fs::create_directories(photos / "slozka");
       return photos / "slozka";
     }},
    {"nothing", "„nic.jpg“ neexistuje", [](const fs::path& photos) { return photos / "nic.jpg"; }},
#ifndef _WIN32
    // Reading a pipe without a writer would wait for ever.
    {"a pipe", "„roura.jpg“ není obyčejný soubor",
     [](const fs::path& photos) {
       // Checked here because, if the pipe could not be made, the case would go on with a path
       // that does not exist and fail with a misleading message.
       EXPECT_EQ(::mkfifo((photos / "roura.jpg").c_str(), 0644), 0);
       return photos / "roura.jpg";
     }},
    {"a device", "„zero“ není obyčejný soubor", [](const fs::path&) { return fs::path("/dev/zero"); }},
#endif
};

TEST(BadInput, ADroppedFileThatIsNoPhotoIsSaidWhatItIsAndTheSetStaysAsItWas) {
  for (const TDroppedCase& dropped : DroppedCases) {
    SCOPED_TRACE(dropped.Name);
    // A new set and photos folder for each case, so nothing one case leaves behind can affect the
    // next.
    const TSetFixture fixture;
    const fs::path file = dropped.Make(fixture.Photos());
    const std::map<std::string, std::string> before = FilesBelow(fixture.Set());
    // The same file goes in by both ways a photo can reach the set: placed directly on one
    // picture, then as part of a distribution. Both have to refuse it.
    const TSetResult placed = PlacePhoto(fixture.Set(), "obr/0/0.jpg", file);
    EXPECT_FALSE(placed.Succeeded);
    EXPECT_NE(placed.Message.find(dropped.Expected), std::string::npos) << placed.Message;
    EXPECT_NE(placed.Message.find("Sada zůstala, jak byla"), std::string::npos) << placed.Message;
    // Only the last of the four slots gets the file; the others are left without a photo, so the
    // refusal can come from this file alone.
    const TSetResult distributed =
        ApplyDistribution(fixture.Set(), 0, {std::nullopt, std::nullopt, std::nullopt, file});
    EXPECT_FALSE(distributed.Succeeded);
    // One comparison after both attempts covers them together: whichever of them had written,
    // changed or removed a file would show up here.
    EXPECT_EQ(FilesBelow(fixture.Set()), before);
  }
}

TEST(BadInput, AFolderWithoutPhotosGivesNothingToDistribute) {
  const TSetFixture fixture;
  // The folder is not empty, it only holds nothing of use. The proposal must say so in one
  // sentence, list both entries as refused and leave all four slots without a photo.
  WriteBytes(fixture.Photos() / "seznam.pdf", Bytes("%PDF-1.4\n"));
  fs::create_directories(fixture.Photos() / "stare");
  const TDistribution proposed = ProposeDistribution(0, {fixture.Photos()});
  EXPECT_EQ(proposed.Message, "Ve složce „fotky“ není žádná fotografie.");
  EXPECT_EQ(proposed.Refused.size(), 2U); // the document, and the folder that is no slot folder
  EXPECT_FALSE(proposed.PhotoOfSlot[0] || proposed.PhotoOfSlot[1] || proposed.PhotoOfSlot[2] ||
               proposed.PhotoOfSlot[3]);
}

// A folder to be recognised by its name and contents. Seed is -1 wherever no single seed was
// found, which includes a class folder, as that holds several. An empty Expected means that the
// folder was understood and there must be no message.
struct TFolderCase {
  const char* Name;
  std::vector<std::string> Files; // relative to the dropped folder; "x/" is a folder
  TDroppedFolderKind Kind;
  int Seed;
  std::string Expected; // in the message
};

// clang-format off
const TFolderCase FolderCases[] = {
    {"psenice",         {"a.jpg"},                        TDroppedFolderKind::SeedFolder,    22, ""},
    {"Psenice",         {"0/a.jpg", "3/b.jpg"},           TDroppedFolderKind::SeedFolder,    22, ""},
    {"7",               {"a.jpg"},                        TDroppedFolderKind::SeedFolder,    7,  ""},
    {"3.A",             {"Bob koňský/a.jpg", "7/b.jpg"},  TDroppedFolderKind::ClassFolder,   -1, ""},
    {"kukurice",        {"a.jpg"},                        TDroppedFolderKind::AmbiguousName, -1, "se hodí na více semen (Kukuřice koňský zub, Kukuřice obecná, Kukuřice pukancová)"},
    {"dovolena",        {"a.jpg"},                        TDroppedFolderKind::UnknownName,   -1, "„dovolena“ neodpovídá žádnému semeni"},
    {"prazdna",         {},                               TDroppedFolderKind::NoPhotos,      -1, "„prazdna“ je prázdná"},
    {"dokumenty",       {"stare/"},                       TDroppedFolderKind::NoPhotos,      -1, "nejsou fotografie ani složky pojmenované podle semen"},
};
// clang-format on

TEST(BadInput, ADroppedFolderIsASeedsOrAClasssOrItsNameIsSaidToFitNoneOrSeveral) {
  // The cases pin how a name is read: "Psenice" and "psenice" both give seed 22 despite the
  // missing accents, "7" is taken as the number, and "kukurice" fits three seeds, so none is
  // chosen. Subfolders decide as well: 0 and 3 inside a seed's folder leave it a seed's folder,
  // while seed names inside "3.A" make it a class.
  for (const TFolderCase& folderCase : FolderCases) {
    SCOPED_TRACE(folderCase.Name);
    const TSetFixture fixture;
    const fs::path folder = fixture.Photos() / PathFromUtf8(folderCase.Name);
    // Made explicitly because "prazdna" has no entries, and without this line it would be a folder
    // that does not exist instead of an empty one.
    fs::create_directories(folder);
    for (const std::string& file : folderCase.Files) {
      // A trailing slash in the table asks for an empty subfolder; anything else becomes a real
      // JPEG, since the kind of the folder depends on whether photos are found in it.
      if (file.ends_with('/'))
        fs::create_directories(folder / PathFromUtf8(file));
      else
        WriteBytes(folder / PathFromUtf8(file), CameraJpeg(QuarteredPicture(300, 200), 1));
    }
    const TDroppedFolder dropped = ClassifyDroppedFolder(folder);
    EXPECT_EQ(dropped.Kind, folderCase.Kind);
    EXPECT_EQ(dropped.Seed, folderCase.Seed);
    // Without this branch a recognised folder with an unwanted message would pass, because an
    // empty text is found in any message.
    if (folderCase.Expected.empty())
      EXPECT_TRUE(dropped.Message.empty()) << dropped.Message;
    else
      EXPECT_NE(dropped.Message.find(folderCase.Expected), std::string::npos) << dropped.Message;
  }
}

#ifndef _WIN32
// Pairs a system error number with the group it falls into and part of the sentence shown. Several
// numbers share a group but not always the words: EROFS and EACCES are both ReadOnly, yet one
// speaks of the disk and the other of a missing permission.
struct TWriteErrorCase {
  int Error;
  TWriteFailureKind Kind;
  std::string Expected;
};

// clang-format off
const TWriteErrorCase WriteErrorCases[] = {
    {ENOSPC, TWriteFailureKind::DiskFull,   "Disk je plný: „obr/0/0.jpg“ se už nevešel"},
    {EDQUOT, TWriteFailureKind::DiskFull,   "Disk je plný"},
    {EROFS,  TWriteFailureKind::ReadOnly,   "jen pro čtení"},
    {EACCES, TWriteFailureKind::ReadOnly,   "chybí oprávnění"},
    {EIO,    TWriteFailureKind::DeviceGone, "přestal odpovídat (vytažený USB disk"},
    {ENODEV, TWriteFailureKind::DeviceGone, "přestal odpovídat"},
    {ENAMETOOLONG, TWriteFailureKind::Other, "„obr/0/0.jpg“ nelze zapsat (File name too long)"},
};
// clang-format on

// A stick pulled out or a share gone read-only cannot be staged here on demand; the words each
// system error gets are what the teacher reads.
TEST(BadInput, EachWriteErrorIsCalledByItsCauseAndTheDisksOwnStopTheStep) {
  for (const TWriteErrorCase& errorCase : WriteErrorCases) {
    SCOPED_TRACE(errorCase.Error);
    // The kind is worked out by KindOfWriteError instead of being copied from the table, so the
    // grouping is tested together with the text. The numbers are errno values, which is what the
    // generic category stands for.
    const TWriteOutcome outcome{KindOfWriteError({errorCase.Error, std::generic_category()}),
                                {errorCase.Error, std::generic_category()}};
    EXPECT_EQ(outcome.Kind, errorCase.Kind);
    EXPECT_NE(WriteFailureText(outcome, "obr/0/0.jpg").find(errorCase.Expected), std::string::npos)
        << WriteFailureText(outcome, "obr/0/0.jpg");
    // A full, read-only or vanished disk would fail the next file too, so the step stops. A name
    // that is too long concerns one file only, so Other lets the step go on.
    EXPECT_EQ(StopsTheStep(outcome), errorCase.Kind != TWriteFailureKind::Other);
  }
}
#endif

} // namespace
