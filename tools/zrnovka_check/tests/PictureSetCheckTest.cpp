/*
 * Runs the picture checker against sets built in scratch folders and against the committed sample
 * set, at two levels: InspectPictureSet is asked for the findings of each file, RunPictureCheck
 * for its exit status and Czech text. SpoiledSet starts from a complete set and damages chosen
 * files, so its findings test and its report test judge the same folder contents. The remaining
 * tests cover a wrongly chosen folder, bad arguments, and the wording helpers for counts and
 * padding.
 */
#include "CommandLine.h"
#include "CzechWording.h"
#include "PictureSetFixture.h"
#include "SetInspection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Errors;
};

// Calls the checker in this process with string streams in place of the console, so a test can
// compare the status and both outputs separately.
TRun RunCheck(const std::vector<std::string>& arguments) {
  std::ostringstream out, errors;
  TRun run;
  run.Status = RunPictureCheck(arguments, out, errors);
  run.Out = out.str();
  run.Errors = errors.str();
  return run;
}

// Every file below folder with its bytes, to show that checking changed nothing.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file())
      continue;
    // Binary mode keeps line-ending translation out of the comparison. The map is keyed by path,
    // so an added or removed file shows up as well as an altered one.
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// One file of each kind of trouble in an otherwise complete set. Seed 1 has its own
// pictures in every folder; obr/3 serves the seeds whose pictures are all their own.
class SpoiledSet : public ::testing::Test {
protected:
  void SetUp() override {
    WriteCompleteSet(Folder);
    const std::vector<std::uint8_t> photo = GradientJpeg(320, 240);
    const std::size_t dataStart = ScanDataStart(photo);
    Folder.Remove("obr/0/0.jpg");
    Folder.Write("obr/1/0.jpg", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0});
    Folder.Write("obr/2/0.jpg", {});
    // The cut falls a third of the way into the scan data, so the headers survive and the file
    // must be judged as breaking off, not as something other than a JPEG.
    Folder.Write("obr/3/0.jpg", FirstBytes(photo, dataStart + (photo.size() - dataStart) / 3));
    Folder.Write("obr/3/1.jpg", GradientJpeg(120, 200, true));
    // Little-endian here and big-endian in obr/neni.jpg below, so both byte orders of the Exif
    // directory get read.
    Folder.Write("obr/3/2.jpg", WithExifOrientation(photo, 6, false));
    // 2000 x 1600 is 3,200,000 pixels and 233 x 186 is 43,338, a ratio of 73.8; the report is
    // expected to cut it to 73, not round it up.
    Folder.Write("obr/0/1.jpg", GradientJpeg(2000, 1600)); // 73 times the 233 x 186 it is shown at
    // The lower-case file goes first, so that the upper-case name is left alone: the picture must
    // then count as missing and 1.JPG as unused.
    Folder.Remove("obr/1/1.jpg");
    Folder.Write("obr/1/1.JPG", photo);  // copied from a system that ignores case
    Folder.Write("obr/0/4.jpg", photo);  // seed 4 shows the placeholder in obr/0
    // Two troubles in one file, to show that the first finding does not hide the second.
    Folder.Write("obr/neni.jpg", WithExifOrientation(GradientJpeg(120, 200, true), 3, true));
  }

  TScratchFolder Folder;
};

TEST_F(SpoiledSet, EachFileGetsItsOwnStateAndTheRestAreFine) {
  const TSetInspection set = InspectPictureSet(Folder.Path());
  const std::map<std::string, std::vector<TFinding>> expected = {
      {"obr/0/0.jpg", {TFinding::Missing}},
      {"obr/1/0.jpg", {TFinding::NotJpeg}},
      {"obr/2/0.jpg", {TFinding::Empty}},
      {"obr/3/0.jpg", {TFinding::BreaksOff}},
      {"obr/3/1.jpg", {TFinding::NotBaseline}},
      {"obr/3/2.jpg", {TFinding::Rotated}},
      {"obr/0/1.jpg", {TFinding::Oversized}},
      {"obr/1/1.jpg", {TFinding::Missing}},
      {"obr/neni.jpg", {TFinding::NotBaseline, TFinding::Rotated}},
  };
  // The four picture folders and the two placeholders: 126 files, the same total the report
  // prints.
  ASSERT_EQ(set.Pictures.size(), 29u + 29u + 27u + 39u + 2u);
  for (const TInspectedPicture& picture : set.Pictures) {
    SCOPED_TRACE(picture.Needed.Path);
    const auto spoiled = expected.find(picture.Needed.Path);
    // A path absent from the map must have no findings at all, which checks the untouched files
    // for false alarms.
    EXPECT_EQ(picture.Inspection.Findings, spoiled == expected.end() ? std::vector<TFinding>{} : spoiled->second);
  }
  EXPECT_EQ(set.UnusedFiles, (std::vector<std::string>{"obr/0/4.jpg", "obr/1/1.JPG"}));
  EXPECT_FALSE(set.EveryPictureLoads());
}

TEST_F(SpoiledSet, ReportNamesEachTroubleAndTheCheckFails) {
  const auto before = Snapshot(Folder.Path());
  const TRun run = RunCheck({Folder.Path().string()});
  EXPECT_EQ(run.Status, ExitSomeDoNotLoad);
  EXPECT_EQ(run.Errors, "");
  EXPECT_EQ(Snapshot(Folder.Path()), before) << "the checker changed a file";

  // Whole lines, so a state cannot drift to another file's line unnoticed.
  const char* const lines[] = {
      "  obr/0/0.jpg    Bob koňský                      chybí\n",
      "  obr/1/0.jpg    Bob koňský                      není to JPEG (nezačíná bajty FF D8); hra ohlásí „JPEG error #52“\n",
      "  obr/2/0.jpg    Bob koňský                      prázdný soubor (0 bajtů); hra ohlásí „JPEG error #41“\n",
      "  obr/3/0.jpg    Bob koňský                      useknutý: data končí dřív než obrázek, zbytek hra ukáže šedý\n",
      "  obr/3/1.jpg    Cizrna beraní                   progresivní JPEG, ne základní (baseline): načte se, ale uložte "
      "ho raději jako baseline\n",
      "  obr/3/2.jpg    Čirok cukrový                   otočený značkou EXIF (Orientation = 6): hra značku nepoužije a "
      "ukáže ho na boku\n",
      "  obr/0/1.jpg    Cizrna beraní                   zbytečně velký: 2000 × 1600, 73krát víc pixelů, než ukáže jeho "
      "rámeček 233 × 233; zdržuje načítání otázky\n",
      "  obr/1/1.jpg    Cizrna beraní                   chybí (je tu „1.JPG“, ale na velkých a malých písmenech záleží)\n",
      "  obr/1/2.jpg    Čirok cukrový                   v pořádku\n",
      "  obr/neni.jpg   místo obr/0 a obr/1 u 10 semen  progresivní JPEG, ne základní (baseline): načte se, ale uložte "
      "ho raději jako baseline; otočený značkou EXIF (Orientation = 3): hra značku nepoužije a ukáže ho vzhůru nohama\n",
      "  obr/0/4.jpg\n",
      "Celkem 126 souborů: 117 v pořádku, 5 s upozorněním, 4 nelze načíst.\n",
      "Hra se u 4 souborů zastaví s chybovým hlášením a obrázky té otázky neukáže. Ty je třeba doplnit nebo opravit.\n",
  };
  // Each text is looked for on its own, so the order of the report is left open. The totals follow
  // from SetUp: nine needed files are spoiled, which leaves 126 - 9 = 117 fine; two missing, one
  // GIF and one empty file cannot load, and the other five load with a warning.
  for (const char* line : lines)
    EXPECT_NE(run.Out.find(line), std::string::npos) << "missing line:\n" << line << "in:\n" << run.Out;
}

TEST(PictureCheck, CommittedSampleSetIsFineThroughout) {
  const fs::path sample = fs::path(ZRNOVKA_SOURCE_DIR) / "sample";
  const TSetInspection set = InspectPictureSet(sample);
  for (const TInspectedPicture& picture : set.Pictures)
    EXPECT_TRUE(picture.Inspection.IsFine()) << picture.Needed.Path;
  // The loop above looks at needed pictures, so a stray file in the sample would get past it; this
  // catches one.
  EXPECT_EQ(set.UnusedFiles, std::vector<std::string>{});

  const TRun run = RunCheck({sample.string()});
  EXPECT_EQ(run.Status, ExitAllLoad);
  EXPECT_NE(run.Out.find("Všechny obrázky jsou v pořádku.\n"), std::string::npos) << run.Out;
}

TEST(PictureCheck, FolderWithoutPicturesFailsAndSaysWhere) {
  TScratchFolder folder;
  // The obr folder itself, handed over by mistake.
  folder.Write("obr/0/0.jpg", GradientJpeg(48, 36));
  // The checker looks for obr below the folder it is given, so here it seeks obr/obr/0/0.jpg and
  // the like, and none of the 126 files is found although two pictures exist.
  folder.Write("obr/3/0.jpg", GradientJpeg(48, 36));
  const TRun run = RunCheck({(folder.Path() / "obr").string()});
  EXPECT_EQ(run.Status, ExitSomeDoNotLoad);
  EXPECT_NE(run.Out.find("Celkem 126 souborů: 0 v pořádku, 0 s upozorněním, 126 nelze načíst.\n"), std::string::npos);
  EXPECT_NE(run.Out.find("není podsložka obr"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("zadejte složku, která obr obsahuje (" + folder.Path().string() + ")"), std::string::npos)
      << run.Out;
}

struct TArgumentCase {
  const char* What;
  std::vector<std::string> Arguments;
  int Status;
  const char* Says; // in the output or the error output
};

TEST(PictureCheck, WrongArgumentsGetAClearErrorAndNoCheck) {
  TScratchFolder folder;
  folder.Write("file.txt", {'x'});
  const std::string file = (folder.Path() / "file.txt").string();
  const std::string nowhere = (folder.Path() / "nowhere").string();
  const TArgumentCase cases[] = {
      {"help", {"--help"}, ExitAllLoad, "Použití: picture_check [složka]"},
      {"no such folder", {nowhere}, ExitCannotCheck, "neexistuje"},
      {"a file, not a folder", {file}, ExitCannotCheck, "není složka"},
      {"two folders", {folder.Path().string(), folder.Path().string()}, ExitCannotCheck, "nejvýš jednu složku"},
  };
  for (const TArgumentCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TRun run = RunCheck(c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_NE((run.Out + run.Errors).find(c.Says), std::string::npos) << run.Out << run.Errors;
    // "Celkem" opens the summary line of a report, so its absence shows that the run stopped
    // before reporting.
    EXPECT_EQ(run.Out.find("Celkem"), std::string::npos) << "no report after a wrong argument";
  }
}

TEST(CzechWording, CountsTakeTheirNounForm) {
  // Czech has one noun form for 1, another for 2 to 4, and a third for 0 and from 5 up; the cases
  // sit on both sides of each boundary.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 souborů"}, {1, "1 soubor"}, {2, "2 soubory"}, {4, "4 soubory"}, {5, "5 souborů"}, {126, "126 souborů"},
  };
  for (const auto& [count, text] : cases)
    EXPECT_EQ(Counted(count, "soubor", "soubory", "souborů"), text);
  // "Čočka" has five letters but seven bytes in UTF-8: padding by letters adds two spaces, padding
  // by bytes would add none.
  EXPECT_EQ(PaddedTo("Čočka", 7), "Čočka  ");
}

} // namespace
