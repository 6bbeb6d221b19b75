/*
 * Carries the check from the command's arguments to its exit code. Help and unusable arguments end
 * it early; otherwise the folder is inspected as a set and the report printed. Help and the report
 * go to one stream and complaints to the other, so they can be separated.
 */
#include "CommandLine.h"

#include "Report.h"
#include "SetInspection.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const Usage =
    "Použití: picture_check [složka]\n"
    "\n"
    "Zkontroluje obrázky semen pro hru Zrnovka: každý soubor, o který si hra může říct,\n"
    "ve složce obr uvnitř zadané složky (bez zadání v aktuální složce). Zadejte tedy\n"
    "složku, ze které se hra spouští a která obsahuje obr, ne samotnou obr.\n"
    "Nic nemění, jen čte.\n"
    "\n"
    "Návratový kód: 0 hra načte všechny obrázky, 1 některé chybí nebo je nelze načíst,\n"
    "2 kontrolu nešlo provést.\n";

} // namespace

int RunPictureCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  // Tested before the argument count, so "-h" followed by anything still prints the help and
  // counts as success.
  if (!arguments.empty() && (arguments[0] == "-h" || arguments[0] == "--help")) {
    out << Usage;
    return ExitAllLoad;
  }
  if (arguments.size() > 1) {
    errors << "Zadejte nejvýš jednu složku.\n\n" << Usage;
    return ExitCannotCheck;
  }

  const fs::path folder = arguments.empty() ? fs::path(".") : fs::path(arguments[0]);
  std::error_code unknown;
  // With an error code passed in, a failed lookup returns false instead of throwing, so it ends
  // here too.
  if (!fs::exists(folder, unknown)) {
    errors << "Složka „" << folder.string() << "“ neexistuje.\n";
    return ExitCannotCheck;
  }
  if (!fs::is_directory(folder, unknown)) {
    errors << "„" << folder.string() << "“ není složka; zadejte složku, která obsahuje obr.\n";
    return ExitCannotCheck;
  }

  TSetInspection set = InspectPictureSet(folder);
  // Named in the report in full, without "./" or a trailing separator.
  fs::path shown = fs::absolute(folder, unknown).lexically_normal();
  if (!unknown) {
    // Run in /quiz without arguments, the path becomes "/quiz/." and then "/quiz/", which has no
    // file name; its parent path is "/quiz".
    if (!shown.has_filename())
      shown = shown.parent_path();
    set.Folder = shown;
  }
  out << FormatReport(set);
  // Warnings alone do not fail the check: the game still runs with every picture.
  return set.EveryPictureLoads() ? ExitAllLoad : ExitSomeDoNotLoad;
}
