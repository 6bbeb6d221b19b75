/*
 * Starts a child process, waits for it to end and collects its output, its exit state and the
 * moment it was started. RunProbe builds on RunProcess and turns the printed text into a number. A
 * program that cannot be started throws, while one that starts and then fails is reported in the
 * result.
 */
#include "bench/ProbeRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <stdexcept>

// Counts from an arbitrary origin, so only differences mean anything, such as a probe's printed
// paint time minus StartedAtNanoseconds.
long long MonotonicNanoseconds() {
  // One clock for every process of the machine (CLOCK_MONOTONIC, QueryPerformanceCounter).
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string ProbeBesides(const char* argv0) {
  // Resolved against the current folder, so call it before changing folder. From /work,
  // bin/bench.exe gives /work/bin/zrnovka_probe.exe.
  const std::filesystem::path self = std::filesystem::absolute(argv0);
  return (self.parent_path() / ("zrnovka_probe" + self.extension().string())).string();
}

TProbeResult RunProbe(const std::string& probe, const std::vector<std::string>& arguments,
                      const TEnvironment& environment) {
  const TProcessRun run = RunProcess(probe, arguments, environment);
  TProbeResult result;
  result.Errors = run.Errors;
  result.StartedAtNanoseconds = run.StartedAtNanoseconds;
  // Reads the leading number and ignores the newline: "1536\n" gives 1536. Output that does not
  // start with a number throws.
  if (run.Succeeded && !run.Printed.empty())
    result.Value = std::stoll(run.Printed);
  return result;
}

TProcessRun RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                       const TEnvironment& environment) {
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : environment)
    variables.insert(QString::fromStdString(name), QString::fromStdString(value));
  QStringList words;
  for (const std::string& argument : arguments)
    words << QString::fromStdString(argument);
  QProcess process;
  process.setProcessEnvironment(variables);
  TProcessRun result;
  // Stamped before start, so the cost of creating the process is included.
  result.StartedAtNanoseconds = MonotonicNanoseconds();
  process.start(QString::fromStdString(program), words);
  if (!process.waitForStarted(-1))
    throw std::runtime_error("cannot start " + program);
  // QProcess drains both outputs as it waits, so a chatty error output cannot stall it.
  process.waitForFinished(-1);
  result.Printed = process.readAllStandardOutput().toStdString();
  result.Errors = process.readAllStandardError().toStdString();
  // The exit code means something only after a normal exit, so a crash is ruled out first.
  result.Succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  return result;
}
