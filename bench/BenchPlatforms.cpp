/*
 * Takes the platform list out of the command line, then readies this process for a single platform
 * or runs the same program once for each of several. In the second case this process owns the
 * display servers and passes each child their environment, one --platform and the ServersGiven
 * mark. That mark makes the child's own RunOnPlatforms return at once, so it starts no servers.
 * TakePlatformOption has to come before a parser such as ParseBenchOptions, which refuses the
 * option.
 */
#include "bench/BenchPlatforms.h"

#include "bench/DisplayServers.h"
#include "bench/ProbeRun.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view Option = "--platform=";
// Set for a bench run by another on servers that one started.
constexpr char ServersGiven[] = "ZRNOVKA_BENCH_SERVERS_GIVEN";

// Empty names are dropped: "xcb,,wayland" gives two names and "" gives none, which leaves
// TakePlatformOption to its default.
std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> names;
  std::stringstream words{std::string(list)};
  for (std::string name; std::getline(words, name, ',');)
    if (!name.empty())
      names.push_back(name);
  return names;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

// Column by column, each as wide as its widest line.
void PrintSideBySide(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& columns) {
  std::vector<std::size_t> widths;
  std::size_t rows = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::size_t width = titles[c].size();
    for (const std::string& line : columns[c])
      width = std::max(width, line.size());
    widths.push_back(width);
    rows = std::max(rows, columns[c].size());
  }
  auto printRow = [&](auto cellOf) {
    std::string row;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      std::string cell = cellOf(c);
      // The last column needs no padding; the others get three spaces beyond their widest line, so
      // a width of 10 takes 13.
      if (c + 1 < columns.size())
        cell.resize(widths[c] + 3, ' ');
      row += cell;
    }
    while (!row.empty() && row.back() == ' ')
      row.pop_back();
    std::printf("%s\n", row.c_str());
  };
  printRow([&](std::size_t c) { return titles[c]; });
  for (std::size_t r = 0; r < rows; ++r)
    printRow([&](std::size_t c) { return r < columns[c].size() ? columns[c][r] : std::string(); });
}

} // namespace

std::vector<std::string> TakePlatformOption(int& argc, char** argv) {
  std::vector<std::string> platforms;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.starts_with(Option)) {
      const std::string_view list = argument.substr(Option.size());
      // A later option replaces the list of an earlier one.
      platforms = list == "all" ? BenchPlatforms() : Split(list);
    } else {
      // Kept arguments move down in place; kept never passes i, so nothing unread is overwritten.
      // {bench, --platform=xcb, 20} becomes {bench, 20} with argc 2.
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  if (platforms.empty())
    platforms.push_back(
        qEnvironmentVariable("QT_QPA_PLATFORM", QString::fromStdString(BenchPlatforms().front())).toStdString());
  return platforms;
}

void RunOnPlatforms(const std::vector<std::string>& platforms, int argc, char** argv) {
  if (platforms.size() == 1 && std::getenv(ServersGiven) != nullptr)
    return;
  // Static, so that the servers outlive this call when it returns to the bench, and are destroyed
  // at normal process exit.
  static std::unique_ptr<TDisplayServers> servers;
  servers = std::make_unique<TDisplayServers>(platforms);
  if (platforms.size() == 1) {
    servers->Enter(platforms.front());
    return;
  }
  const std::string self = std::filesystem::absolute(argv[0]).string();
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> columns;
  for (const std::string& platform : platforms) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The option was already removed from argv, so the child sees exactly one, naming one
    // platform.
    arguments.push_back(std::string(Option) + platform);
    TEnvironment environment = servers->EnvironmentFor(platform);
    environment.emplace_back(ServersGiven, "1");
    const TProcessRun run = RunProcess(self, arguments, environment);
    // A failed run keeps its column, where its error output follows what it printed.
    titles.push_back("platform " + platform + (run.Succeeded ? "" : " (FAILED)"));
    columns.push_back(Lines(run.Printed + run.Errors));
  }
  PrintSideBySide(titles, columns);
  servers.reset();
  std::exit(0);
}
