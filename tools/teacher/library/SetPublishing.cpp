#include "tools/teacher/library/SetPublishing.h"

#include "tools/teacher/library/ElevatedCopy.h"
#include "tools/teacher/library/PcSetCopy.h"
#include "tools/teacher/library/PrintableText.h"
#include "tools/teacher/library/SetFiles.h"
#include "tools/teacher/library/SetLocations.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stands in for the library's atomic write until it is merged: same name and use.
struct TWriteOutcome {
  std::error_code Error;
  bool Succeeded() const { return !Error; }
};
TWriteOutcome WriteFileAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::path name = ".";
  name += path.filename();
  name += ".zapis";
  const fs::path temporary = path.parent_path() / name;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
      return {std::make_error_code(std::errc::io_error)};
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  return {error};
}

std::string Shown(const fs::path& path) { return Printable(path.string()); }

// The checker's verdict and report on folder, as zrnovka-check gives them.
void Check(const fs::path& folder, TPublishResult& result) {
  std::ostringstream report;
  result.Verdict = CheckSetFolder(folder, TReportOptions{}, report, report);
  result.Report = report.str();
}

std::optional<std::vector<std::uint8_t>> ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad())
    return std::nullopt;
  return bytes;
}

// One file of the set into target: copied, or removed there when the set lacks it. Returns
// why it failed, in Czech; empty when done.
std::string CopyOne(const fs::path& set, const fs::path& target, const std::string& name) {
  const fs::path from = set / fs::path(name);
  const fs::path to = target / fs::path(name);
  std::error_code error;
  if (!fs::is_regular_file(from, error)) {
    if (fs::is_regular_file(to, error) && !fs::remove(to, error) && error)
      return "Z cíle nelze odstranit „" + name + "“, který sada nemá: " + error.message() + ".";
    return "";
  }
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWhole(from);
  if (!bytes)
    return "Soubor sady „" + name + "“ nelze přečíst.";
  fs::create_directories(to.parent_path(), error);
  if (error)
    return "V cíli nelze vytvořit složku pro „" + name + "“: " + error.message() + ".";
  const TWriteOutcome outcome = WriteFileAtomically(to, *bytes);
  if (!outcome.Succeeded())
    return "Do cíle nelze zapsat „" + name + "“: " + outcome.Error.message() + ".";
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
  if (fs::equivalent(set, target, error)) {
    result.Message = "Sadu nelze zveřejnit do složky, ve které už je.";
    return result;
  }
  for (const std::string& name : SetFileNames()) {
    result.Message = CopyOne(set, target, name);
    if (!result.Message.empty())
      break;
  }
  result.Copied = result.Message.empty();
  Check(target, result);
  return result;
}

TPublishResult PublishSetForEveryone(const fs::path& set) {
  TPublishResult result;
  Check(set, result);
  if (result.Verdict != ExitAllLoad) {
    result.Message = "Pro všechny účty lze zveřejnit jen sadu, ve které se načte každý obrázek; "
                     "nejdřív opravte, co kontrola našla.";
    return result;
  }
  const TElevatedRun run = RunPcSetCopy(set);
  result.Copied = run.Status == PcCopyDone;
  if (!result.Copied)
    result.Message = PcCopyStatusText(run.Status) + (run.Errors.empty() ? "" : "\n" + run.Errors);
  Check(PcSetFolder(), result);
  return result;
}
