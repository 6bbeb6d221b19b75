/*
 * Turns a look's name into a program file and runs that program on a set. StartGame checks the
 * program through QuizProgramFile first and the set's obr folder second, and the first check that
 * fails decides the sentence returned.
 */
#include "tools/teacher/editor/GameStart.h"

#include "core/Utf8Path.h"
#include "tools/teacher/library/ProgramLocation.h"

#include <QProcess>

#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char* ProgramSuffix = ".exe";
#else
constexpr const char* ProgramSuffix = "";
#endif

std::string ProgramName(std::string_view look) { return "seedquiz-" + std::string(look) + ProgramSuffix; }

} // namespace

std::optional<fs::path> QuizProgramFile(std::string_view look) {
  std::vector<fs::path> candidates;
  // The running program's own folder is tried first, so a game beside it wins over one in the
  // build tree.
  if (const std::optional<fs::path> editor = RunningProgramFile())
    candidates.push_back(editor->parent_path() / ProgramName(look));
  candidates.push_back(PathFromUtf8(ZRNOVKA_BUILD_APPS_DIR) / ProgramName(look));
  // With an error code, a candidate that cannot be examined counts as absent instead of throwing.
  std::error_code unknown;
  for (const fs::path& candidate : candidates)
    if (fs::is_regular_file(candidate, unknown))
      return candidate;
  return std::nullopt;
}

QString StartGame(std::string_view look, const fs::path& setFolder) {
  const QString name = QString::fromStdString("seedquiz-" + std::string(look));
  const std::optional<fs::path> program = QuizProgramFile(look);
  if (!program)
    return QStringLiteral("Hru %1 nelze spustit: program nebyl nalezen vedle programu zrnovka-editor.").arg(name);
  std::error_code unknown;
  if (!fs::is_directory(setFolder / "obr", unknown))
    return QStringLiteral("Hru %1 nelze spustit: ve složce sady chybí složka obr.").arg(name);
  const QString file = QString::fromStdString(Utf8FromPath(*program));
  // No arguments are passed, so setFolder must be the folder that holds obr, not obr itself.
  if (!QProcess::startDetached(file, {}, QString::fromStdString(Utf8FromPath(setFolder))))
    return QStringLiteral("Hru %1 nelze spustit (%2).").arg(name, file);
  return {};
}
