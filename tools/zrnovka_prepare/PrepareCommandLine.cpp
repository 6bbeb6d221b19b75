/*
 * Turns the arguments of the prepare command into a planned, written and checked picture set.
 * RunPrepare parses the options, refuses unsuitable folders, has the plan made and prints it; a
 * dry run ends there. Otherwise WritePictures puts the planned files into the output folder and
 * the picture checker judges the result. Problems from planning and from writing gather in the
 * plan's one list, which is printed and helps decide the exit status. The manifest of files made
 * by earlier runs lets an update replace those and leave the teacher's own files alone.
 */
#include "PrepareCommandLine.h"

#include "CommandLine.h"
#include "Manifest.h"
#include "PhotoFile.h"
#include "PicturePlan.h"
#include "PlanText.h"
#include "SampleSet.h"

#include "CzechWording.h"
#include "Utf8Path.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Printed whole for help and after a wrong argument. The options and exit codes it lists, in Czech
// and again in English, have to stay in step with Parse and RunPrepare.
const char* const Usage = "Použití: zrnovka-prepare [--dry-run] [--update] [--sample-set SLOŽKA] FOTKY VÝSTUP\n"
                          "\n"
                          "Udělá ze snímků semen sadu obrázků pro hru Zrnovka. Ve složce FOTKY má každé semeno\n"
                          "svou složku, pojmenovanou jménem semene (stačí i bez diakritiky a velkých písmen) nebo\n"
                          "jeho číslem 0–38, se snímky v JPEG, PNG nebo jiném běžném formátu. Snímky se rozdělí\n"
                          "podle tvaru: nejvyšší na místo 3, nejširší na místo 2, ostatní na 0 a 1, a to jen na\n"
                          "místa, kde má semeno vlastní obrázek. Podsložka 0, 1, 2 nebo 3 určí místo napevno.\n"
                          "Soubory neni.* a neni2.* vedle složek semen jsou zástupné obrázky; chybí-li, vezmou\n"
                          "se ze vzorové sady. Do nové složky VÝSTUP zapíše obr/ se snímky otočenými podle EXIF,\n"
                          "zmenšenými pro jejich rámeček a uloženými jako JPEG, a nakonec sadu zkontroluje.\n"
                          "Snímky ve složce FOTKY nikdy nemění.\n"
                          "\n"
                          "  --dry-run          jen vypíše, co kam půjde; nic nezapíše\n"
                          "  --update           zapíše i do existující složky VÝSTUP, přepíše ale jen soubory,\n"
                          "                     které tam dříve zapsal tento nástroj\n"
                          "  --sample-set SLOŽKA  odkud vzít zástupné obrázky (složka s neni.jpg a neni2.jpg);\n"
                          "                     jinak z nainstalované vzorové sady\n"
                          "\n"
                          "Návratový kód: 0 sada je celá v pořádku, 1 něco se vynechalo nebo v sadě chybí,\n"
                          "2 nic se neudělalo.\n"
                          "\n"
                          "Usage: zrnovka-prepare [--dry-run] [--update] [--sample-set FOLDER] PHOTOS OUTPUT\n"
                          "\n"
                          "Makes a Zrnovka picture set from photographs of the seeds. PHOTOS holds one folder per\n"
                          "seed, named by the seed's Czech name (case, diacritics and blanks may differ) or its\n"
                          "index 0-38, with the seed's photos in JPEG, PNG or another format Qt reads. Photos go to\n"
                          "the slots by shape (tallest to 3, widest to 2, the others to 0 and 1), only to the slots\n"
                          "the seed has a picture of its own in; a subfolder 0-3 pins a slot. Files neni.* and\n"
                          "neni2.* beside the seed folders are the placeholders, otherwise the sample set's are\n"
                          "copied. Writes obr/ into the new folder OUTPUT: each photo turned upright by its EXIF\n"
                          "tag, scaled for its box and saved as baseline JPEG; then checks the set. Never changes\n"
                          "the files in PHOTOS.\n"
                          "\n"
                          "  --dry-run             list what would go where; write nothing\n"
                          "  --update              write into an existing OUTPUT, replacing only files this tool\n"
                          "                        made there before\n"
                          "  --sample-set FOLDER   where to take the placeholders from (a folder holding neni.jpg\n"
                          "                        and neni2.jpg); otherwise the installed sample set\n"
                          "\n"
                          "Exit status: 0 the set is complete and fine, 1 something was left out or is missing,\n"
                          "2 nothing was done.\n";

struct TOptions {
  bool DryRun = false;
  bool Update = false;
  std::optional<fs::path> SampleSet;
  // Exactly two once Parse has succeeded, the photos first and the output second; later code
  // indexes them without checking.
  std::vector<fs::path> Folders;
};

// The options, or an error text.
std::optional<std::string> Parse(const std::vector<std::string>& arguments, TOptions& options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--dry-run")
      options.DryRun = true;
    else if (argument == "--update")
      options.Update = true;
    else if (argument == "--sample-set") {
      // The folder is the next argument, so the index moves on here. That argument is taken as it
      // stands, even when it begins with a dash.
      if (++i == arguments.size())
        return "Za --sample-set patří složka.";
      options.SampleSet = PathFromUtf8(arguments[i]);
    } else if (argument.size() > 1 && argument[0] == '-')
      return "Neznámá volba „" + argument + "“.";
    else
      options.Folders.push_back(PathFromUtf8(argument));
  }
  if (options.Folders.size() != 2)
    return "Zadejte dvě složky: se snímky a novou pro sadu.";
  return std::nullopt;
}

// Absolute, without "..", links or a trailing separator, so that paths compare element by element.
fs::path Resolved(const fs::path& path) {
  std::error_code unknown;
  // The output folder may not exist yet; weakly_canonical resolves the part of the path that does
  // and keeps the rest.
  fs::path resolved = fs::weakly_canonical(fs::absolute(path, unknown), unknown).lexically_normal();
  // A path ending in a separator has an empty last element, which would upset the comparison in
  // IsWithin, so photos/ becomes photos.
  return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool IsWithin(const fs::path& inner, const fs::path& outer) {
  const fs::path in = Resolved(inner);
  const fs::path out = Resolved(outer);
  // True when outer runs out before the two paths differ. With outer /a/photos, inner
  // /a/photos/set is within it and so is /a/photos itself, but /a/photos2 is not, because whole
  // path elements are compared and not characters.
  return std::mismatch(out.begin(), out.end(), in.begin(), in.end()).first == out.end();
}

// Why the folders cannot be used, or nothing.
std::optional<std::string> FolderRefusal(const TOptions& options) {
  const fs::path& photos = options.Folders[0];
  const fs::path& output = options.Folders[1];
  std::error_code unknown;
  if (!fs::is_directory(photos, unknown))
    return "Složka se snímky „" + photos.string() + "“ neexistuje.";
  if (fs::exists(output, unknown) && !options.Update)
    return "Složka „" + output.string() +
           "“ už existuje. Zvolte novou, nebo zadejte --update (přepíše jen soubory, které tam zapsal tento nástroj).";
  // With the check above passed, an existing path gets here under --update alone, and it still has
  // to be a folder to be written into.
  if (fs::exists(output, unknown) && !fs::is_directory(output, unknown))
    return "„" + output.string() + "“ není složka.";
  // This refuses the photo folder itself as output too, since IsWithin counts equal paths as
  // within.
  if (IsWithin(output, photos))
    return "Výstupní složka nesmí ležet ve složce se snímky; zvolte jinou.";
  return std::nullopt;
}

// Writes each planned picture the output folder may take; returns how many it wrote.
int WritePictures(const fs::path& output, const std::vector<const TPlannedPicture*>& pictures,
                  std::vector<TProblem>& problems) {
  std::set<std::string> made = ReadManifest(output);
  std::vector<const TPlannedPicture*> allowed;
  std::error_code unknown;
  for (const TPlannedPicture* picture : pictures) {
    // An existing file that the manifest does not list is taken for the teacher's own: it is
    // reported and left alone. A listed file may be overwritten.
    if (fs::exists(output / picture->Target, unknown) && !made.count(picture->Target))
      problems.push_back({TProblemKind::TeachersFileKept, picture->Target});
    else
      allowed.push_back(picture);
  }
  // Also creates the output folder itself when it is new, ahead of the manifest. A folder that
  // cannot be made throws, which RunPrepare turns into an error message.
  for (int slot = 0; slot < 4; ++slot)
    fs::create_directories(output / "obr" / std::to_string(slot));
  // Listed before they are written: a run that stops half-way still owns what it made.
  for (const TPlannedPicture* picture : allowed)
    made.insert(picture->Target);
  WriteManifest(output, made);

  int written = 0;
  for (const TPlannedPicture* picture : allowed) {
    const fs::path target = output / picture->Target;
    std::string failure;
    if (picture->CopiedAsIs) {
      // Without overwrite_existing, an update would fail on a file copied by an earlier run.
      if (!fs::copy_file(picture->Source, target, fs::copy_options::overwrite_existing, unknown))
        failure = unknown.message();
    } else {
      failure = ConvertPhoto(picture->Source, picture->Slot, target);
    }
    // An empty text means success. A failed picture is reported and the loop goes on, so one bad
    // photo does not cost the others.
    if (failure.empty())
      ++written;
    else
      problems.push_back({TProblemKind::NotConverted, picture->SourceShown, failure});
  }
  return written;
}

} // namespace

int RunPrepare(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  // Help is recognised as the first argument; further along, Parse rejects it as an unknown
  // option.
  if (!arguments.empty() && (arguments[0] == "-h" || arguments[0] == "--help")) {
    out << Usage;
    return ExitSetComplete;
  }
  TOptions options;
  if (const std::optional<std::string> wrong = Parse(arguments, options)) {
    errors << *wrong << "\n\n" << Usage;
    return ExitNothingDone;
  }
  if (const std::optional<std::string> refusal = FolderRefusal(options)) {
    errors << *refusal << "\n";
    return ExitNothingDone;
  }

  const fs::path& output = options.Folders[1];
  // A folder given with --sample-set replaces the default places instead of being tried before
  // them.
  const std::vector<fs::path> sampleSets =
      options.SampleSet ? std::vector<fs::path>{*options.SampleSet} : DefaultSampleSets();
  TPicturePlan plan = PlanPictureSet(options.Folders[0], sampleSets);
  out << FormatPlan(plan);
  // The folder checks have already run, so a dry run is refused for the same folders as a real
  // one.
  if (options.DryRun) {
    out << FormatProblems(plan.Problems, "spusťte znovu") << "Nanečisto: nic se nezapsalo.\n";
    return plan.Problems.empty() ? ExitSetComplete : ExitSomethingLeftOut;
  }

  // These point into plan, so its Seeds and Placeholders must not change until WritePictures has
  // returned. That call appends to plan.Problems, a separate list, and the pointers stay valid.
  std::vector<const TPlannedPicture*> pictures;
  for (const TSeedPlan& seed : plan.Seeds)
    for (const TPlannedPicture& picture : seed.Pictures)
      pictures.push_back(&picture);
  for (const TPlannedPicture& placeholder : plan.Placeholders)
    pictures.push_back(&placeholder);
  int written = 0;
  // A picture that cannot be copied or converted comes back as a problem; an exception ends the
  // writing as a whole, for example when the slot folders cannot be made.
  try {
    written = WritePictures(output, pictures, plan.Problems);
  } catch (const std::exception& failure) {
    errors << "Do složky „" << output.string() << "“ nelze zapisovat: " << failure.what() << "\n";
    return ExitNothingDone;
  }
  out << FormatProblems(plan.Problems, "spusťte znovu s --update") << "Zapsáno "
      << Counted(written, "obrázek", "obrázky", "obrázků") << " do „" << (output / "obr").string()
      << "“.\n\nKontrola hotové sady:\n";
  // The whole output folder is checked, not just what this run wrote, so after an update the kept
  // files and the pictures from earlier runs count too.
  const int verdict = RunPictureCheck(std::vector<std::string>{output.string()}, out, errors);
  // Both conditions are needed: when a teacher's file was kept, the run ends with
  // ExitSomethingLeftOut even if every picture loads.
  return plan.Problems.empty() && verdict == ExitAllLoad ? ExitSetComplete : ExitSomethingLeftOut;
}
