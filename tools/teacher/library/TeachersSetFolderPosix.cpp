// Linux and other systems that keep to the XDG base directories, as the menu entries'
// launcher zrnovka-start does: $XDG_DATA_HOME/zrnovka, else ~/.local/share/zrnovka.

#include "tools/teacher/library/TeachersSetFolder.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home)
    return home;
  const passwd* account = ::getpwuid(::getuid());
  return account && account->pw_dir ? account->pw_dir : "/";
}

} // namespace

std::filesystem::path TeachersSetFolder() {
  // A relative or empty value is to be ignored, the rules say.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const std::filesystem::path base =
      dataHome && dataHome[0] == '/' ? std::filesystem::path(dataHome) : HomeFolder() / ".local" / "share";
  return base / "zrnovka";
}
