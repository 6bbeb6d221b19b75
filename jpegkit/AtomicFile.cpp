#include "AtomicFile.h"

#include "Utf8Path.h"

#include <atomic>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporaryEnding = ".zapis";

// ".<name>.<process>-<count>.zapis": the process that wrote it, or -1.
long OwnerOf(const std::string& name) {
  const std::size_t dot = name.rfind('.', name.size() - TemporaryEnding.size() - 1);
  if (dot == std::string::npos || dot == 0)
    return -1;
  try {
    return std::stol(name.substr(dot + 1));
  } catch (const std::exception&) {
    return -1;
  }
}

} // namespace

bool IsTemporaryName(const std::string& name) {
  return name.size() > TemporaryEnding.size() + 1 && name[0] == '.' && name.ends_with(TemporaryEnding);
}

fs::path TemporaryPathFor(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return folder / PathFromUtf8("." + Utf8FromPath(path.filename()) + "." + std::to_string(CurrentProcessNumber()) +
                               "-" + std::to_string(counter++) + std::string(TemporaryEnding));
}

void RemoveAbandonedTemporaries(const fs::path& folder) {
  std::error_code unknown;
  for (fs::directory_iterator it(folder, unknown), end; !unknown && it != end; it.increment(unknown)) {
    const std::string name = Utf8FromPath(it->path().filename());
    if (!IsTemporaryName(name))
      continue;
    const long owner = OwnerOf(name);
    std::error_code cannotRemove;
    if (owner > 0 && owner != CurrentProcessNumber() && ProcessHasEnded(owner))
      fs::remove(it->path(), cannotRemove);
  }
}

TWriteFailure::TWriteFailure(const fs::path& path, TWriteOutcome outcome)
    : std::runtime_error("Cannot write file " + Utf8FromPath(path) + " (" + outcome.Error.message() + ")"),
      Outcome(outcome) {}
