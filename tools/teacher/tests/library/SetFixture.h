#pragma once
// A teacher's set to change in a scratch folder: a copy of the committed sample set, and a
// folder for the photos dropped on it.

#include "tests/support/ScratchFolder.h"

#include <filesystem>

// The sample set's obr folder in the source tree.
std::filesystem::path SourceSampleSet();

class TSetFixture {
public:
  TSetFixture();

  const std::filesystem::path& Set() const { return SetFolder; }      // holds obr
  const std::filesystem::path& Photos() const { return PhotoFolder; } // the teacher's photos

private:
  TScratchFolder Scratch;
  std::filesystem::path SetFolder;
  std::filesystem::path PhotoFolder;
};
