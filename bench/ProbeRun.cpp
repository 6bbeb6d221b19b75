#include "ProbeRun.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string_view>

extern char** environ;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::string ProbeBesides(const char* argv0) {
  return (std::filesystem::absolute(argv0).parent_path() / "zrnovka_probe").string();
}

namespace {

// This process's environment with the settings in place of the variables they name.
std::vector<std::string> EnvironmentWith(const TEnvironment& settings) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const bool replaced = std::ranges::any_of(settings, [&text](const auto& setting) {
      return text.starts_with(setting.first) && text.size() > setting.first.size() && text[setting.first.size()] == '=';
    });
    if (!replaced)
      entries.emplace_back(text);
  }
  for (const auto& [name, value] : settings)
    entries.push_back(name + "=" + value);
  return entries;
}

} // namespace

TProbeResult RunProbe(const std::string& probe, const std::vector<std::string>& arguments,
                      const TEnvironment& environment) {
  const TProcessRun run = RunProcess(probe, arguments, environment);
  TProbeResult result;
  result.Errors = run.Errors;
  result.StartedAtNanoseconds = run.StartedAtNanoseconds;
  if (run.Succeeded && !run.Printed.empty())
    result.Value = std::stoll(run.Printed);
  return result;
}

TProcessRun RunProcess(const std::string& probe, const std::vector<std::string>& arguments,
                       const TEnvironment& environment) {
  int output[2], errors[2];
  if (pipe(output) != 0 || pipe(errors) != 0)
    throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  posix_spawn_file_actions_addclose(&actions, errors[0]);
  std::vector<char*> argv{const_cast<char*>(probe.c_str())};
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> entries = EnvironmentWith(environment);
  std::vector<char*> envp;
  for (std::string& entry : entries)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  TProcessRun result;
  pid_t child = 0;
  result.StartedAtNanoseconds = MonotonicNanoseconds();
  const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  close(errors[1]);
  if (spawned != 0)
    throw std::runtime_error("cannot start " + probe);

  // Both pipes are drained together, so a chatty error output cannot stall the probe.
  pollfd ends[2] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
  for (int open = 2; open > 0;) {
    poll(ends, 2, -1);
    for (pollfd& end : ends) {
      if (end.fd < 0 || end.revents == 0)
        continue;
      char buffer[4096];
      const ssize_t n = read(end.fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(end.fd);
        end.fd = -1;
        --open;
        continue;
      }
      (end.fd == output[0] ? result.Printed : result.Errors).append(buffer, static_cast<std::size_t>(n));
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  result.Succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}
