// zrnovka-start PROGRAM: what the menu entries run. Starts one look (PROGRAM beside this
// launcher) in the folder whose obr it plays, as SetChoice decides: the account's own set,
// the school's share, the PC's set, the sample set. The programs take no options and read
// obr below their working folder. zrnovka-start --which prints that folder and the reason,
// and starts nothing.

#include "tools/teacher/library/ProgramLocation.h"
#include "tools/teacher/library/SetLocations.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

// "seedquiz-a|seedquiz-b|...": the quiz programs installed beside the launcher.
constexpr std::string_view QuizPrograms = ZRNOVKA_QUIZ_PROGRAMS_USAGE;

bool IsQuizProgram(std::string_view name) {
  for (std::size_t start = 0; start <= QuizPrograms.size();) {
    const std::size_t end = std::min(QuizPrograms.find('|', start), QuizPrograms.size());
    if (QuizPrograms.substr(start, end - start) == name)
      return true;
    start = end + 1;
  }
  return false;
}

int Usage() {
  std::cerr << "Použití: zrnovka-start " << QuizPrograms << "\n"
            << "        zrnovka-start --which   (vypíše složku se sadou, kterou by hrál, a proč)\n";
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  const std::string_view argument = argc == 2 ? argv[1] : "";
  const bool which = argument == "--which";
  if (!which && !IsQuizProgram(argument))
    return Usage();

  const std::optional<std::filesystem::path> launcher = RunningProgramFile();
  if (!launcher) {
    std::cerr << "zrnovka-start: nelze zjistit, kde je Zrnovka nainstalována.\n";
    return 1;
  }
  const std::filesystem::path installed = launcher->parent_path();
  const std::filesystem::path program = installed / argument;
  if (!which && ::access(program.c_str(), X_OK) != 0)
    return Usage();

  const TSetChoice choice = ChooseSet(SetCandidates((installed / ZRNOVKA_SAMPLE_FROM_LAUNCHER).lexically_normal()));
  if (which) {
    std::cout << choice.Folder.string() << "\n" << choice.Reason << "\n";
    return 0;
  }
  if (::chdir(choice.Folder.c_str()) != 0) {
    std::cerr << "zrnovka-start: do složky " << choice.Folder.string() << " nelze přejít: " << std::strerror(errno)
              << "\n";
    return 1;
  }
  ::execl(program.c_str(), program.filename().c_str(), static_cast<char*>(nullptr));
  std::cerr << "zrnovka-start: " << program.string() << " nelze spustit: " << std::strerror(errno) << "\n";
  return 1;
}
