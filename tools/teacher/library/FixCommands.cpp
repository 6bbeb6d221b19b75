#include "tools/teacher/library/FixCommands.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr char Separator(TShell shell) { return shell == TShell::Windows ? '\\' : '/'; }

std::string FolderOf(TShell shell, const std::string& path) {
  const std::size_t end = path.rfind(Separator(shell));
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// The photos the Windows fixes move a picture into, in the checked folder.
const std::string FixesFolder = "opravy";

// Where among the photos the preparation tool takes a picture back to its place: a seed's
// own picture "obr\<slot>\<seed>.jpg" into "<seed>\<slot>", a placeholder beside the seeds.
std::string PhotoFolderFor(const std::string& path) {
  const std::size_t first = path.find('\\');
  const std::size_t second = path.find('\\', first + 1);
  if (first == std::string::npos || second == std::string::npos)
    return FixesFolder;
  const std::string slot = path.substr(first + 1, second - first - 1);
  const std::string file = path.substr(second + 1);
  return FixesFolder + "\\" + file.substr(0, file.rfind('.')) + "\\" + slot;
}

} // namespace

std::string ShellWord(TShell shell, const std::string& word) {
  const std::string_view plainMarks = shell == TShell::Windows ? "\\/._-+:" : "/._-+,";
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [&](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || plainMarks.find(c) != std::string_view::npos;
  });
  if (plain)
    return word;
  // Both Windows shells read a double-quoted word whole; Windows names hold no quote.
  if (shell == TShell::Windows)
    return "\"" + word + "\"";
  std::string quoted = "'";
  for (const char c : word)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string RenameCommand(TShell shell, const std::string& path, const std::string& nameOnDisk) {
  const std::string folder = FolderOf(shell, path);
  if (shell == TShell::Windows)
    return "ren " + ShellWord(shell, folder + nameOnDisk) + " " + ShellWord(shell, path.substr(folder.size()));
  return "mv " + folder + nameOnDisk + " " + path;
}

// On Windows the group of all users (its SID is the same in every language), quoted so
// PowerShell leaves the parentheses alone.
std::string FolderReadableCommand(TShell shell) {
  return shell == TShell::Windows ? "icacls obr /grant \"*S-1-5-32-545:(OI)(CI)RX\" /T" : "chmod -R a+rX obr";
}

std::string FileReadableCommand(TShell shell, const std::string& path) {
  return shell == TShell::Windows ? "icacls " + ShellWord(shell, path) + " /grant \"*S-1-5-32-545:R\""
                                  : "chmod a+r " + path;
}

std::string RemakeCommand(TShell shell, const std::string& path, const std::string& posixCommand) {
  if (shell == TShell::Posix)
    return posixCommand;
  const std::string photos = PhotoFolderFor(path);
  return "mkdir " + photos + "\nmove " + ShellWord(shell, path) + " " + photos + "\nzrnovka-prepare --update " +
         FixesFolder + " .";
}
