// The whole tool on teachers' folders made up for the purpose: what it writes, what it
// refuses, that it leaves the teacher's files alone, and the checker's verdict at the end.

#include "core/JpegMarkers.h"
#include "core/Utf8Path.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ToolRun.h"
#include "tools/teacher/check/CheckCommandLine.h"
#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/library/PicturePlan.h"
#include "tools/teacher/library/TeachersSetFolder.h"
#include "tools/teacher/prepare/PrepareCommandLine.h"
#include "tools/teacher/tests/prepare/PhoneFormats.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <map>
#include <optional>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

const fs::path SampleSet = fs::path(ZRNOVKA_SOURCE_DIR) / "sample" / "obr";

using TRun = TToolRun;

TRun Prepare(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"--sample-set", Utf8FromPath(SampleSet)});
  return RunTool(RunPrepare, arguments);
}

bool Near(QRgb pixel, QRgb expected) {
  return std::abs(qRed(pixel) - qRed(expected)) < 70 && std::abs(qGreen(pixel) - qGreen(expected)) < 70 &&
         std::abs(qBlue(pixel) - qBlue(expected)) < 70;
}

class PreparedFixture : public ::testing::Test {
protected:
  void SetUp() override { WriteFixturePhotos(Photos); }

  TScratchFolder Folder;
  fs::path Photos = Folder.Path() / "fotky";
  fs::path Output = Folder.Path() / PathFromUtf8("sada třídy"); // a Czech name, as a teacher's folder may be
};

struct TExpectedPicture {
  std::string Target;
  TSize Size;
  bool Coloured = true; // upright quarters: red top left, yellow bottom right
  std::optional<QPoint> WhiteAt{};
};

// The fixture tree's pictures as they must come out (see WriteFixturePhotos).
const std::vector<TExpectedPicture> FixtureOutput = {
    {"obr/0/0.jpg", {466, 349}},                       // 1200 x 900 within 2 x 233
    {"obr/1/0.jpg", {90, 90}},                         // small PNG, not enlarged
    {"obr/2/0.jpg", {460, 260}},                       // the widest, 400 x 100, cut to the box
    {"obr/3/0.jpg", {120, 160}},                       // the tallest only by its orientation tag
    {"obr/2/4.jpg", {460, 260}},                       // turned by 180 degrees
    {"obr/3/4.jpg", {100, 220}, true, QPoint(50, 10)}, // transparency on white
    {"obr/2/7.jpg", {460, 260}},                       // tag 8, cut
    {"obr/3/7.jpg", {200, 100}},                       // pinned wide
    {"obr/3/38.jpg", {60, 80}, false},                 // grey PNG, written as RGB
    {"obr/0/17.jpg", {466, 349}},
    {"obr/1/17.jpg", {466, 466}},
    {"obr/3/17.jpg", {338, 450}},
    {"obr/neni2.jpg", {460, 260}}, // the teacher's placeholder
};

TEST_F(PreparedFixture, WritesEachPictureUprightBaselineRgbAtTheSizeOfItsBox) {
  const std::map<std::string, std::string> before = FilesBelow(Photos);
  const TRun run = Prepare({Utf8FromPath(Photos), Utf8FromPath(Output)});
  // Most seeds have no photos yet: the sample set's pictures make the set complete.
  EXPECT_EQ(run.Status, ExitSetComplete) << run.Out << run.Errors;
  EXPECT_EQ(FilesBelow(Photos), before) << "the teacher's files must stay as they were";

  std::map<std::string, std::string> written = FilesBelow(Output);
  for (const TExpectedPicture& expected : FixtureOutput) {
    SCOPED_TRACE(expected.Target);
    const fs::path path = Output / expected.Target;
    ASSERT_TRUE(written.count(expected.Target));
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    const TJpegHeader header = ReadJpegHeader(bytes);
    ASSERT_TRUE(header.Frame.has_value());
    EXPECT_EQ(header.Frame->Marker, BaselineFrameMarker);
    EXPECT_FALSE(header.ExifOrientation.has_value());
    QImageReader reader(QString::fromStdString(Utf8FromPath(path)));
    EXPECT_NE(reader.imageFormat(), QImage::Format_Grayscale8);
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), expected.Size.Width);
    EXPECT_EQ(picture.height(), expected.Size.Height);
    if (expected.Coloured) {
      EXPECT_TRUE(Near(picture.pixel(2, 2), qRgb(220, 30, 30))) << "top left not red: turned wrongly";
      EXPECT_TRUE(Near(picture.pixel(picture.width() - 3, picture.height() - 3), qRgb(230, 220, 30)));
    }
    if (expected.WhiteAt) {
      EXPECT_TRUE(Near(picture.pixel(*expected.WhiteAt), qRgb(255, 255, 255)));
    }
    written.erase(expected.Target);
  }
  EXPECT_EQ(written.erase(ManifestName), 1u);
  // Everything else is the sample set's picture for that place, as it is.
  const std::map<std::string, std::string> sample = FilesBelow(SampleSet);
  for (const auto& [path, bytes] : written) {
    SCOPED_TRACE(path);
    const auto inSample = sample.find(path.substr(4)); // without "obr/"
    ASSERT_NE(inSample, sample.end());
    EXPECT_EQ(bytes, inSample->second);
  }
  EXPECT_EQ(written.size() + FixtureOutput.size(), sample.size()) << "a place the game asks for is empty";
  EXPECT_NE(run.Out.find("„cocka  LOUPANA“, jméno rozpoznáno"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Bez složky se snímky, obrázky ze vzorové sady: 1–3, 5, 6, 8–16, 18–37\n"), std::string::npos)
      << run.Out;
}

TEST_F(PreparedFixture, DryRunListsEveryTargetWithItsSourceAndWritesNothing) {
  const TRun run = Prepare({"--dry-run", Utf8FromPath(Photos), Utf8FromPath(Output)});
  EXPECT_EQ(run.Status, ExitSetComplete) << run.Out << run.Errors;
  EXPECT_FALSE(fs::exists(Output));
  const std::map<std::string, std::string> sources = {
      {"obr/0/0.jpg", "Bob koňský/a_sklizen.jpg"},
      {"obr/1/0.jpg", "Bob koňský/b_detail.png"},
      {"obr/2/0.jpg", "Bob koňský/c_rada.jpg"},
      {"obr/3/0.jpg", "Bob koňský/d_zrno.jpg"},
      {"obr/2/4.jpg", "cocka  LOUPANA/e.jpg"},
      {"obr/3/4.jpg", "cocka  LOUPANA/f.png"},
      {"obr/2/7.jpg", "7/h.jpg"},
      {"obr/3/7.jpg", "7/3/g.jpg"},
      {"obr/3/38.jpg", "kramve/i.png"},
      {"obr/neni2.jpg", "neni2.png"},
  };
  for (const auto& [target, source] : sources) {
    const std::size_t line = run.Out.find("  " + target + " ");
    ASSERT_NE(line, std::string::npos) << target << "\n" << run.Out;
    EXPECT_NE(run.Out.substr(line, run.Out.find('\n', line) - line).find("← " + source), std::string::npos) << target;
  }
  // Seed 4 shows the placeholder in slots 0 and 1.
  EXPECT_NE(run.Out.find("Semeno 4 Čočka loupaná"), std::string::npos);
  EXPECT_NE(run.Out.find("  obr/0          zástupný obrázek neni.jpg"), std::string::npos) << run.Out;
}

TEST(PrepareRefusals, NothingIsGuessedTheRestGoesAhead) {
  struct TCase {
    const char* What;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Files;
    TProblemKind Problem;
    std::string Subject;
  };
  const std::vector<std::uint8_t> photo = CameraJpeg(QuarteredPicture(40, 30), 1);
  const std::vector<std::uint8_t> tall = CameraJpeg(QuarteredPicture(30, 40), 1);
  const TCase cases[] = {
      {"unknown name", {{"Brambory/a.jpg", photo}}, TProblemKind::UnknownFolderName, "Brambory"},
      {"too many", {{"Sezam/a.jpg", photo}, {"Sezam/b.jpg", tall}}, TProblemKind::TooManyPhotos, "Sezam"},
      {"too few", {{"Lupina/a.jpg", photo}, {"Lupina/b.jpg", tall}}, TProblemKind::TooFewPhotos, "Lupina"},
      {"unreadable", {{"Sezam/a.jpg", {0xFF, 0xD8, 0xFF}}}, TProblemKind::Unreadable, "Sezam/a.jpg"},
      {"two folders, one seed", {{"Sezam/a.jpg", photo}, {"24/a.jpg", photo}}, TProblemKind::SeedTwice, "Sezam"},
      {"slot the seed has no picture of",
       {{"Sezam/2/a.jpg", photo}, {"Sezam/b.jpg", tall}},
       TProblemKind::PinnedToPlaceholder,
       "Sezam/2"},
      {"unknown subfolder",
       {{"Sezam/navic/a.jpg", photo}, {"Sezam/b.jpg", tall}},
       TProblemKind::UnknownSubfolder,
       "Sezam/navic"},
      {"a photo beside the seed folders", {{"zrno.jpg", photo}}, TProblemKind::StrayFile, "zrno.jpg"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TScratchFolder folder;
    const fs::path photos = folder.Path() / "fotky";
    WriteBytes(photos / "Kramve" / "ok.jpg", tall); // a good seed beside the bad one
    for (const auto& [path, bytes] : c.Files)
      WriteBytes(photos / path, bytes);
    const TRun run = Prepare({"--photos-only", Utf8FromPath(photos), Utf8FromPath(folder.Path() / "sada")});
    EXPECT_EQ(run.Status, ExitSomethingLeftOut);
    const TPicturePlan plan = PlanPictureSet(photos, {SampleSet}, false);
    ASSERT_FALSE(plan.Problems.empty());
    EXPECT_EQ(plan.Problems.front().Kind, c.Problem);
    EXPECT_EQ(plan.Problems.front().Subject, c.Subject);
    EXPECT_NE(run.Out.find(ProblemText(plan.Problems.front())), std::string::npos) << run.Out;

    std::map<std::string, std::string> written = FilesBelow(folder.Path() / "sada");
    EXPECT_EQ(written.erase("obr/3/38.jpg"), 1u);
    EXPECT_EQ(written.erase("obr/neni.jpg") + written.erase("obr/neni2.jpg") + written.erase(ManifestName), 3u);
    EXPECT_TRUE(written.empty()) << "written for the refused folder: " << written.begin()->first;
  }
}

TEST(PrepareDamagedPhoto, APhotoThatBreaksOffIsReportedNotWrittenHalfGrey) {
  TScratchFolder folder;
  const fs::path photos = folder.Path() / "fotky";
  const std::vector<std::uint8_t> whole = CameraJpeg(QuarteredPicture(300, 400), 1);
  WriteBytes(photos / "Sezam" / "a.jpg", std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2));
  WriteBytes(photos / "Kramve" / "b.jpg", whole);
  const TRun run = Prepare({"--photos-only", Utf8FromPath(photos), Utf8FromPath(folder.Path() / "sada")});
  EXPECT_EQ(run.Status, ExitSomethingLeftOut);
  EXPECT_NE(run.Out.find("„Sezam/a.jpg“: obrázek nelze převést (poškozená nebo neúplná data"), std::string::npos)
      << run.Out;
  EXPECT_FALSE(fs::exists(folder.Path() / "sada" / "obr" / "3" / "24.jpg"));
  EXPECT_TRUE(fs::exists(folder.Path() / "sada" / "obr" / "3" / "38.jpg"));
}

TEST_F(PreparedFixture, AnExistingOutputIsRefusedAndUpdateReplacesOnlyWhatTheToolMade) {
  WriteBytes(Output / "obr" / "3" / "0.jpg", {'m', 'i', 'n', 'e'}); // put there by hand
  const std::map<std::string, std::string> handMade = FilesBelow(Output);
  const TRun refused = Prepare({Utf8FromPath(Photos), Utf8FromPath(Output)});
  EXPECT_EQ(refused.Status, ExitNothingDone);
  EXPECT_NE(refused.Errors.find("už existuje"), std::string::npos) << refused.Errors;
  EXPECT_EQ(FilesBelow(Output), handMade);

  const std::map<std::string, std::string> photos = FilesBelow(Photos);
  EXPECT_EQ(Prepare({"--update", Utf8FromPath(Photos), Utf8FromPath(Photos / "sada/")}).Status, ExitNothingDone);
  EXPECT_EQ(FilesBelow(Photos), photos) << "an output inside the photos would be read as a seed folder next time";

  const TRun first = Prepare({"--update", Utf8FromPath(Photos), Utf8FromPath(Output)});
  EXPECT_EQ(first.Status, ExitSomethingLeftOut);
  EXPECT_EQ(FilesBelow(Output)["obr/3/0.jpg"], "mine");
  EXPECT_NE(first.Out.find("„obr/3/0.jpg“: soubor už ve výstupní složce je"), std::string::npos) << first.Out;
  EXPECT_TRUE(fs::exists(Output / "obr" / "2" / "0.jpg"));

  const std::map<std::string, std::string> made = FilesBelow(Output);
  WriteBytes(Output / "obr" / "2" / "0.jpg", {'o', 'l', 'd'}); // a picture the tool made, spoiled
  const TRun second = Prepare({"--update", Utf8FromPath(Photos), Utf8FromPath(Output)});
  EXPECT_EQ(FilesBelow(Output), made) << "the tool's own file is made again, the hand-made one kept";
}

TEST(PrepareCompleteSet, EndsWithTheCheckersVerdictThatEveryPictureLoads) {
  TScratchFolder folder;
  const fs::path photos = folder.Path() / "fotky";
  const fs::path output = folder.Path() / "sada";
  WriteCompletePhotos(photos, 64, 48, false);
  const TRun run = Prepare({Utf8FromPath(photos), Utf8FromPath(output)});
  EXPECT_EQ(run.Status, ExitSetComplete) << run.Out << run.Errors;

  const TRun check = RunTool(RunPictureCheck, {Utf8FromPath(output)});
  EXPECT_EQ(check.Status, ExitAllLoad) << check.Out;
  const std::string tail = check.Out;
  ASSERT_GE(run.Out.size(), tail.size());
  EXPECT_EQ(run.Out.substr(run.Out.size() - tail.size()), tail);
}

} // namespace

namespace {

// The environment variable set for one scope, then as it was.
class TEnvironment {
public:
  TEnvironment(const char* name, const char* value) : Name(name) {
    if (const char* old = std::getenv(name))
      Old = old;
    value ? qputenv(name, value) : qunsetenv(name);
  }
  ~TEnvironment() { Old ? qputenv(Name, Old->c_str()) : qunsetenv(Name); }
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;

private:
  const char* Name;
  std::optional<std::string> Old;
};

} // namespace

#ifndef _WIN32 // the XDG rules; Windows asks for its local application data folder
TEST(TeachersSetFolder, IsWhereTheMenuEntriesLookFirst) {
  const TEnvironment home("HOME", "/home/ucitelka");
  const std::pair<const char*, const char*> cases[] = {
      {"/data/sady", "/data/sady/zrnovka"},
      {nullptr, "/home/ucitelka/.local/share/zrnovka"},
      {"", "/home/ucitelka/.local/share/zrnovka"},
      {"relativni/cesta", "/home/ucitelka/.local/share/zrnovka"}, // to be ignored, the rules say
  };
  for (const auto& [dataHome, expected] : cases) {
    SCOPED_TRACE(dataHome ? dataHome : "unset");
    const TEnvironment set("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(TeachersSetFolder(), fs::path(expected));
  }
}
#endif

#ifndef _WIN32
// The XDG rules let the test point the folder into its own scratch folder.
TEST_F(PreparedFixture, WithoutAnOutputTheSetGoesWhereTheMenuEntriesPlayIt) {
  const TEnvironment dataHome("XDG_DATA_HOME", (Folder.Path() / "data").string().c_str());
  const fs::path teachersSet = Folder.Path() / "data" / "zrnovka";
#else
// Windows names the folder whatever the environment says: the test writes the real one, and
// only where no teacher's set is (a test machine or Wine's own prefix), removing it after.
class TRemovedAfter {
public:
  explicit TRemovedAfter(fs::path folder) : Folder(std::move(folder)) {}
  ~TRemovedAfter() {
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }
  TRemovedAfter(const TRemovedAfter&) = delete;
  TRemovedAfter& operator=(const TRemovedAfter&) = delete;

private:
  fs::path Folder;
};

TEST_F(PreparedFixture, WithoutAnOutputTheSetGoesWhereTheMenuEntriesPlayIt) {
  const fs::path teachersSet = TeachersSetFolder();
  ASSERT_FALSE(teachersSet.empty());
  if (fs::exists(teachersSet))
    GTEST_SKIP() << "a teacher's own set is in " << Utf8FromPath(teachersSet) << "; the test leaves it alone";
  const TRemovedAfter removed(teachersSet);
#endif
  const TRun run = Prepare({Utf8FromPath(Photos)});
  EXPECT_EQ(run.Status, ExitSetComplete) << run.Out << run.Errors;
  const TRun check = RunTool(RunPictureCheck, {Utf8FromPath(teachersSet)});
  EXPECT_EQ(check.Status, ExitAllLoad) << check.Out;
  EXPECT_NE(run.Out.find("Zapsáno 126 obrázků"), std::string::npos) << run.Out;
}

// A teacher who began by copying the sample set and putting a picture of their own in it.
TEST_F(PreparedFixture, UpdateReplacesTheSamplePicturesOfACopiedSampleSetAndNothingElse) {
  fs::create_directories(Output);
  fs::copy(SampleSet, Output / "obr", fs::copy_options::recursive);
  WriteBytes(Output / "obr" / "0" / "0.jpg", CameraJpeg(QuarteredPicture(64, 48), 1)); // the teacher's own
  const std::map<std::string, std::string> copied = FilesBelow(Output);

  const TRun run = Prepare({"--update", Utf8FromPath(Photos), Utf8FromPath(Output)});
  EXPECT_EQ(run.Status, ExitSomethingLeftOut) << run.Out;
  EXPECT_NE(run.Out.find("„obr/0/0.jpg“: soubor už ve výstupní složce je"), std::string::npos) << run.Out;
  const std::map<std::string, std::string> updated = FilesBelow(Output);
  EXPECT_EQ(updated.at("obr/0/0.jpg"), copied.at("obr/0/0.jpg"));
  for (const TExpectedPicture& expected : FixtureOutput) {
    if (expected.Target != "obr/0/0.jpg") {
      EXPECT_NE(updated.at(expected.Target), copied.at(expected.Target)) << expected.Target << " not replaced";
    }
  }

  // A later run with fewer photos keeps the photos the first one wrote: the sample set only fills.
  fs::remove_all(Photos / "kramve");
  EXPECT_EQ(Prepare({"--update", Utf8FromPath(Photos), Utf8FromPath(Output)}).Status, ExitSomethingLeftOut);
  EXPECT_EQ(FilesBelow(Output).at("obr/3/38.jpg"), updated.at("obr/3/38.jpg"));
}

// A class's folder as phones and teachers leave it (see WriteClassPhotos).
TEST(PrepareClassFolder, ReadsPhoneFormatsNamesFoldersByTheirWordsAndSaysWhereAPhotoIsTakenAcross) {
#if !defined(ZRNOVKA_WITH_LIBHEIF) || !defined(ZRNOVKA_WITH_LIBWEBP)
  GTEST_SKIP() << "built without the HEIC or WebP library";
#else
  TScratchFolder folder;
  const fs::path photos = folder.Path() / "fotky";
  const fs::path output = folder.Path() / "sada";
  WriteClassPhotos(photos, 800, QuarteredHeic()); // small: the shapes and formats matter here, not the size
  WriteBytes(photos / "Kramve" / "popis.txt", {'z', 'r', 'n', 'o'});
  const TRun run = Prepare({Utf8FromPath(photos), Utf8FromPath(output)});
  EXPECT_EQ(run.Status, ExitSomethingLeftOut) << run.Out << run.Errors; // the text file
  const char* const lines[] = {
      "„Kramve/popis.txt“: soubor nelze přečíst jako obrázek (neznámý formát); vynechán jen tento soubor.\n",
      "Semeno 22 Pšenice obecná (složka „Psenice“, jméno rozpoznáno podle slov, která má jen toto semeno):\n",
      "  obr/3/22.jpg   ← Psenice/IMG_1091.heic (300 × 400; nejvyšší) → 300 × 400\n",
      "  obr/2/34.jpg   ← Mák setý/IMG_1138.webp (800 × 400; nejširší) → 460 × 260, oříznuto na střed\n",
      "Semeno 7 Hrách setý polní zelenosemenný (složka „hrach zelenosemenny“",
      "  obr/3/24.jpg   ← Sezam/IMG_1099.jpg (800 × 600; nejvyšší) → 338 × 253\n"
      "                 pozor: snímek na šířku v rámečku na výšku 169 × 300 zabere jen 169 × 126",
      "  obr/3/38.jpg   ← Kramve/IMG_1155.jpg",
  };
  for (const char* line : lines)
    EXPECT_NE(run.Out.find(line), std::string::npos) << "missing:\n" << line << "\nin:\n" << run.Out;

  const TRun check = RunTool(RunPictureCheck, {Utf8FromPath(output)});
  EXPECT_EQ(check.Status, ExitAllLoad) << check.Out;
#endif
}

TEST(PreparePhoneFormats, HeicAndWebpComeOutUprightInTheirColours) {
#if !defined(ZRNOVKA_WITH_LIBHEIF) || !defined(ZRNOVKA_WITH_LIBWEBP)
  GTEST_SKIP() << "built without the HEIC or WebP library";
#else
  TScratchFolder folder;
  const fs::path photos = folder.Path() / "fotky";
  // A Czech name, which a library opening the file by its narrow name would miss on Windows.
  WriteBytes(photos / "Sezam" / PathFromUtf8("sklizeň.heic"), QuarteredHeic());
  WriteBytes(photos / "Kramve" / "b.webp", WebpBytes(QuarteredPicture(300, 400), 6));
  const TRun run = Prepare({"--photos-only", Utf8FromPath(photos), Utf8FromPath(folder.Path() / "sada")});
  EXPECT_EQ(run.Status, ExitSomethingLeftOut) << run.Out; // most seeds missing
  for (const char* target : {"obr/3/24.jpg", "obr/3/38.jpg"}) {
    SCOPED_TRACE(target);
    const QImage picture(QString::fromStdString(Utf8FromPath(folder.Path() / "sada" / target)));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(300, 400));
    EXPECT_TRUE(Near(picture.pixel(2, 2), qRgb(220, 30, 30))) << "top left not red: turned wrongly";
    EXPECT_TRUE(Near(picture.pixel(picture.width() - 3, picture.height() - 3), qRgb(230, 220, 30)));
    EXPECT_TRUE(Near(picture.pixel(2, picture.height() - 3), qRgb(30, 30, 220)));
  }
#endif
}
