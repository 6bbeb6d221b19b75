#pragma once
// zrnovka-check [--all] [folder]: the whole program short of main, so tests can run it.

#include "tools/teacher/library/FolderCheck.h"

#include <iosfwd>
#include <string>
#include <vector>

// arguments: without the program's name. Returns one of FolderCheck's exit statuses.
int RunPictureCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
