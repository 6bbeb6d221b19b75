#pragma once
// Which picture set the launchers play: the first of the account's own set, the school's
// share, the PC's set and the sample set whose folder holds obr. The game itself never
// chooses; it reads obr below the folder it is started in. A share may hang (its server gone
// away), so the share is given a bounded time to answer, and passed over when it does not.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

enum class TSetPlace { Own, Share, Pc, Sample };

struct TSetCandidate {
  TSetPlace Place;
  std::filesystem::path Folder; // the one holding obr
  std::string NamedBy{};        // where a share was named ("SetFolder v /etc/zrnovka.conf")
};

struct TSetChoice {
  std::filesystem::path Folder;
  std::string Reason; // Czech, one line, for an administrator (zrnovka-start --which)
};

// A working share on the school's network answers well within a second, even the first time;
// a server that is gone makes the system retry for tens of seconds.
constexpr std::chrono::milliseconds ShareAnswerLimit{1000};

// Whether folder/obr is a folder (a link to one counts).
bool HoldsObrFolder(const std::filesystem::path& folder);

// candidates in order, the sample set last: it is taken without asking, as nothing else is left.
TSetChoice ChooseSet(const std::vector<TSetCandidate>& candidates,
                     const std::function<bool(const std::filesystem::path&)>& holdsObr = HoldsObrFolder,
                     std::chrono::milliseconds limit = ShareAnswerLimit);
