#pragma once
// Which seed a folder of photos is for, by its name: the seed's Czech name as the catalogue
// spells it, the same name typed without care for case, diacritics and blanks, or its index.

#include <string>

enum class TNameMatch {
  Exact,     // the catalogue's spelling
  Forgiving, // equal once case, diacritics and blanks are set aside
  Index,     // the seed's number, 0-38
  Unknown,
  Ambiguous, // forgiving matching fits more than one seed
};

struct TSeedFolderName {
  TNameMatch Match = TNameMatch::Unknown;
  int Seed = -1; // the seed for Exact, Forgiving and Index
};

TSeedFolderName SeedOfFolderName(const std::string& folderName);
