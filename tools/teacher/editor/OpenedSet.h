#pragma once
// Which set the window opens, and whether it may change it: the folder given, else the set
// the menu entries play (the teacher's own, the school's share, the PC's set or the sample
// set); the sample set is only ever read.

#include <filesystem>
#include <optional>

struct TOpenedSet {
  std::filesystem::path Folder; // holds obr
  bool IsSampleSet = false;     // shown read-only; the teacher makes their own set from it
};

// given: the folder named on the command line, if any. Nothing when there is no set at all.
std::optional<TOpenedSet> SetToOpen(const std::optional<std::filesystem::path>& given);

// The sample set's folder (the one holding its obr), if it is installed or in the source tree.
std::optional<std::filesystem::path> SampleSetFolder();

// Whether folder is the sample set's.
bool IsSampleSetFolder(const std::filesystem::path& folder);
