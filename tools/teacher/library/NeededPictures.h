#pragma once
// The files a game can ask for: every seed in every slot, each distinct path once.

#include <string>
#include <vector>

struct TNeededPicture {
  std::string Path;       // relative, as the programs open it ("obr/0/7.jpg")
  std::vector<int> Slots; // the slots it is shown in; two for the first placeholder
  std::vector<int> Seeds; // the seeds that show it; more than one for a placeholder

  bool IsPlaceholder() const { return Seeds.size() > 1; }
};

// Folder by folder, seeds in catalogue order within each; the placeholders last.
std::vector<TNeededPicture> PicturesAGameNeeds();
