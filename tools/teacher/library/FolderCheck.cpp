#include "tools/teacher/library/FolderCheck.h"

#include "tools/teacher/library/PrintableText.h"
#include "tools/teacher/library/SetInspection.h"

#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

int CheckSetFolder(const fs::path& folder, const TReportOptions& options, std::ostream& out, std::ostream& errors) {
  std::error_code unknown;
  const fs::file_status status = fs::status(folder, unknown);
  if (!fs::exists(status)) {
    errors << "Složka „" << Printable(folder.string()) << "“ neexistuje nebo do ní nemáte přístup.\n";
    return ExitCannotCheck;
  }
  if (!fs::is_directory(status)) {
    errors << "„" << Printable(folder.string()) << "“ není složka; zadejte složku, která obsahuje obr.\n";
    return ExitCannotCheck;
  }

  TSetInspection set = InspectPictureSet(folder);
  // Named in the report in full, without "./" or a trailing separator.
  fs::path shown = fs::absolute(folder, unknown).lexically_normal();
  if (!unknown) {
    if (!shown.has_filename())
      shown = shown.parent_path();
    set.Folder = shown;
  }
  out << FormatReport(set, options);
  // Warnings alone do not fail the check: the game still runs with every picture.
  return set.EveryPictureLoads() ? ExitAllLoad : ExitSomeDoNotLoad;
}
