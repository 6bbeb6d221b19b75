/*
 * Runs the prepare tool inside the test process and compares snapshots of a set, file by file,
 * with the old and the complete new one. SetUp writes both groups of photos and builds the new set
 * in Fresh, which tests then read as the reference. The old set is left to each test, since it
 * decides where that set lies.
 */
#include "tools/teacher/tests/library/SetOnDiskFixture.h"

#include "core/Utf8Path.h"
#include "jpegkit/AtomicFile.h"
#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/prepare/PrepareCommandLine.h"
#include "tools/teacher/tests/library/SetFixture.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

namespace fs = std::filesystem;

TToolRun Prepare(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"--sample-set", Utf8FromPath(SourceSampleSet())};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunTool(RunPrepare, all);
}

std::vector<std::string> TemporariesBelow(const fs::path& folder) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (IsTemporaryName(Utf8FromPath(entry.path().filename())))
      found.push_back(Utf8FromPath(entry.path()));
  return found;
}

// Adds to changed and kept without resetting them, so callers start both at 0. The manifest is
// passed over, as it may match neither set.
void ExpectEachFileOldOrNew(const std::map<std::string, std::string>& after,
                            const std::map<std::string, std::string>& old,
                            const std::map<std::string, std::string>& fresh, int& changed, int& kept) {
  for (const auto& [file, bytes] : after) {
    // A kill may leave a temporary file where the system cannot make one without a name (Windows);
    // the callers see that it is cleared away, and it never stands in for a picture.
    if (file == ManifestName || IsTemporaryName(Utf8FromPath(fs::path(file).filename())))
      continue;
    const bool isOld = old.count(file) && old.at(file) == bytes;
    const bool isNew = fresh.count(file) && fresh.at(file) == bytes;
    EXPECT_TRUE(isOld || isNew) << file << " is neither the old picture nor the new one, whole";
    // A file with the same bytes in both sets counts as kept, so changed above 0 proves that a new
    // picture was written.
    changed += !isOld;
    kept += isOld;
  }
  for (const auto& [file, bytes] : old)
    EXPECT_TRUE(after.count(file)) << file << " is gone";
}

void TOldAndNewPhotos::SetUp() {
  WriteFixturePhotos(OldPhotos);
  WriteCompletePhotos(NewPhotos, 1600, 1200, true);
  ASSERT_NE(Prepare({Utf8FromPath(NewPhotos), Utf8FromPath(Fresh)}).Status, ExitNothingDone);
}
