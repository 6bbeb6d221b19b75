/*
 * Runs the picture checker on folders built for each test and compares its findings, exit status
 * and Czech report with what was put there. SpoiledSet writes a complete set, then damages chosen
 * files, and its tests look at the same damage through InspectPictureSet and through the command
 * line. Reports pass through helpers that put back the folder's name, the slashes and the Windows
 * fixes, so one expected text serves both systems. The table-driven tests after it cover the
 * sample set, folders without obr and wrong arguments. The last two check the wording helpers
 * alone and touch no files.
 */
#include "core/Utf8Path.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/JpegFixtures.h"
#include "tests/support/ToolRun.h"
#include "tools/teacher/check/CheckCommandLine.h"
#include "tools/teacher/library/CzechWording.h"
#include "tools/teacher/library/PrintableText.h"
#include "tools/teacher/library/SetInspection.h"
#include "tools/teacher/tests/check/PictureSetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using TRun = TToolRun;

// Hands the checker's entry function to RunTool, so tests read its exit status, output and error
// output from one value. An empty argument list makes it check the working directory.
TRun RunCheck(const std::vector<std::string>& arguments) { return RunTool(RunPictureCheck, arguments); }

// One file of each kind of trouble in an otherwise complete set. Seed 1 has its own
// pictures in every folder; obr/3 serves the seeds whose pictures are all their own.
// Whether the folder's file system tells 1.jpg from 1.JPG. Windows' does not: there the game
// opening 1.jpg reads 1.JPG, so a name differing in case is no fault at all.
bool NamesDifferInCase(const TScratchFolder& folder) {
  // The probe is written in the tested folder itself, because the answer belongs to its file
  // system and not to the operating system. It is removed again so that it cannot turn up in a
  // later snapshot or check.
  folder.Write("case.probe", {1});
  const bool differ = !fs::exists(folder.Path() / "CASE.PROBE");
  folder.Remove("case.probe");
  return differ;
}

// A report as Linux spells it: Windows separates the folders of a path with backslashes.
// (Elsewhere a backslash is the escape of a control character, and stays.)
std::string WithSlashes(std::string report) {
  // The cast is needed because the separator is a wide character on Windows. Where the separator
  // is already a slash, the replacement changes nothing.
  std::replace(report.begin(), report.end(), static_cast<char>(fs::path::preferred_separator), '/');
  return report;
}

// The report without its fixes where they are the Windows shell's commands: which command
// fixes which finding there is FixCommandsTest's; everything else must be as on Linux.
std::string WithoutWindowsFixes(const std::string& report) {
  // With slashes as separators the fixes are the very ones the expected text spells out, so they
  // stay in and are compared.
  if (fs::path::preferred_separator == '/')
    return report;
  std::istringstream lines(report);
  std::string kept;
  bool inFix = false;
  for (std::string line; std::getline(lines, line);) {
    // A fix may run over several lines. Its first line starts with the label after four spaces,
    // and the following ones are indented by twelve, the width of those spaces and the label
    // together. Such an indented line counts only directly after a fix; the first line of another
    // shape ends it.
    inFix = line.starts_with("    Oprava: ") || (inFix && line.starts_with("            "));
    // getline drops the line end, so it is put back here. Text without a final line end gains one,
    // which does no harm as both sides of a comparison go through this function.
    if (!inFix)
      kept += line + "\n";
  }
  return kept;
}

// GoogleTest builds a new fixture object for each test, so every test spoils its own folder and
// may damage it further, as the one that removes obr/2 does.
class SpoiledSet : public ::testing::Test {
protected:
  void SetUp() override {
    // The complete set has to come first: what follows removes or overwrites single files in it,
    // and whatever is left alone must count as fine.
    WriteCompleteSet(Folder);
    const std::vector<std::uint8_t> photo = GradientJpeg(320, 240);
    const std::size_t dataStart = ScanDataStart(photo);
    Folder.Remove("obr/0/0.jpg");
    // Ten bytes with a GIF signature under a .jpg name. The file is no usable picture, yet it must
    // be named as a GIF and not just as broken.
    Folder.Write("obr/1/0.jpg", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0});
    Folder.Write("obr/2/0.jpg", {});
    // The cut falls a third of the way into the scan data, so all headers before it stay whole.
    // The picture therefore still loads and gets a warning, unlike the empty file above, which
    // does not load.
    Folder.Write("obr/3/0.jpg", FirstBytes(photo, dataStart + (photo.size() - dataStart) / 3));
    Folder.Write("obr/3/1.jpg", GradientJpeg(120, 200, true));
    Folder.Write("obr/3/2.jpg", WithExifOrientation(photo, 6, false));
    // Scaled to a width of 233, the height is 1600 × 233 / 2000 = 186. Then 3,200,000 / 43,338
    // pixels is 73.8, which the report gives as 73.
    Folder.Write("obr/0/1.jpg", GradientJpeg(2000, 1600)); // 73 times the 233 x 186 it is shown at
    // Where case does not matter both names mean one file, so there is nothing to spoil. The set
    // then has one fault fewer, and the expected counts below choose by the same flag.
    if (CaseMatters) {
      Folder.Remove("obr/1/1.jpg");
      Folder.Write("obr/1/1.JPG", photo); // copied from a system that ignores case
    }
    Folder.Write("obr/0/4.jpg", photo); // seed 4 shows the placeholder in obr/0
    // Two faults in one file: it is progressive and stored upside down. The report must give both
    // causes and both fixes, yet count the file once.
    Folder.Write("obr/neni.jpg", WithExifOrientation(GradientJpeg(120, 200, true), 3, true));
  }

  TScratchFolder Folder;
  // Has to stay below Folder, since members are initialised in the order of their declaration and
  // the probe writes into that folder. It is settled before SetUp runs, which already needs it.
  const bool CaseMatters = NamesDifferInCase(Folder);
};

TEST_F(SpoiledSet, EachFileGetsItsOwnStateAndTheRestAreFine) {
  const TSetInspection set = InspectPictureSet(Folder.Path());
  // Lists only the spoiled files; a picture not found here is expected to have no findings at all.
  // Keys use slashes, so the lookup below converts the path first.
  std::map<std::string, std::vector<TFinding>> expected = {
      {"obr/0/0.jpg", {TFinding::Missing}},     {"obr/1/0.jpg", {TFinding::NotJpeg}},
      {"obr/2/0.jpg", {TFinding::Empty}},       {"obr/3/0.jpg", {TFinding::BreaksOff}},
      {"obr/3/1.jpg", {TFinding::NotBaseline}}, {"obr/3/2.jpg", {TFinding::Rotated}},
      {"obr/0/1.jpg", {TFinding::Oversized}},   {"obr/neni.jpg", {TFinding::NotBaseline, TFinding::Rotated}},
  };
  std::vector<std::string> unused = {HostPath("obr/0/4.jpg")};
  // One wrongly named file shows up twice: the name the game asks for is missing, and the name on
  // the disk is one no game reads.
  if (CaseMatters) {
    expected["obr/1/1.jpg"] = {TFinding::Missing};
    unused.push_back(HostPath("obr/1/1.JPG"));
  }
  // Adds up to 126, the total the report prints. It is an ASSERT because the loop below would pass
  // without checking anything if the list came back empty.
  ASSERT_EQ(set.Pictures.size(), 29u + 29u + 27u + 39u + 2u);
  for (const TInspectedPicture& picture : set.Pictures) {
    SCOPED_TRACE(picture.Needed.Path);
    const auto spoiled = expected.find(WithSlashes(picture.Needed.Path));
    // Turning the path to slashes and back must change nothing, which proves that it uses the
    // host's separator throughout and does not mix the two.
    EXPECT_EQ(picture.Needed.Path, HostPath(WithSlashes(picture.Needed.Path)));
    EXPECT_EQ(picture.Inspection.Findings, spoiled == expected.end() ? std::vector<TFinding>{} : spoiled->second);
  }
  // The comparison minds the order as well: obr/0/4.jpg has to come before obr/1/1.JPG.
  EXPECT_EQ(set.UnusedFiles, unused);
  EXPECT_FALSE(set.EveryPictureLoads());
}

// The report with the scratch folder's name put back as "SLOŽKA", so it can be compared whole.
std::string WithFolderNamed(std::string report, const fs::path& folder) {
  // Replaces one occurrence after another until none is left. That ends only because the
  // replacement does not contain the folder's name, and the folder must not be an empty path,
  // which would be found again for ever.
  const std::string name = Utf8FromPath(folder);
  for (std::size_t at; (at = report.find(name)) != std::string::npos;)
    report.replace(at, name.size(), "SLOŽKA");
  return report;
}

TEST_F(SpoiledSet, ReportLeadsWithTheProblemsEachWithItsCauseAndFix) {
  // Taken before the run and compared after it, because the checker may only read: its fixes are
  // commands for the teacher to run, not something it does itself.
  const auto before = FilesBelow(Folder.Path());
  const TRun run = RunCheck({Utf8FromPath(Folder.Path())});
  EXPECT_EQ(run.Status, ExitSomeDoNotLoad);
  EXPECT_EQ(run.Errors, "");
  EXPECT_EQ(FilesBelow(Folder.Path()), before) << "the checker changed a file";

  // Line by line, so a cause cannot drift to another file unnoticed; nothing about the
  // 117 files that are fine.
  const std::string counts =
      CaseMatters ? "Hra se u 4 souborů zastaví s chybovým hlášením a obrázky té otázky neukáže. Ty je třeba opravit.\n"
                    "Celkem 126 souborů: 117 v pořádku, 5 s upozorněním, 4 nelze načíst.\n"
                  : "Hra se u 3 souborů zastaví s chybovým hlášením a obrázky té otázky neukáže. Ty je třeba opravit.\n"
                    "Celkem 126 souborů: 118 v pořádku, 5 s upozorněním, 3 nelze načíst.\n";
  // Same finding as obr/0/0.jpg but with another cause and fix: since the file exists under a name
  // in other case, the teacher is told to rename it and not to supply a new picture.
  const std::string differsInCase = CaseMatters
                                        ? "  obr/1/1.jpg (Cizrna beraní)\n"
                                          "    Soubor chybí. Je tu „1.JPG“, jenže hra rozlišuje velká a malá písmena.\n"
                                          "    Hra ohlásí: „Cannot open file obr/1/1.jpg.“\n"
                                          "    Oprava: mv obr/1/1.JPG obr/1/1.jpg\n"
                                        : "";
  // The counts follow from SetUp. Four files do not load (obr/0/0, obr/1/0, obr/1/1, obr/2/0) and
  // five get a warning (obr/0/1, obr/3/0, obr/3/1, obr/3/2, obr/neni), which leaves 126 - 9 = 117.
  // Without the file differing in case it is three and 118. Within each part the files go folder
  // by folder, the placeholder last.
  const std::string expected =
      "Kontrola obrázků hry Zrnovka ve složce SLOŽKA\n"
      "\n" +
      counts +
      "Příkazy k opravám spouštějte v této složce.\n"
      "\n"
      "Nelze načíst:\n"
      "  obr/0/0.jpg (Bob koňský)\n"
      "    Soubor chybí.\n"
      "    Hra ohlásí: „Cannot open file obr/0/0.jpg.“\n"
      "    Oprava: uložte sem obrázek JPEG s tímto jménem\n"
      "  obr/1/0.jpg (Bob koňský)\n"
      "    Není to obrázek JPEG, ale GIF, jen má příponu .jpg.\n"
      "    Hra ohlásí: „JPEG error #52.“\n"
      "    Oprava: convert gif:obr/1/0.jpg -quality 90 obr/1/0.jpg\n" +
      differsInCase +
      "  obr/2/0.jpg (Bob koňský)\n"
      "    Soubor je prázdný (0 bajtů), nejspíš se nedokopíroval.\n"
      "    Hra ohlásí: „JPEG error #41.“\n"
      "    Oprava: zkopírujte obrázek znovu z původního místa (z fotoaparátu, zálohy)\n"
      "\n"
      "S upozorněním (hra je ukáže, ale ne tak, jak mají vypadat):\n"
      "  obr/0/1.jpg (Cizrna beraní)\n"
      "    Je zbytečně velký: 2000 × 1600 pixelů, 73krát víc, než ukáže jeho rámeček 233 × 233; zdržuje načítání "
      "otázky.\n"
      "    Oprava: convert obr/0/1.jpg -resize 466x466 obr/0/1.jpg\n"
      "  obr/3/0.jpg (Bob koňský)\n"
      "    Soubor je useknutý: data končí dřív než obrázek, takže hra jeho zbytek ukáže šedě.\n"
      "    Oprava: zkopírujte obrázek znovu z původního místa (z fotoaparátu, zálohy)\n"
      "  obr/3/1.jpg (Cizrna beraní)\n"
      "    Je to progresivní JPEG; hra ho ukáže, ale obyčejný JPEG (baseline) načte rychleji.\n"
      "    Oprava: convert obr/3/1.jpg -interlace none obr/3/1.jpg\n"
      "  obr/3/2.jpg (Čirok cukrový)\n"
      "    Fotoaparát ho uložil otočený a jen poznámkou v souboru (EXIF) říká, jak ho narovnat; hra poznámku nečte a "
      "ukáže ho na boku.\n"
      "    Oprava: exiftran -ai obr/3/2.jpg\n"
      "  obr/neni.jpg (zástupný obrázek místo obr/0 a obr/1 u 10 semen)\n"
      "    Je to progresivní JPEG; hra ho ukáže, ale obyčejný JPEG (baseline) načte rychleji.\n"
      "    Oprava: convert obr/neni.jpg -interlace none obr/neni.jpg\n"
      "    Fotoaparát ho uložil otočený a jen poznámkou v souboru (EXIF) říká, jak ho narovnat; hra poznámku nečte a "
      "ukáže ho vzhůru nohama.\n"
      "    Oprava: exiftran -ai obr/neni.jpg\n"
      "\n"
      "Soubory navíc, které žádná hra nečte (jméno nesedí, nebo semeno má v té složce zástupný obrázek):\n"
      "  obr/0/4.jpg\n" +
      (CaseMatters ? "  obr/1/1.JPG\n" : "");
  // The folder's name must be replaced first. Once the slashes are changed, a Windows path in the
  // report would no longer match the name looked for.
  const auto asOnLinux = [this](const std::string& report) {
    return WithoutWindowsFixes(WithSlashes(WithFolderNamed(report, Folder.Path())));
  };
  // The expected text loses its fixes in the same way, so on Windows both sides lack them and
  // everything else is still compared.
  EXPECT_EQ(asOnLinux(run.Out), WithoutWindowsFixes(expected));
  // Checked from inside the folder (the working directory here), the game's words stay the same.
  EXPECT_EQ(asOnLinux(RunCheck({}).Out), WithoutWindowsFixes(expected));
}

TEST_F(SpoiledSet, EveryFileIsListedOnlyWhenAskedFor) {
  const TRun run = RunCheck({"--all", Utf8FromPath(Folder.Path())});
  EXPECT_EQ(run.Status, ExitSomeDoNotLoad);
  const std::string listing = WithSlashes(run.Out);
  // One sample of each sort of row: the heading of a folder with its box, a file that fails, one
  // that is fine, and the placeholder, whose two findings share one row.
  const char* const lines[] = {
      "\nVšechny soubory\n\nSložka obr/0 (rámeček 233 × 233; větší obrázek se do něj zmenší)\n",
      "  obr/0/0.jpg    Bob koňský                      chybí\n",
      "  obr/1/2.jpg    Čirok cukrový                   v pořádku\n",
      "  obr/neni.jpg   místo obr/0 a obr/1 u 10 semen  není baseline, otočený\n",
  };
  for (const char* line : lines)
    EXPECT_NE(listing.find(line), std::string::npos) << "missing line:\n" << line << "in:\n" << run.Out;
  // The line end in the search matters. The summary says "v pořádku" too, but with a comma after
  // it, so only the rows of the full listing can match.
  EXPECT_EQ(RunCheck({Utf8FromPath(Folder.Path())}).Out.find("v pořádku\n"), std::string::npos);
}

TEST_F(SpoiledSet, AFolderThatIsNotThereIsOneFindingAndNamesAreEscaped) {
  // Takes away all 27 pictures of the folder, including obr/2/0.jpg, which SetUp had already
  // emptied.
  fs::remove_all(Folder.Path() / "obr/2");
  // Windows names cannot hold control characters: there none reaches the terminal this way.
  const bool controlsInNames = fs::path::preferred_separator == '/';
  // The literal is split after \x9b because a hex escape swallows every hex digit that follows,
  // and the 2 of "2J" is one. No game asks for this name, so it reaches the report through the
  // list of unused files.
  if (controlsInNames)
    Folder.Write("obr/3/\x1b]0;hacked\x07\x9b"
                 "2J.jpg",
                 {1});
  const TRun run = RunCheck({Utf8FromPath(Folder.Path())});
  EXPECT_EQ(run.Status, ExitSomeDoNotLoad);
  const std::string report = WithSlashes(run.Out);
  // The 27 files of obr/2 and three others: obr/0/0.jpg, obr/1/0.jpg and obr/1/1.jpg. The empty
  // obr/2/0.jpg is already among the 27.
  const std::string stopping = CaseMatters ? "30" : "29"; // obr/1/1.JPG is obr/1/1.jpg where case does not matter
  // The missing folder has to lead the list, ahead of obr/0/0.jpg, as a single entry standing for
  // all its files.
  const std::string lines[] = {
      "Hra se u " + stopping +
          " souborů zastaví s chybovým hlášením a obrázky té otázky neukáže. Ty je třeba opravit.\n",
      "Nelze načíst:\n"
      "  obr/2/ (27 souborů)\n"
      "    Složka obr/2 chybí.\n"
      "    Hra ohlásí u každého z nich chybu jako: „Cannot open file obr/2/0.jpg.“\n"
      "    Oprava: vytvořte složku obr/2 a uložte do ní obrázky\n"
      "  obr/0/0.jpg (Bob koňský)\n",
      controlsInNames ? "  obr/3/\\x1B]0;hacked\\x07\\x9B2J.jpg\n" : "",
  };
  for (const std::string& line : lines)
    EXPECT_NE(report.find(line), std::string::npos) << "missing line:\n" << line << "in:\n" << run.Out;
  EXPECT_EQ(report.find("obr/2/1.jpg"), std::string::npos) << "listed file by file";
  // Searches the raw output, not the converted copy, as this is what the terminal would get.
  EXPECT_EQ(run.Out.find('\x1b'), std::string::npos) << "a control character reached the terminal";
}

TEST(ZrnovkaCheck, CommittedSampleSetIsFineThroughout) {
  // The source folder comes from the build as a macro, so the test does not depend on the
  // directory it is started from.
  const fs::path sample = fs::path(ZRNOVKA_SOURCE_DIR) / "sample";
  const TSetInspection set = InspectPictureSet(sample);
  // Names each faulty picture by its path, which the report comparison below would show only as
  // differing text. That comparison in turn pins the total of 126, so an empty list cannot slip
  // through.
  for (const TInspectedPicture& picture : set.Pictures)
    EXPECT_TRUE(picture.Inspection.IsFine()) << picture.Needed.Path;
  EXPECT_EQ(set.UnusedFiles, std::vector<std::string>{});

  const TRun run = RunCheck({Utf8FromPath(sample)});
  EXPECT_EQ(run.Status, ExitAllLoad);
  // The report is expected to name the folder in its normal form, so that form has to be looked
  // for; a source path with ".." in it would not be found otherwise.
  EXPECT_EQ(WithFolderNamed(run.Out, sample.lexically_normal()),
            "Kontrola obrázků hry Zrnovka ve složce SLOŽKA\n"
            "\n"
            "Všechny obrázky jsou v pořádku.\n"
            "Celkem 126 souborů: 126 v pořádku, 0 s upozorněním, 0 nelze načíst.\n");
}

constexpr bool OnWindows = fs::path::preferred_separator == '\\';

// One folder the game could not use. SetUp fills a new scratch folder, Checked says which part of
// it is handed to the checker, and Says is the whole answer after the heading.
struct TNoPictureFolderCase {
  const char* What;
  std::function<void(const TScratchFolder&)> SetUp;
  std::string Checked; // below the scratch folder
  std::string Says;    // the one line after the heading; "NAD" stands for the scratch folder
  bool MakesALink = false;
};

TEST(ZrnovkaCheck, AFolderWithoutObrIsSaidInOneLine) {
  const TNoPictureFolderCase cases[] = {
      {"obr itself, handed over by mistake",
       [](const TScratchFolder& folder) {
         folder.Write("obr/0/0.jpg", GradientJpeg(48, 36));
         folder.Write("obr/3/0.jpg", GradientJpeg(48, 36));
       },
       "obr",
       "Tahle složka je sama složkou obr: hra se spouští ze složky nad ní (zkontrolujte ji: zrnovka-check NAD).\n"},
      {"obr itself, in a folder whose name needs quoting",
       [](const TScratchFolder& folder) {
         // The space in the folder's name makes the suggested command need quotes. They go round
         // the whole path, not just the part with the space, and differ by shell.
         folder.Write("moje fotky/obr/0/0.jpg", GradientJpeg(48, 36));
         folder.Write("moje fotky/obr/3/0.jpg", GradientJpeg(48, 36));
       },
       "moje fotky/obr",
       OnWindows ? "Tahle složka je sama složkou obr: hra se spouští ze složky nad ní (zkontrolujte ji: zrnovka-check "
                   "\"NAD\\moje fotky\").\n"
                 : "Tahle složka je sama složkou obr: hra se spouští ze složky nad ní (zkontrolujte ji: zrnovka-check "
                   "'NAD/moje fotky').\n"},
      {"no obr at all", [](const TScratchFolder& folder) { folder.Write("fotky/1.jpg", {1}); }, "",
       "Ve složce není složka obr, takže hra tu nenajde žádný obrázek.\n"},
      {"obr is a file", [](const TScratchFolder& folder) { folder.Write("obr", {1}); }, "",
       "obr není složka, ale soubor. Hra proto nenačte žádný obrázek.\n"},
      {"obr is a link to nowhere",
       [](const TScratchFolder& folder) { fs::create_symlink(PathFromUtf8("pryč"), folder.Path() / "obr"); }, "",
       "obr je odkaz na „pryč“, který neexistuje. Hra proto nenačte žádný obrázek.\n", true},
  };
  for (const TNoPictureFolderCase& c : cases) {
    // Windows gives symbolic links to administrators only (and Wine none at all).
    if (c.MakesALink && OnWindows)
      continue;
    SCOPED_TRACE(c.What);
    TScratchFolder folder;
    c.SetUp(folder);
    // An empty Checked is handled apart because joining a path with an empty one adds a trailing
    // separator, which would then appear in the heading.
    fs::path checked = c.Checked.empty() ? folder.Path() : folder.Path() / c.Checked;
    // The table writes its folders with slashes; the heading shows the path as the host spells it.
    checked.make_preferred();
    const TRun run = RunCheck({Utf8FromPath(checked)});
    // A folder without pictures counts as a finished check with a bad result. ExitCannotCheck is
    // kept for wrong arguments, such as a folder that does not exist.
    EXPECT_EQ(run.Status, ExitSomeDoNotLoad);
    std::string says = c.Says;
    if (const std::size_t at = says.find("NAD"); at != std::string::npos)
      says.replace(at, 3, Utf8FromPath(folder.Path()));
    // Compares the entire output, so neither a count nor a list of 126 missing files may follow
    // the one line.
    EXPECT_EQ(run.Out, "Kontrola obrázků hry Zrnovka ve složce " + Utf8FromPath(checked) + "\n" + says);
  }
}

struct TArgumentCase {
  const char* What;
  std::vector<std::string> Arguments;
  int Status;
  const char* Says; // in the output or the error output
};

// Help is tested along with the errors because it has the same rule: something is said and no
// check is made. It wins over --all given before it, and both the Czech and the English usage must
// be there.
TEST(ZrnovkaCheck, WrongArgumentsGetAClearErrorAndNoCheck) {
  TScratchFolder folder;
  folder.Write("file.txt", {'x'});
  const std::string file = Utf8FromPath(folder.Path() / "file.txt");
  const std::string nowhere = Utf8FromPath(folder.Path() / "nowhere");
  const TArgumentCase cases[] = {
      {"help", {"--help"}, ExitAllLoad, "Použití: zrnovka-check [--all] [složka]"},
      {"help in English too", {"--all", "--help"}, ExitAllLoad, "Usage: zrnovka-check [--all] [folder]"},
      {"an unknown option", {"--fix"}, ExitCannotCheck, "Neznámá volba „--fix“"},
      {"no such folder", {nowhere}, ExitCannotCheck, "neexistuje"},
      {"a file, not a folder", {file}, ExitCannotCheck, "není složka"},
      {"two folders",
       {Utf8FromPath(folder.Path()), Utf8FromPath(folder.Path())},
       ExitCannotCheck,
       "nejvýš jednu složku"},
  };
  for (const TArgumentCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TRun run = RunCheck(c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    // The two outputs are joined, so the table need not say which of them carries the message.
    EXPECT_NE((run.Out + run.Errors).find(c.Says), std::string::npos) << run.Out << run.Errors;
    // "Celkem" opens the line with the totals, so its absence shows that no check was reported.
    EXPECT_EQ(run.Out.find("Celkem"), std::string::npos) << "no report after a wrong argument";
  }
}

TEST(CzechWording, CountsTakeTheirNounForm) {
  // Czech has three forms: one for 1, one for 2 to 4, and one for 0 and for 5 upwards. The cases
  // stand at the edges of these ranges.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 souborů"}, {1, "1 soubor"}, {2, "2 soubory"}, {4, "4 soubory"}, {5, "5 souborů"}, {126, "126 souborů"},
  };
  for (const auto& [count, text] : cases)
    EXPECT_EQ(Counted(count, "soubor", "soubory", "souborů"), text);
  // The width counts characters, not bytes. "Čočka" has five characters but takes seven bytes in
  // UTF-8, so padding by bytes would add no space where two are needed.
  EXPECT_EQ(PaddedTo("Čočka", 7), "Čočka  ");
}

TEST(Printable, EscapesControlCharactersAndBrokenBytesAndKeepsCzech) {
  // Escaping works byte by byte, and being valid UTF-8 is not enough to be kept: \xc2\x9b is well
  // formed but a control character. The four bytes of the last case form one printable character
  // and pass unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"Čočka 7.jpg", "Čočka 7.jpg"},
      {"a\nb", "a\\x0Ab"},
      {"\x1b[2J\x7f", "\\x1B[2J\\x7F"},
      {"\xc2\x9b"
       "2J",
       "\\xC2\\x9B2J"},                         // the C1 control CSI, well formed
      {"\xff\xc4", "\\xFF\\xC4"},               // not UTF-8
      {"\xe2\x82", "\\xE2\\x82"},               // cut inside a character
      {"\xf0\x9f\x8c\xbe", "\xf0\x9f\x8c\xbe"}, // a sheaf of rice: printable
  };
  for (const auto& [raw, shown] : cases)
    EXPECT_EQ(Printable(raw), shown);
}

} // namespace
