// What the disk does to a set while it is written: it fills up, or the set is read-only.
// Every picture stays old or new, and whole, and no temporary file stays. Both are staged
// the POSIX way: a small tmpfs, and permissions that apply to root too.

#include "core/Utf8Path.h"
#include "jpegkit/AtomicFile.h"
#include "tests/support/FilePermissionsApply.h"
#include "tests/support/FolderSnapshot.h"
#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/library/SetOperations.h"
#include "tools/teacher/prepare/PrepareCommandLine.h"
#include "tools/teacher/tests/library/SetFixture.h"
#include "tools/teacher/tests/library/SetOnDiskFixture.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace fs = std::filesystem;

namespace {

// A tmpfs of its own size at a folder, for as long as this lives.
class TSmallDisk {
public:
  TSmallDisk(fs::path at, const std::string& size) : Folder(std::move(at)) {
    fs::create_directories(Folder);
    Mounted = ::mount("tmpfs", Folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    Error = Mounted ? "" : std::strerror(errno);
  }
  ~TSmallDisk() {
    if (Mounted)
      ::umount2(Folder.c_str(), MNT_DETACH);
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  const fs::path Folder;
  bool Mounted = false;
  std::string Error;

  // Fills it with one file until only about leave bytes are free.
  void FillLeaving(std::uintmax_t leave) const {
    struct statvfs free {};
    ASSERT_EQ(::statvfs(Folder.c_str(), &free), 0);
    const std::uintmax_t available = static_cast<std::uintmax_t>(free.f_bavail) * free.f_frsize;
    ASSERT_GT(available, leave);
    std::ofstream filler(Folder / "vypln", std::ios::binary);
    const std::string block(4096, 'x');
    for (std::uintmax_t written = 0; written + block.size() <= available - leave; written += block.size())
      filler.write(block.data(), static_cast<std::streamsize>(block.size()));
    ASSERT_TRUE(filler.flush());
  }
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

using SetOnDisk = TOldAndNewPhotos;

TEST_F(SetOnDisk, AFullDiskIsSaidOnceStopsTheUpdateAndLeavesEveryOldPictureWhole) {
  const TSmallDisk disk(Scratch.Path() / "disk", "8m");
  if (!disk.Mounted)
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.Error << "); needs root outside a restricted container";
  const fs::path set = disk.Folder / "sada";
  ASSERT_NE(Prepare({Utf8FromPath(OldPhotos), Utf8FromPath(set)}).Status, ExitNothingDone);
  const std::map<std::string, std::string> old = FilesBelow(set);
  disk.FillLeaving(48 << 10);

  const TToolRun update = Prepare({"--update", Utf8FromPath(NewPhotos), Utf8FromPath(set)});
  EXPECT_EQ(update.Status, ExitSomethingLeftOut);
  EXPECT_EQ(Occurrences(update.Out + update.Errors, "Disk je plný"), 1U) << update.Out << update.Errors;
  EXPECT_EQ(Occurrences(update.Out + update.Errors, "nelze převést"), 0U) << update.Out << update.Errors;
  EXPECT_EQ(update.Out.find("Kontrola hotové sady"), std::string::npos); // the step stopped there
  int changed = 0, kept = 0;
  ExpectEachFileOldOrNew(FilesBelow(set), old, FilesBelow(Fresh), changed, kept);
  EXPECT_GT(kept, 0);
  EXPECT_TRUE(TemporariesBelow(disk.Folder).empty());

  // The window's steps on the same disk: refused whole, the set as it was.
  const std::map<std::string, std::string> before = FilesBelow(set);
  const TSetResult placed = PlacePhoto(set, "obr/3/0.jpg", NewPhotos / PathFromUtf8("Bob koňský") / "IMG_1.jpg");
  EXPECT_FALSE(placed.Succeeded);
  EXPECT_EQ(placed.Message.rfind("Disk je plný", 0), 0U) << placed.Message;
  const TSetResult applied = ApplyClassPlan(set, PlanClassFolder(NewPhotos, {SourceSampleSet()}).Plan);
  EXPECT_FALSE(applied.Succeeded);
  EXPECT_EQ(Occurrences(applied.Message, "Disk je plný"), 1U) << applied.Message;
  int changedByWindow = 0, keptByWindow = 0;
  ExpectEachFileOldOrNew(FilesBelow(set), before, FilesBelow(Fresh), changedByWindow, keptByWindow);
  EXPECT_TRUE(TemporariesBelow(disk.Folder).empty());
}

TEST(ReadOnlySet, IsSaidToBeReadOnlyAndAStepThatFailsHalfWayPutsBackWhatItWrote) {
  const TSetFixture fixture;
  WriteBytes(fixture.Photos() / "a.jpg", CameraJpeg(QuarteredPicture(800, 600), 1));
  WriteBytes(fixture.Photos() / "b.jpg", CameraJpeg(QuarteredPicture(300, 900), 1));
  const std::map<std::string, std::string> before = FilesBelow(fixture.Set());
  fs::permissions(fixture.Set() / "obr" / "3", fs::perms::owner_read | fs::perms::owner_exec);
  {
    const TFilePermissionsApply permissionsApply;
    if (!TFilePermissionsApply::Hold()) {
      fs::permissions(fixture.Set() / "obr" / "3", fs::perms::owner_all);
      GTEST_SKIP() << "this user writes files whatever their permissions";
    }
    const TSetResult placed = PlacePhoto(fixture.Set(), "obr/3/0.jpg", fixture.Photos() / "b.jpg");
    EXPECT_FALSE(placed.Succeeded);
    EXPECT_NE(placed.Message.find("Do sady nelze zapisovat"), std::string::npos) << placed.Message;
    // Slot 0 is written first, then slot 3 fails: slot 0 gets its old picture back.
    const TSetResult distributed = ApplyDistribution(
        fixture.Set(), 0, {fixture.Photos() / "a.jpg", std::nullopt, std::nullopt, fixture.Photos() / "b.jpg"});
    EXPECT_FALSE(distributed.Succeeded);
    EXPECT_NE(distributed.Message.find("Sada zůstala, jak byla"), std::string::npos) << distributed.Message;
  }
  fs::permissions(fixture.Set() / "obr" / "3", fs::perms::owner_all);
  EXPECT_EQ(FilesBelow(fixture.Set()), before);
  EXPECT_TRUE(TemporariesBelow(fixture.Set()).empty());
}

} // namespace
