/*
 * Runs the tool from its arguments to an exit status. Parse fills TOptions, and on success leaves
 * two folders in it, which FolderRefusal and RunPrepare then read by index, so it has to come
 * first. The picture plan is made and printed next; a dry run ends there, and otherwise the
 * pictures are written and the finished set is checked. The plan's problem list follows the whole
 * run and decides between the statuses 0 and 1. Results go to one stream, and whatever stops the
 * run goes to the other.
 */
#include "tools/teacher/prepare/PrepareCommandLine.h"

#include "tools/teacher/library/FolderCheck.h"
#include "tools/teacher/library/PicturePlan.h"
#include "tools/teacher/library/PictureWriting.h"
#include "tools/teacher/library/PlanText.h"
#include "tools/teacher/library/SampleSet.h"
#include "tools/teacher/library/TeachersSetFolder.h"

#include "core/Utf8Path.h"
#include "tools/teacher/library/CzechWording.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The same help twice, Czech and then English, so a change to an option in Parse has to be made in
// both halves. It is printed for -h and --help, and after a mistake in the arguments.
const char* const Usage =
    "Použití: zrnovka-prepare [--dry-run] [--update] [--photos-only] [--sample-set SLOŽKA] FOTKY [VÝSTUP]\n"
    "\n"
    "Udělá ze snímků semen sadu obrázků pro hru Zrnovka. Ve složce FOTKY má každé semeno\n"
    "svou složku, pojmenovanou jménem semene (stačí i bez diakritiky a velkých písmen nebo jen\n"
    "slova, která ho odliší, třeba „psenice“) nebo jeho číslem 0–38, se snímky v JPEG, PNG,\n"
    "HEIC, WebP nebo jiném běžném formátu. Snímky se rozdělí podle tvaru: nejvyšší na místo 3,\n"
    "nejširší na místo 2, ostatní na 0 a 1, a to jen na místa, kde má semeno vlastní obrázek.\n"
    "Podsložka 0, 1, 2 nebo 3 určí místo napevno. Soubory neni.* a neni2.* vedle složek semen\n"
    "jsou zástupné obrázky. Co nedodáte, doplní obrázky ze vzorové sady, takže sada je celá.\n"
    "Zapíše obr/ se snímky otočenými podle EXIF, zmenšenými pro jejich rámeček a uloženými jako\n"
    "JPEG do složky VÝSTUP, bez ní do vaší vlastní sady, kterou hrají položky v nabídce\n"
    "(~/.local/share/zrnovka), a nakonec sadu zkontroluje. Snímky ve složce FOTKY nikdy nemění.\n"
    "\n"
    "  --dry-run          jen vypíše, co kam půjde; nic nezapíše\n"
    "  --update           zapíše i do existující sady (vytvořené tímto nástrojem nebo zkopírované\n"
    "                     vzorové sady): doplní a nahradí snímky, jiné soubory nemění\n"
    "  --photos-only      nedoplní obrázky ze vzorové sady; semena bez snímků budou chybět\n"
    "  --sample-set SLOŽKA  kde je vzorová sada (složka s obr); jinak nainstalovaná\n"
    "\n"
    "Návratový kód: 0 sada je celá v pořádku, 1 něco se vynechalo nebo v sadě chybí,\n"
    "2 nic se neudělalo.\n"
    "\n"
    "Usage: zrnovka-prepare [--dry-run] [--update] [--photos-only] [--sample-set FOLDER] PHOTOS [OUTPUT]\n"
    "\n"
    "Makes a Zrnovka picture set from photographs of the seeds. PHOTOS holds one folder per\n"
    "seed, named by the seed's Czech name (case and diacritics may differ, and words that tell\n"
    "it from the others suffice) or its index 0-38, with the seed's photos in JPEG, PNG, HEIC,\n"
    "WebP or another common format. Photos go to the slots by shape (tallest to 3, widest to 2,\n"
    "the others to 0 and 1), only to the slots the seed has a picture of its own in; a\n"
    "subfolder 0-3 pins a slot. Files neni.* and neni2.* beside the seed folders are the\n"
    "placeholders. What is not given is filled in from the sample set, so the set is complete.\n"
    "Writes obr/ into OUTPUT, or without it into the teacher's own set that the menu entries\n"
    "play (~/.local/share/zrnovka): each photo turned upright by its EXIF tag, scaled for its\n"
    "box and saved as baseline JPEG; then checks the set. Never changes the files in PHOTOS.\n"
    "\n"
    "  --dry-run             list what would go where; write nothing\n"
    "  --update              write into an existing set (made by this tool, or a copy of the\n"
    "                        sample set): add and replace photos, change no other file\n"
    "  --photos-only         fill nothing in from the sample set; seeds without photos are missing\n"
    "  --sample-set FOLDER   where the sample set is (a folder holding obr); otherwise the\n"
    "                        installed one\n"
    "\n"
    "Exit status: 0 the set is complete and fine, 1 something was left out or is missing,\n"
    "2 nothing was done.\n";

// Folders keeps the order of the command line: photos at 0, output at 1. SampleSet stays unset
// unless it is given, which makes RunPrepare turn to the default places.
struct TOptions {
  bool DryRun = false;
  bool Update = false;
  bool PhotosOnly = false;
  std::optional<fs::path> SampleSet;
  std::vector<fs::path> Folders;
};

// The options, or an error text.
std::optional<std::string> Parse(const std::vector<std::string>& arguments, TOptions& options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Options and folders may come in any mix. A lone "-" counts as a folder, since only longer
    // words that start with a dash are taken for options.
    const std::string& argument = arguments[i];
    if (argument == "--dry-run")
      options.DryRun = true;
    else if (argument == "--update")
      options.Update = true;
    else if (argument == "--photos-only")
      options.PhotosOnly = true;
    else if (argument == "--sample-set") {
      // The increment steps on to the option's value and finds out whether there is one. The value
      // is taken as it stands, so in "--sample-set --update" the folder is named "--update" and
      // updating stays off.
      if (++i == arguments.size())
        return "Za --sample-set patří složka.";
      options.SampleSet = PathFromUtf8(arguments[i]);
    } else if (argument.size() > 1 && argument[0] == '-')
      return "Neznámá volba „" + argument + "“.";
    else
      options.Folders.push_back(PathFromUtf8(argument));
  }
  if (options.Folders.empty() || options.Folders.size() > 2)
    return "Zadejte složku se snímky, případně i složku pro sadu.";
  if (options.Folders.size() == 1) {
    // With the photos alone, the teacher's own set becomes the output. Adding it here spares the
    // later code a special case for a missing second folder.
    fs::path teachers = TeachersSetFolder();
    if (teachers.empty())
      return "Systém neříká, kam se ukládají data uživatele: zadejte i složku pro sadu.";
    options.Folders.push_back(std::move(teachers));
  }
  return std::nullopt;
}

// Absolute, without "..", links or a trailing separator, so that paths compare element by element.
fs::path Resolved(const fs::path& path) {
  // The error code only keeps these calls from throwing. The output often doesn't exist yet, so
  // weakly_canonical is used: it follows links in the part that exists and appends the rest.
  std::error_code unknown;
  fs::path resolved = fs::weakly_canonical(fs::absolute(path, unknown), unknown).lexically_normal();
  // "/a/b/" ends in an empty element that would spoil the comparison in IsWithin; its parent path
  // is "/a/b".
  return resolved.has_filename() ? resolved : resolved.parent_path();
}

// Whether inner is outer itself or lies somewhere below it.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
  const fs::path in = Resolved(inner);
  const fs::path out = Resolved(outer);
  // True when the outer path runs out before a difference is found. For outer /a/b, the inner
  // /a/b/c passes and so does /a/b itself, but /a/bc fails, because whole elements are compared
  // and not characters. Passing both ends keeps the search in bounds when inner is the shorter
  // one.
  return std::mismatch(out.begin(), out.end(), in.begin(), in.end()).first == out.end();
}

// Why the folders cannot be used, or nothing.
std::optional<std::string> FolderRefusal(const TOptions& options) {
  const fs::path& photos = options.Folders[0];
  const fs::path& output = options.Folders[1];
  std::error_code unknown;
  if (!fs::is_directory(photos, unknown))
    return "Složka se snímky „" + Utf8FromPath(photos) + "“ neexistuje.";
  // An existing output needs --update even if it is empty, and even for a dry run, since this
  // check comes before the plan.
  if (fs::exists(output, unknown) && !options.Update)
    return "Sada „" + Utf8FromPath(output) +
           "“ už existuje. Snímky do ní doplníte s --update (přepíše jen soubory, které tam zapsal tento nástroj, "
           "a obrázky vzorové sady), nebo zvolte jinou složku.";
  // Reached for an existing output only with --update, which can't help when the path is a file.
  if (fs::exists(output, unknown) && !fs::is_directory(output, unknown))
    return "„" + Utf8FromPath(output) + "“ není složka.";
  // Refuses the photo folder itself as well, so that no written picture lands among the teacher's
  // photos. Links are resolved first, so an output that leads there through a link is refused too.
  if (IsWithin(output, photos))
    return "Výstupní složka nesmí ležet ve složce se snímky; zvolte jinou.";
  return std::nullopt;
}

} // namespace

int RunPrepare(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  // Help is recognised only as the first argument; further on, Parse rejects -h as an unknown
  // option.
  if (!arguments.empty() && (arguments[0] == "-h" || arguments[0] == "--help")) {
    out << Usage;
    return ExitSetComplete;
  }
  TOptions options;
  if (const std::optional<std::string> wrong = Parse(arguments, options)) {
    // Wrong arguments bring the whole usage text; a refused folder below gets just its own
    // sentence, as the command itself was well formed.
    errors << *wrong << "\n\n" << Usage;
    return ExitNothingDone;
  }
  if (const std::optional<std::string> refusal = FolderRefusal(options)) {
    errors << *refusal << "\n";
    return ExitNothingDone;
  }

  const fs::path& output = options.Folders[1];
  // A sample set named by the user replaces the default places, which are then not searched at
  // all.
  const std::vector<fs::path> sampleSets =
      options.SampleSet ? std::vector<fs::path>{*options.SampleSet} : DefaultSampleSets();
  TPicturePlan plan = PlanPictureSet(options.Folders[0], sampleSets, !options.PhotosOnly);
  out << FormatPlan(plan);
  // Ends before anything is written. The status still tells whether the plan had problems, so a
  // dry run can return 1.
  if (options.DryRun) {
    out << FormatProblems(plan.Problems, "spusťte znovu") << "Nanečisto: nic se nezapsalo.\n";
    return plan.Problems.empty() ? ExitSetComplete : ExitSomethingLeftOut;
  }

  const TWriteRun run = WritePictures(output, plan, plan.Problems);
  // Without the manifest the run counts as nothing done, hence status 2 and not 1.
  if (!run.ManifestWritten) {
    errors << "Do složky „" << Utf8FromPath(output) << "“ nelze zapisovat: " << run.StopText << "\n";
    return ExitNothingDone;
  }
  const int written = run.Written;
  // Printed before the stop is looked at, so the teacher sees the problems and the number of
  // pictures written even when the run was cut short.
  out << FormatProblems(plan.Problems, "spusťte znovu s --update")
      << CountedNoun(written, "Zapsán ", "Zapsány ", "Zapsáno ") << Counted(written, "obrázek", "obrázky", "obrázků")
      << " do „" << Utf8FromPath(output / "obr") << "“.\n";
  // The rest would fail the same way; the set holds its old pictures, whole.
  if (!run.StopText.empty()) {
    errors << run.StopText << "\n";
    return ExitSomethingLeftOut;
  }
  out << "\nKontrola hotové sady:\n";
  const int verdict = CheckSetFolder(output, {}, out, errors);
  // Status 0 needs both: a photo that was left out gives 1 even if each picture in the finished
  // set loads.
  return plan.Problems.empty() && verdict == ExitAllLoad ? ExitSetComplete : ExitSomethingLeftOut;
}
