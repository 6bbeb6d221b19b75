// Without a folder named, the window opens what the menu entries play: the teacher's own set
// when it has pictures, else the PC's set, else the sample set, which it only reads.

#include "tools/teacher/editor/OpenedSet.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

#ifndef _WIN32 // the teacher's folder there is the system's, which a test does not move
TEST(OpenedSetTest, TheTeachersOwnSetElseThePcsElseTheSampleSetReadOnly) {
  const TScratchFolder home, machine;
  ASSERT_EQ(::setenv("XDG_DATA_HOME", home.Path().c_str(), 1), 0);
  ASSERT_EQ(::setenv("XDG_DATA_DIRS", machine.Path().c_str(), 1), 0);
  ASSERT_EQ(::setenv("ZRNOVKA_CONFIG", (home.Path() / "none.conf").c_str(), 1), 0); // no share
  const fs::path own = home.Path() / "zrnovka";
  const fs::path pc = machine.Path() / "zrnovka";

  const std::optional<TOpenedSet> noOwnSet = SetToOpen(std::nullopt);
  ASSERT_TRUE(noOwnSet.has_value());
  EXPECT_TRUE(noOwnSet->IsSampleSet);
  EXPECT_EQ(noOwnSet->Folder, SampleSetFolder());

  fs::create_directories(own); // a folder without pictures is no set yet
  EXPECT_TRUE(SetToOpen(std::nullopt)->IsSampleSet);

  fs::create_directories(pc / "obr");
  const std::optional<TOpenedSet> pcSet = SetToOpen(std::nullopt);
  ASSERT_TRUE(pcSet.has_value());
  EXPECT_FALSE(pcSet->IsSampleSet);
  EXPECT_EQ(pcSet->Folder, pc);

  fs::create_directories(own / "obr");
  const std::optional<TOpenedSet> ownSet = SetToOpen(std::nullopt);
  ASSERT_TRUE(ownSet.has_value());
  EXPECT_FALSE(ownSet->IsSampleSet);
  EXPECT_EQ(ownSet->Folder, own);
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("XDG_DATA_DIRS");
  ::unsetenv("ZRNOVKA_CONFIG");
}
#endif

TEST(OpenedSetTest, AFolderNamedIsOpenedForChanges) {
  const TScratchFolder other;
  EXPECT_FALSE(SetToOpen(other.Path())->IsSampleSet);
  EXPECT_EQ(SetToOpen(other.Path())->Folder, other.Path());
}

// Before any scratch folder is made the working directory: the build's own path to the sample
// set has no drive under Wine, so it means the drive of the working directory.
TEST(OpenedSetTest, TheSampleSetIsKnownUnderAnotherSpelling) {
  const std::optional<fs::path> sample = SampleSetFolder();
  ASSERT_TRUE(sample.has_value());
  EXPECT_TRUE(SetToOpen(*sample)->IsSampleSet);
  EXPECT_TRUE(SetToOpen(*sample / "obr" / "..")->IsSampleSet);
}
