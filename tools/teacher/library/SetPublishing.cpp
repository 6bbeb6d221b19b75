/*
 * Copies a picture set file by file into a folder, or hands it to the elevated copier for the
 * whole PC, and gathers the outcome and the checker's verdict in one result. The folder way copies
 * first and checks the target afterwards, even when copying failed, so the report tells what the
 * target holds now. The way for all accounts checks the set first, goes on only if every picture
 * loads, and then checks the PC's folder.
 */
#include "tools/teacher/library/SetPublishing.h"

#include "tools/teacher/library/ElevatedCopy.h"
#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/PcSetCopy.h"
#include "tools/teacher/library/PrintableText.h"
#include "tools/teacher/library/SetFiles.h"
#include "tools/teacher/library/SetLocations.h"
#include "tools/teacher/library/SetWriter.h"

#include "core/Utf8Path.h"

#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Shown(const fs::path& path) { return Printable(Utf8FromPath(path)); }

// The checker's verdict and report on folder, as zrnovka-check gives them.
void Check(const fs::path& folder, TPublishResult& result) {
  // Both streams the checker takes are this one, so whatever it prints to either lands in the
  // report in the order printed.
  std::ostringstream report;
  result.Verdict = CheckSetFolder(folder, TReportOptions{}, report, report);
  result.Report = report.str();
}

// The set's files into target, each atomically; when one cannot be written, the ones before
// it are put back, so the target is as it was. Then the pictures the set lacks go. Returns
// why it failed, in Czech; empty when done.
std::string CopyFiles(const fs::path& set, const fs::path& target) {
  TSetWriter writer(target, "zveřejnění sady");
  std::vector<fs::path> lacking;
  for (const std::string& name : SetFileNames()) {
    const fs::path from = set / PathFromUtf8(name);
    // Anything but a regular file counts as lacking. It is only noted here: the removal waits
    // until every write has succeeded, since PutBack restores only what the writer itself changed.
    if (LookAt(from).Kind != TEntryKind::Regular) {
      lacking.push_back(target / PathFromUtf8(name));
      continue;
    }
    const TFileStart file = ReadFileStart(from, LargestSetFile);
    // A file that does not fit into LargestSetFile would be cut short, so it ends the copy just as
    // a read error does.
    if (!file.WholeFile || file.Error) {
      writer.PutBack();
      return "Soubor sady „" + name + "“ nelze přečíst celý; cíl zůstal, jak byl.";
    }
    if (!writer.Write(name, file.Bytes).Succeeded()) {
      writer.PutBack();
      return writer.Failure();
    }
  }
  for (const fs::path& file : lacking) {
    std::error_code error;
    // symlink_status does not follow links, so a link of that name is left alone, as is a folder.
    // remove returns false without an error when the file is already gone, which is no failure.
    if (fs::is_regular_file(fs::symlink_status(file, error)) && !fs::remove(file, error) && error)
      return "Z cíle nelze odstranit „" + Shown(file) + "“, který sada nemá: " + error.message() + ".";
  }
  return "";
}

} // namespace

TPublishResult PublishSetToFolder(const fs::path& set, const fs::path& target) {
  TPublishResult result;
  std::error_code error;
  if (!fs::is_directory(set / "obr", error)) {
    result.Message = "Ve složce „" + Shown(set) + "“ není sada obrázků (chybí v ní složka obr).";
    return result;
  }
  // A target that does not exist yet is not equivalent; the error is ignored and the copy goes on.
  if (fs::equivalent(set, target, error)) {
    result.Message = "Sadu nelze zveřejnit do složky, ve které už je.";
    return result;
  }
  result.Message = CopyFiles(set, target);
  // An empty text is the only sign of success, so each failure in CopyFiles must return a
  // non-empty one.
  result.Copied = result.Message.empty();
  Check(target, result);
  return result;
}

TPublishResult PublishSetForEveryone(const fs::path& set) {
  TPublishResult result;
  Check(set, result);
  // Verdict and Report are still those of the set itself here, so the caller can show what to
  // mend.
  if (result.Verdict != ExitAllLoad) {
    result.Message = "Pro všechny účty lze zveřejnit jen sadu, ve které se načte každý obrázek; "
                     "nejdřív opravte, co kontrola našla.";
    return result;
  }
  const TElevatedRun run = RunPcSetCopy(set);
  result.Copied = run.Status == PcCopyDone;
  if (!result.Copied)
    result.Message = PcCopyStatusText(run.Status) + (run.Errors.empty() ? "" : "\n" + run.Errors);
  // Replaces the verdict on the set with the one on the PC's folder, also after a failed copy.
  Check(PcSetFolder(), result);
  return result;
}
