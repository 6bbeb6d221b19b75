/*
 * Builds a folder with a playable web page in three steps: the web program's files, then the
 * picture set, then a list and a bundle of the pictures for the page to load. The order matters,
 * because the bundle is read back from the target once PublishSetToFolder has brought the set
 * there. Each step has a writer of its own, so PutBack in one step does not touch the files of an
 * earlier one.
 */
#include "tools/teacher/library/WebPagePublishing.h"

#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/PrintableText.h"
#include "tools/teacher/library/ProgramLocation.h"
#include "tools/teacher/library/SetFiles.h"
#include "tools/teacher/library/SetWriter.h"

#include "core/Utf8Path.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The program is some tens of megabytes; a far larger file is not of it.
constexpr std::size_t LargestProgramFile = std::size_t{256} << 20;

std::string Shown(const fs::path& path) { return Printable(Utf8FromPath(path)); }

// The web program's own files, relative with '/': all of its folder but the set in it.
std::vector<std::string> ProgramFileNames(const fs::path& webProgram, std::error_code& error) {
  // The walk ends when opening or advancing fails and then returns the names found so far, so the
  // caller must test error before using them.
  std::vector<std::string> names;
  for (auto entry = fs::recursive_directory_iterator(webProgram, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    const std::string name = Utf8FromPath(fs::path(entry->path().lexically_relative(webProgram).generic_u8string()));
    // Names are relative to webProgram, so only entries directly in it match.
    // disable_recursion_pending keeps the walk out of obr; otherwise a set lying beside the
    // program would be copied along with it.
    if (name == "obr" || name == WebSetList || name == WebSetBundle) {
      entry.disable_recursion_pending();
      continue;
    }
    if (entry->is_regular_file(error))
      names.push_back(name);
  }
  // The order of a directory walk is unspecified; sorting makes the files go out in the same order
  // each time.
  std::sort(names.begin(), names.end());
  return names;
}

// Each file atomically; when one cannot be written, the ones before it are put back. Returns
// why it failed, in Czech; empty when done.
std::string CopyProgram(const fs::path& webProgram, const fs::path& target) {
  std::error_code error;
  const std::vector<std::string> names = ProgramFileNames(webProgram, error);
  if (error)
    return "Webovou verzi Zrnovky ve složce „" + Shown(webProgram) + "“ nelze přečíst: " + error.message() + ".";
  // Finish is never called on this writer: the copy goes to no journal, and the record serves only
  // PutBack.
  TSetWriter writer(target, "zveřejnění webové stránky");
  for (const std::string& name : names) {
    const TFileStart file = ReadFileStart(webProgram / PathFromUtf8(name), LargestProgramFile);
    if (!file.WholeFile || file.Error) {
      writer.PutBack();
      return "Soubor webové verze „" + name + "“ nelze přečíst celý; cíl zůstal, jak byl.";
    }
    if (!writer.Write(name, file.Bytes).Succeeded()) {
      writer.PutBack();
      return writer.Failure();
    }
  }
  return "";
}

// List has one line per file, its name and size, and Bytes holds the contents in the same order
// without gaps. A file therefore starts at the sum of the sizes before it: with sizes 1000 and
// 2500 the second starts at 1000 and the bundle is 3500 bytes long.
struct TSetBundle {
  std::string List;
  std::vector<std::uint8_t> Bytes;
  std::string Failure; // Czech; empty when every file was read
};

// The set's files that are in target, which the pages are to load.
TSetBundle BundleOfSet(const fs::path& target) {
  TSetBundle bundle;
  for (const std::string& name : SetFileNames()) {
    // The page looks for files by '/' names; the set's names use this system's separator.
    const fs::path path = PathFromUtf8(name);
    const std::string listed = Utf8FromPath(fs::path(path.generic_u8string()));
    std::error_code unknown;
    // Names outside obr and pictures absent from the target are passed over without a failure,
    // since a set may lack some.
    if (!listed.starts_with("obr/") || !fs::is_regular_file(target / path, unknown))
      continue;
    const TFileStart file = ReadFileStart(target / path, LargestSetFile);
    // List and Bytes stay partly filled here, so the caller must look at Failure before using
    // them.
    if (!file.WholeFile || file.Error) {
      bundle.Failure = "Zapsaný soubor „" + listed + "“ nelze přečíst celý.";
      return bundle;
    }
    bundle.List += listed + " " + std::to_string(file.Bytes.size()) + "\n";
    bundle.Bytes.insert(bundle.Bytes.end(), file.Bytes.begin(), file.Bytes.end());
  }
  return bundle;
}

} // namespace

std::vector<fs::path> DefaultWebPrograms() {
  return InstalledFolderCandidates("web", ZRNOVKA_INSTALLED_WEB_PROGRAM, ZRNOVKA_SOURCE_WEB_PROGRAM);
}

std::optional<fs::path> FindWebProgram(const std::vector<fs::path>& candidates) {
  std::error_code unknown;
  // The first folder with both the page and the wasm program wins, so candidates must come in
  // order of preference.
  for (const fs::path& folder : candidates)
    if (fs::is_regular_file(folder / "index.html", unknown) &&
        fs::is_regular_file(folder / "seedquiz-web.wasm", unknown))
      return folder;
  return std::nullopt;
}

TPublishResult PublishSetAsWebPage(const fs::path& set, const fs::path& webProgram, const fs::path& target) {
  TPublishResult result;
  std::error_code error;
  // Keeps the program from being copied onto itself. A target that does not exist yet is not
  // equivalent, and the error is ignored.
  if (fs::equivalent(webProgram, target, error)) {
    result.Message = "Stránku nelze zveřejnit do složky, ve které je webová verze Zrnovky sama.";
    return result;
  }
  if (!fs::is_directory(set / "obr", error)) {
    result.Message = "Ve složce „" + Shown(set) + "“ není sada obrázků (chybí v ní složka obr).";
    return result;
  }
  result.Message = CopyProgram(webProgram, target);
  if (!result.Message.empty())
    return result;
  // Replaces the result whole, so from here on Verdict and Report are those of the copied set,
  // even if the last step fails.
  result = PublishSetToFolder(set, target);
  if (!result.Copied)
    return result;
  const TSetBundle bundle = BundleOfSet(target);
  TSetWriter writer(target, "zveřejnění webové stránky");
  const auto list = std::span(reinterpret_cast<const std::uint8_t*>(bundle.List.data()), bundle.List.size());
  // This writer has written nothing yet, so there is nothing to put back. In the next branch the
  // bundle goes first, and || skips the list if that fails, so a new list appears only once the
  // bytes it describes are in place.
  if (!bundle.Failure.empty()) {
    result.Copied = false;
    result.Message = bundle.Failure;
  } else if (!writer.Write(WebSetBundle, bundle.Bytes).Succeeded() || !writer.Write(WebSetList, list).Succeeded()) {
    // If only the list failed, this takes the new bundle back too, so that it does not stand
    // beside a list made for another one. The text in Failure outlives PutBack.
    writer.PutBack();
    result.Copied = false;
    result.Message = writer.Failure();
  }
  return result;
}
