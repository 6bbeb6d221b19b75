#pragma once
// The picture sets the benches play on: the sample set, and sets of camera-sized
// photographs made here once and kept in the temporary folder for later runs.

#include <filesystem>
#include <string>
#include <vector>

struct TPictureSet {
  std::string Name;             // "sample", "12mp", "24mp", "48mp"
  std::filesystem::path Folder; // holds obr/, as a game expects
  std::string Description;      // what the pictures are
  // How many questions a timed round holds: one of the sample set takes a few milliseconds,
  // too little to be timed alone on a busy machine.
  int QuestionsPerRound = 1;

  // The file a game loads for slot 0-3 of seed 0-38.
  std::string PathOf(int seed, int slot) const;
};

// The names PictureSetNamed accepts, in order of picture size.
const std::vector<std::string>& PictureSetNames();

// Makes the set's photographs the first time any run asks for them; throws
// std::invalid_argument for an unknown name.
TPictureSet PictureSetNamed(const std::string& name);
