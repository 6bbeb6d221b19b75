#pragma once
// Which seed a folder of photos is for, by its name: the seed's Czech name as the catalogue
// spells it, the same name typed without care for case, diacritics and blanks, words that
// only one seed's name holds ("psenice"), or its index.

#include <string>
#include <vector>

enum class TNameMatch {
  Exact,     // the catalogue's spelling, in either Unicode form
  Forgiving, // equal once case, diacritics and blanks are set aside
  Words,     // each of its words is a word of the one seed's name, so set aside
  Index,     // the seed's number, 0-38
  Unknown,
  Ambiguous, // the words fit more than one seed
};

struct TSeedFolderName {
  TNameMatch Match = TNameMatch::Unknown;
  int Seed = -1;                 // the seed for Exact, Forgiving, Words and Index
  std::vector<int> Candidates{}; // for Ambiguous: the seeds it fits
  int Nearest = -1;              // for Unknown: the seed whose name is the closest
};

TSeedFolderName SeedOfFolderName(const std::string& folderName);
