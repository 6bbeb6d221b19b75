#include "desktop/forms/ProgramName.h"
#include "layouts/Looks.h"
#include "windows/Program.h"

#include <string>
#include <string_view>

// The web's one program for every look: each look's page starts it under the name of that
// look's program (seedquiz-<look>), so it is the same program as on the desktop.
int main(int argc, char** argv) {
  const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr).toStdString();
  std::string_view look = program;
  if (look.starts_with("seedquiz-"))
    look.remove_prefix(std::string_view("seedquiz-").size());
  return RunProgram(argc, argv, LookNamed(look));
}
