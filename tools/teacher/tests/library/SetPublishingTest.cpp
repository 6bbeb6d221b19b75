// Publishing a set to a folder (a USB stick, the school's share): what lands there, what is
// removed and kept, and the checker's verdict on the copy. Publishing for everyone refuses a
// set the checker faults before it asks for elevation.

#include "tools/teacher/library/SetPublishing.h"

#include "tests/support/FolderSnapshot.h"
#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/library/NeededPictures.h"

#include "core/Utf8Path.h"
#include "tools/teacher/tests/check/PictureSetFixture.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(SetPublishingTest, ACompleteSetArrivesWholeAndChecksClean) {
  const TScratchFolder set;
  WriteCompleteSet(set);
  // One line naming a picture, ended by a newline. It gives the set a file that is not a picture,
  // so the comparison of whole folders below also fails if the copy leaves this one behind.
  set.Write(ManifestName, {'o', 'b', 'r', '/', '0', '/', '1', '.', 'j', 'p', 'g', '\n'});
  const std::map<std::string, std::string> before = FilesBelow(set.Path());
  const TScratchFolder stick;
  // This folder does not exist yet, so publishing has to create it. Its name is also what the
  // report is searched for.
  const fs::path target = stick.Path() / "Zrnovka";

  const TPublishResult result = PublishSetToFolder(set.Path(), target);

  EXPECT_TRUE(result.Copied) << result.Message;
  EXPECT_EQ(result.Verdict, ExitAllLoad) << result.Report;
  EXPECT_NE(result.Report.find("Zrnovka"), std::string::npos) << "the report names the copy: " << result.Report;
  EXPECT_EQ(FilesBelow(target), before);
  EXPECT_EQ(FilesBelow(set.Path()), before) << "the set itself is only read";
}

TEST(SetPublishingTest, TheCopyLosesWhatTheSetLacksAndKeepsWhatIsNotTheSets) {
  const TScratchFolder set;
  WriteCompleteSet(set);
  const TScratchFolder target;
  WriteCompleteSet(target);
  // Two files the set knows nothing of, one inside the picture folder and one beside it. Clearing
  // either folder before copying would lose them.
  target.Write("obr/poznamka.txt", {'x'});
  target.Write("jine/obr.jpg", {'y'});
  // Taken out after both folders were filled, so the target holds a picture that the set now
  // lacks.
  set.Remove("obr/3/7.jpg");

  const TPublishResult result = PublishSetToFolder(set.Path(), target.Path());

  EXPECT_TRUE(result.Copied) << result.Message;
  EXPECT_EQ(result.Verdict, ExitSomeDoNotLoad) << "the checker sees the missing picture: " << result.Report;
  EXPECT_FALSE(fs::exists(target.Path() / "obr" / "3" / "7.jpg"));
  EXPECT_TRUE(fs::exists(target.Path() / "obr" / "poznamka.txt"));
  EXPECT_TRUE(fs::exists(target.Path() / "jine" / "obr.jpg"));
  // The keys are relative to the folder asked for, here obr, so the teacher's note is added
  // without its folder name.
  std::map<std::string, std::string> expected = FilesBelow(set.Path() / "obr");
  expected.emplace("poznamka.txt", "x");
  EXPECT_EQ(FilesBelow(target.Path() / "obr"), expected);
}

// A file that cannot be written stops the copy, and what was written before it is put back:
// the target is the old set, not half of each.
TEST(SetPublishingTest, AFileThatCannotBeWrittenLeavesTheTargetAsItWas) {
  const TScratchFolder set;
  WriteCompleteSet(set);
  const TScratchFolder target;
  // The old contents differ from any real picture, so a file left replaced after the failure shows
  // up in the comparison.
  for (const TNeededPicture& picture : PicturesAGameNeeds())
    target.Write(picture.Path, {'o', 'l', 'd'});
  const std::string blocked = PicturesAGameNeeds().back().Path;
  target.Remove(blocked);
  // A folder stands where the last needed picture should go, and a file cannot be written over a
  // folder. Taking the last of the list leaves the others as candidates for being written before
  // the failure.
  fs::create_directories(target.Path() / PathFromUtf8(blocked));
  const std::map<std::string, std::string> before = FilesBelow(target.Path());

  const TPublishResult result = PublishSetToFolder(set.Path(), target.Path());

  EXPECT_FALSE(result.Copied);
  EXPECT_FALSE(result.Message.empty());
  EXPECT_EQ(FilesBelow(target.Path()), before);
}

TEST(SetPublishingTest, NoSetOrNoOtherFolderIsRefusedWithoutWriting) {
  const TScratchFolder set;
  const TScratchFolder target;
  // The set folder exists but is still empty, so the refusal concerns the missing picture folder.
  TPublishResult result = PublishSetToFolder(set.Path(), target.Path());
  EXPECT_FALSE(result.Copied);
  EXPECT_NE(result.Message.find("chybí v ní složka obr"), std::string::npos) << result.Message;
  EXPECT_TRUE(FilesBelow(target.Path()).empty());

  WriteCompleteSet(set);
  const std::map<std::string, std::string> before = FilesBelow(set.Path());
  // The same folder spelled differently: comparing the two paths as plain text would miss that
  // they are one.
  result = PublishSetToFolder(set.Path(), set.Path() / ".");
  EXPECT_FALSE(result.Copied);
  EXPECT_NE(result.Message.find("ve které už je"), std::string::npos) << result.Message;
  EXPECT_EQ(FilesBelow(set.Path()), before);
}

TEST(SetPublishingTest, ForEveryoneOnlyASetEveryPictureOfWhichLoads) {
  const TScratchFolder set;
  WriteCompleteSet(set);
  const std::string missing = PicturesAGameNeeds().front().Path;
  // One missing picture is enough for the refusal. Keep the set incomplete here, because a
  // complete one would go on to ask for elevation in the middle of a test run.
  set.Remove(missing);
  const TPublishResult result = PublishSetForEveryone(set.Path());
  EXPECT_FALSE(result.Copied);
  EXPECT_EQ(result.Verdict, ExitSomeDoNotLoad);
  EXPECT_NE(result.Message.find("nejdřív opravte"), std::string::npos) << result.Message;
  // The first four characters are the "obr/" prefix, so obr/0/1.jpg is looked for as 0/1.jpg in
  // the host's spelling.
  EXPECT_NE(result.Report.find(HostPath(missing.substr(4))), std::string::npos)
      << "the report is the set's: " << result.Report;
}

} // namespace
