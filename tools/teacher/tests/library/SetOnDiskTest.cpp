// What the disk does to a set while it is written: it fills up, the writer is killed, the set
// is read-only. Every picture stays old or new, and whole, and no temporary file stays.

#include "core/Utf8Path.h"
#include "jpegkit/AtomicFile.h"
#include "tests/support/FilePermissionsApply.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ToolRun.h"
#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/library/SetOperations.h"
#include "tools/teacher/prepare/PrepareCommandLine.h"
#include "tools/teacher/tests/library/SetFixture.h"
#include "tools/teacher/tests/library/WritePattern.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

extern char** environ;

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

std::vector<std::string> TemporariesBelow(const fs::path& folder) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (IsTemporaryName(Utf8FromPath(entry.path().filename())))
      found.push_back(Utf8FromPath(entry.path()));
  return found;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TToolRun Prepare(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"--sample-set", Utf8FromPath(SourceSampleSet())};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunTool(RunPrepare, all);
}

// Each file is as it was or as the complete new set has it.
void ExpectEachFileOldOrNew(const std::map<std::string, std::string>& after,
                            const std::map<std::string, std::string>& old,
                            const std::map<std::string, std::string>& fresh, int& changed, int& kept) {
  for (const auto& [file, bytes] : after) {
    if (file == ManifestName)
      continue;
    const bool isOld = old.count(file) && old.at(file) == bytes;
    const bool isNew = fresh.count(file) && fresh.at(file) == bytes;
    EXPECT_TRUE(isOld || isNew) << file << " is neither the old picture nor the new one, whole";
    changed += !isOld;
    kept += isOld;
  }
  for (const auto& [file, bytes] : old)
    EXPECT_TRUE(after.count(file)) << file << " is gone";
}

class SetOnDisk : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFixturePhotos(OldPhotos);
    WriteCompletePhotos(NewPhotos, 1600, 1200, true);
    ASSERT_NE(Prepare({Utf8FromPath(NewPhotos), Utf8FromPath(Fresh)}).Status, ExitNothingDone);
  }

  TScratchFolder Scratch;
  fs::path OldPhotos = Scratch.Path() / "stare";
  fs::path NewPhotos = Scratch.Path() / "nove";
  fs::path Fresh = Scratch.Path() / "nova-sada"; // what the new photos make, on a roomy disk
};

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

pid_t Spawn(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {ZRNOVKA_WRITE_HELPER};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  // What the tool prints is not the test's.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  EXPECT_EQ(::posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&quiet);
  return child;
}

void KillAfter(pid_t child, std::chrono::microseconds delay) {
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the helper ended before it was killed";
}

TEST(KilledWriter, LeavesTheOldBytesOrTheNewWholeAndNoTemporaryFile) {
  const TScratchFolder scratch;
  const fs::path file = scratch.Path() / "7.jpg";
  constexpr std::size_t Bytes = 3 << 20;
  const std::vector<std::uint8_t> patterns[] = {WritePattern(Bytes, 0), WritePattern(Bytes, 1)};
  ASSERT_TRUE(WriteFileAtomically(file, patterns[0]).Succeeded());
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    KillAfter(Spawn({"loop", Utf8FromPath(file), std::to_string(Bytes)}),
              std::chrono::microseconds(2000 + 1700 * round));
    const std::vector<std::uint8_t> now = ReadBytes(file);
    EXPECT_TRUE(now == patterns[0] || now == patterns[1]) << "the file holds " << now.size() << " bytes of neither";
  }
  // A kill between naming the whole file and the rename may leave it; the next write's
  // clearing-up removes what a process that is gone left.
  RemoveAbandonedTemporaries(scratch.Path());
  EXPECT_TRUE(TemporariesBelow(scratch.Path()).empty());
}

TEST_F(SetOnDisk, AnUpdateKilledMidWayLeavesEachPictureOldOrNewAndWhole) {
  const fs::path set = Scratch.Path() / "sada";
  ASSERT_NE(Prepare({Utf8FromPath(OldPhotos), Utf8FromPath(set)}).Status, ExitNothingDone);
  const std::map<std::string, std::string> old = FilesBelow(set);
  const std::map<std::string, std::string> fresh = FilesBelow(Fresh);
  const auto update = [&](const fs::path& work) {
    fs::copy(set, work, fs::copy_options::recursive);
    return Spawn({"prepare", "--sample-set", Utf8FromPath(SourceSampleSet()), "--update", Utf8FromPath(NewPhotos),
                  Utf8FromPath(work)});
  };
  // How long a whole update takes here, so the kills fall within one.
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  ::waitpid(update(Scratch.Path() / "sada-cela"), &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  int mixed = 0;
  for (const int percent : {15, 35, 55, 75, 90}) {
    SCOPED_TRACE(percent);
    const fs::path work = Scratch.Path() / ("sada-" + std::to_string(percent));
    KillAfter(update(work), whole * percent / 100);
    int changed = 0, kept = 0;
    ExpectEachFileOldOrNew(FilesBelow(work), old, fresh, changed, kept);
    mixed += changed > 0 && kept > 0;
    for (const fs::directory_entry& folder : fs::recursive_directory_iterator(work))
      if (folder.is_directory())
        RemoveAbandonedTemporaries(folder.path());
    EXPECT_TRUE(TemporariesBelow(work).empty());
  }
  EXPECT_GT(mixed, 0) << "no kill came in the middle of an update; the delays need adjusting";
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
