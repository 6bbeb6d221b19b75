// Publishing a set as a web page: the web version's files and the teacher's set land in the
// folder, the pages' bundle holds the teacher's pictures and not the sample set's, and a folder
// that is not the web version is not taken for it.

#include "tools/teacher/library/WebPagePublishing.h"

#include "tests/support/FolderSnapshot.h"
#include "tools/teacher/library/NeededPictures.h"

#include "core/Utf8Path.h"
#include "tools/teacher/tests/check/PictureSetFixture.h"

#include <gtest/gtest.h>

#include <fstream>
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
  web.Write(WebSetList, {'o', 'b', 'r', '/', '0', '/', '0', '.', 'j', 'p', 'g', ' ', '6', '\n'});
  web.Write(WebSetBundle, {'s', 'a', 'm', 'p', 'l', 'e'});
}

// The files the page's list names, each with its bytes cut from the bundle by the sizes listed.
std::map<std::string, std::string> BundledFiles(const fs::path& page) {
  const std::map<std::string, std::string> written = FilesBelow(page);
  std::istringstream list(written.at(WebSetList));
  const std::string& bundle = written.at(WebSetBundle);
  std::map<std::string, std::string> files;
  std::size_t offset = 0;
  for (std::string name, size; list >> name >> size; offset += std::stoul(size))
    files.emplace(name.substr(4), bundle.substr(offset, std::stoul(size)));
  EXPECT_EQ(offset, bundle.size()) << "the bundle holds no more than its list names";
  return files;
}

TEST(WebPagePublishingTest, TheProgramAndTheTeachersSetArriveAndTheBundleHoldsTheSetsPictures) {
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
  EXPECT_EQ(BundledFiles(page), FilesBelow(set.Path() / "obr")) << "the bundle holds the set's files, each whole";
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
