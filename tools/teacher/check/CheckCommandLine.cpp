/*
 * Reads the program's arguments from left to right into a TOptions, then hands the folder to
 * CheckSetFolder, whose return value becomes the exit status. An argument that asks for help or
 * cannot be accepted ends the run at once, before any folder is looked at. Help goes to out and
 * complaints go to errors, so a caller can keep the two apart.
 */
#include "tools/teacher/check/CheckCommandLine.h"

#include "core/Utf8Path.h"
#include "tools/teacher/library/FolderCheck.h"
#include "tools/teacher/library/PrintableText.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The Czech and the English half say the same and describe the options and exit statuses used
// below, so a change to any of these belongs in both halves.
const char* const Usage = "Použití: zrnovka-check [--all] [složka]\n"
                          "\n"
                          "Zkontroluje obrázky semen pro hru Zrnovka: každý soubor, který hra může potřebovat,\n"
                          "ve složce obr uvnitř zadané složky (bez zadání v aktuální složce). Zadejte tedy\n"
                          "složku, ze které se hra spouští a která obsahuje obr, ne samotnou obr.\n"
                          "Vypíše nejdřív výsledek, pak jen soubory, které potřebují opravu, každý s příčinou\n"
                          "a příkazem k opravě. Nic nemění, jen čte.\n"
                          "\n"
                          "  --all    vypsat na konci i všechny soubory, které jsou v pořádku\n"
                          "  --help   tato nápověda\n"
                          "\n"
                          "Návratový kód: 0 hra načte všechny obrázky, 1 některé chybí nebo je nelze načíst,\n"
                          "2 kontrolu nešlo provést.\n"
                          "\n"
                          "Usage: zrnovka-check [--all] [folder]\n"
                          "\n"
                          "Checks the seed pictures of the Zrnovka game: every file a game can ask for, in the\n"
                          "folder obr inside the given folder (the current folder when none is given). Give the\n"
                          "folder the game is started from, the one that holds obr, not obr itself.\n"
                          "The verdict comes first, then only the files that need attention, each with its cause\n"
                          "and the command that fixes it. It changes nothing; it only reads.\n"
                          "\n"
                          "  --all    also list every file that is fine, at the end\n"
                          "  --help   this help\n"
                          "\n"
                          "Exit status: 0 the game loads every picture, 1 some are missing or cannot be loaded,\n"
                          "2 the check could not be made.\n";

struct TOptions {
  bool ListEveryFile = false;
  // Unset means that no folder was given, which is also how the loop recognises a second one. The
  // default "." is filled in only at the call.
  std::optional<std::string> Folder;
};

} // namespace

int RunPictureCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  TOptions options;
  for (const std::string& argument : arguments) {
    if (argument == "-h" || argument == "--help") {
      // Help wins over whatever follows it but not over a bad argument before it: "--all --help"
      // prints the help, "--foo --help" stops at --foo.
      out << Usage;
      return ExitAllLoad;
    }
    if (argument == "--all") {
      options.ListEveryFile = true;
    } else if (argument.starts_with("-") && argument != "-") {
      // A folder whose name begins with a dash ends here too; written as ./-name it begins with a
      // dot and passes. A lone "-" counts as a folder.
      errors << "Neznámá volba „" << Printable(argument) << "“.\n\n" << Usage;
      return ExitCannotCheck;
    } else if (options.Folder) {
      // A path with a space that was not quoted arrives as two arguments and ends here, instead of
      // a check of its first half.
      errors << "Zadejte nejvýš jednu složku.\n\n" << Usage;
      return ExitCannotCheck;
    } else {
      options.Folder = argument;
    }
  }
  try {
    return CheckSetFolder(options.Folder ? PathFromUtf8(*options.Folder) : fs::path("."),
                          {.ListEveryFile = options.ListEveryFile}, out, errors);
  } catch (const std::exception& failure) {
    // Out of memory or a failure of the system below: the check was not made, and says so.
    errors << "Kontrolu nešlo dokončit: " << Printable(failure.what()) << "\n";
    return ExitCannotCheck;
  }
}
