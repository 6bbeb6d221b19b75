#pragma once
// Publishing a teacher's set as a web page: the web version's folder of static files
// (scripts/build-web.sh builds it) copied with the teacher's set in place of the sample set,
// ready to copy to the school's web space. The set is there as obr, as on the desktop, and
// again in one file, WebSetBundle, which a page fetches in one go (packaging/web/start.js
// reads the two). Blocks until done: call it off the window's thread.

#include "tools/teacher/library/SetPublishing.h"

#include <filesystem>
#include <optional>
#include <vector>

// The set's files one after another, and their list in that order, a path and its size a
// line ("obr/3/7.jpg 48213").
constexpr const char* const WebSetBundle = "obr.dat";
constexpr const char* const WebSetList = "obr.txt";

// In order: the web version installed beside this program (<prefix>/share/zrnovka/web next
// to <prefix>/bin, or web in the program's own folder as Windows has it), the one installed
// under the prefix it was built for, the source tree's build of it (build-web/zrnovka-web).
std::vector<std::filesystem::path> DefaultWebPrograms();

// The first folder that holds the pages (index.html) and the program (seedquiz-web.wasm).
std::optional<std::filesystem::path> FindWebProgram(const std::vector<std::filesystem::path>& candidates);

// The program's files (all of webProgram but its set) and the set's files (as
// PublishSetToFolder copies them, the checker's verdict on the copy included) into target,
// then the bundle and the list of the set's files there. Whatever else target holds stays.
TPublishResult PublishSetAsWebPage(const std::filesystem::path& set, const std::filesystem::path& webProgram,
                                   const std::filesystem::path& target);
