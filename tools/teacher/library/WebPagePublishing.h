#pragma once
// Publishing a teacher's set as a web page: the web version's folder of static files
// (scripts/build-web.sh builds it) copied with the teacher's set in place of the sample set,
// ready to copy to the school's web space. The pages load the set as files: obr as on the
// desktop, and WebSetList naming them (packaging/web/start.js reads it). Blocks until done:
// call it off the window's thread.

#include "tools/teacher/library/SetPublishing.h"

#include <filesystem>
#include <optional>
#include <vector>

// The list of the set's files beside the pages, one path a line ("obr/3/7.jpg").
constexpr const char* const WebSetList = "obr.txt";

// In order: the web version installed beside this program (<prefix>/share/zrnovka/web next
// to <prefix>/bin, or web in the program's own folder as Windows has it), the one installed
// under the prefix it was built for, the source tree's build of it (build-web/zrnovka-web).
std::vector<std::filesystem::path> DefaultWebPrograms();

// The first folder that holds the pages (index.html) and the program (seedquiz-web.wasm).
std::optional<std::filesystem::path> FindWebProgram(const std::vector<std::filesystem::path>& candidates);

// The program's files (all of webProgram but its set) and the set's files (as
// PublishSetToFolder copies them, the checker's verdict on the copy included) into target,
// then the list of the set's files there. Whatever else target holds stays.
TPublishResult PublishSetAsWebPage(const std::filesystem::path& set, const std::filesystem::path& webProgram,
                                   const std::filesystem::path& target);
