// Publishing a set as a web page: the web version's files and the teacher's set land in the
// folder, the pages' list names the teacher's pictures and not the sample set's, and a folder
// that is not the web version is not taken for it.

#include "tools/teacher/library/WebPagePublishing.h"

#include "tests/support/FolderSnapshot.h"
#include "tools/teacher/library/NeededPictures.h"

#include "core/Utf8Path.h"
#include "tools/teacher/tests/check/PictureSetFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A web version as scripts/build-web.sh leaves it: pages, the program, and its sample set
// with the list of it.
void WriteWebProgram(const TScratchFolder& web) {
  web.Write("index.html", {'<', 'p', '>'});
  web.Write("seedquiz-web.wasm", {0, 'a', 's', 'm'});
  web.Write("seedquiz-web.js", {'j', 's'});
  web.Write("fonts/face.ttf", {'f'});
  web.Write("obr/0/0.jpg", {'s', 'a', 'm', 'p', 'l', 'e'});
  web.Write("obr/poznamka.txt", {'n'});
  web.Write(WebSetList, {'o', 'b', 'r', '/', '0', '/', '0', '.', 'j', 'p', 'g', '\n'});
}

std::set<std::string> ListedFiles(const fs::path& page) {
  std::istringstream list(FilesBelow(page).at(WebSetList));
  std::set<std::string> names;
  for (std::string line; std::getline(list, line);)
    names.insert(line);
  return names;
}

TEST(WebPagePublishingTest, TheProgramAndTheTeachersSetArriveAndTheListNamesTheSetsPictures) {
  const TScratchFolder web;
  WriteWebProgram(web);
  const TScratchFolder set;
  WriteCompleteSet(set);
  const std::string lacking = PicturesAGameNeeds().back().Path;
  set.Remove(lacking);
  const TScratchFolder space;
  const fs::path page = space.Path() / "zrnovka";
  // An earlier page there, with a picture this set no longer has, and a file of the school's.
  for (const std::string& old : {lacking, std::string("skola.html")}) {
    fs::create_directories((page / PathFromUtf8(old)).parent_path());
    std::ofstream(page / PathFromUtf8(old)) << "old";
  }

  const TPublishResult result = PublishSetAsWebPage(set.Path(), web.Path(), page);

  EXPECT_TRUE(result.Copied) << result.Message;
  EXPECT_EQ(result.Verdict, ExitSomeDoNotLoad) << "the checker sees the missing picture: " << result.Report;
  const std::map<std::string, std::string> written = FilesBelow(page);
  for (const char* program : {"index.html", "seedquiz-web.wasm", "seedquiz-web.js", "fonts/face.ttf"})
    EXPECT_EQ(written.at(program), FilesBelow(web.Path()).at(program)) << program;
  EXPECT_EQ(FilesBelow(page / "obr"), FilesBelow(set.Path() / "obr")) << "the sample set's files stay behind";
  EXPECT_TRUE(written.contains("skola.html"));
  std::set<std::string> expected;
  for (const TNeededPicture& picture : PicturesAGameNeeds())
    if (picture.Path != lacking)
      expected.insert(picture.Path);
  EXPECT_EQ(ListedFiles(page), expected);
}

TEST(WebPagePublishingTest, NoSetOrTheWebVersionsOwnFolderIsRefusedWithoutWriting) {
  const TScratchFolder web;
  WriteWebProgram(web);
  const std::map<std::string, std::string> before = FilesBelow(web.Path());
  const TScratchFolder set;
  const TScratchFolder target;

  TPublishResult result = PublishSetAsWebPage(set.Path(), web.Path(), target.Path());
  EXPECT_FALSE(result.Copied);
  EXPECT_NE(result.Message.find("chybí v ní složka obr"), std::string::npos) << result.Message;
  EXPECT_TRUE(FilesBelow(target.Path()).empty());

  WriteCompleteSet(set);
  result = PublishSetAsWebPage(set.Path(), web.Path(), web.Path() / ".");
  EXPECT_FALSE(result.Copied);
  EXPECT_NE(result.Message.find("webová verze Zrnovky sama"), std::string::npos) << result.Message;
  EXPECT_EQ(FilesBelow(web.Path()), before);
}

TEST(WebPagePublishingTest, OnlyAFolderWithThePagesAndTheProgramIsTheWebVersion) {
  const TScratchFolder pagesOnly;
  pagesOnly.Write("index.html", {'<'});
  const TScratchFolder web;
  WriteWebProgram(web);
  EXPECT_EQ(FindWebProgram({pagesOnly.Path() / "none", pagesOnly.Path(), web.Path()}), web.Path());
  EXPECT_EQ(FindWebProgram({pagesOnly.Path()}), std::nullopt);
}

} // namespace
