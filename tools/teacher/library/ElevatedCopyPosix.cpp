/*
 * Runs the installed copying step through pkexec and collects its exit status and error text.
 * RunPcSetCopy finds the step, spawns pkexec with a pipe as its stderr, reads that pipe to its end
 * and only then waits for the child. Whatever fails before a normal exit is reported as
 * ElevationUnavailable.
 */
#include "tools/teacher/library/ElevatedCopy.h"

#include "tools/teacher/library/PcSetCopy.h"
#include "tools/teacher/library/ProgramLocation.h"

#include <cerrno>
#include <optional>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// <prefix>/libexec/zrnovka beside <prefix>/bin, where the package puts it; polkit's rule for
// it names that path.
std::optional<fs::path> InstalledStep() {
  const std::optional<fs::path> program = RunningProgramFile();
  if (!program)
    return std::nullopt;
  // A program at /usr/bin/x gives /usr/libexec/zrnovka/ and the step's name.
  const fs::path step = program->parent_path().parent_path() / "libexec" / "zrnovka" / PcCopyProgram;
  if (::access(step.c_str(), X_OK) != 0)
    return std::nullopt;
  return step;
}

} // namespace

TElevatedRun RunPcSetCopy(const fs::path& set) {
  TElevatedRun run;
  const std::optional<fs::path> step = InstalledStep();
  std::error_code unknown;
  // pkexec changes the working directory, so a relative path would no longer lead to the set.
  const fs::path absoluteSet = fs::absolute(set, unknown);
  if (!step || unknown) {
    run.Status = ElevationUnavailable;
    return run;
  }
  int errorsPipe[2];
  if (::pipe(errorsPipe) != 0) {
    run.Status = ElevationUnavailable;
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errorsPipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, errorsPipe[0]);
  // The argument array needs writable characters, and these strings own them until the spawn
  // returns.
  std::string pkexec = "pkexec", stepText = step->string(), setText = absoluteSet.string();
  char* arguments[] = {pkexec.data(), stepText.data(), setText.data(), nullptr};
  pid_t child = -1;
  const int spawned = ::posix_spawnp(&child, "pkexec", &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(errorsPipe[1]);
  if (spawned == 0) {
    char buffer[4096];
    ssize_t got;
    // Read before waiting: a child blocked on a full pipe would never exit. The end comes only
    // once every write end is closed, the parent's copy included.
    while ((got = ::read(errorsPipe[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
      if (got > 0)
        run.Errors.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(errorsPipe[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    run.Status = ElevationUnavailable;
    return run;
  }
  // pkexec's own 126 and 127 pass through here and equal the two Elevation constants.
  run.Status = WEXITSTATUS(status);
  while (!run.Errors.empty() && run.Errors.back() == '\n')
    run.Errors.pop_back();
  return run;
}
