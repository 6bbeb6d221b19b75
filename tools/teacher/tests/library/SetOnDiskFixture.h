#pragma once
// What the tests of a set under a failing disk or a killed writer share: an old set and the
// photos of a new one, and the checks that each picture is old or new and whole.

#include "tests/support/ScratchFolder.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// zrnovka-prepare run in the test, with the source tree's sample set.
TToolRun Prepare(const std::vector<std::string>& arguments);

// The temporary files of atomic writes below folder.
std::vector<std::string> TemporariesBelow(const std::filesystem::path& folder);

// Each file of after is as it was (old) or as the complete new set has it (fresh), and none of
// old is gone; counts the files that changed and those kept.
void ExpectEachFileOldOrNew(const std::map<std::string, std::string>& after,
                            const std::map<std::string, std::string>& old,
                            const std::map<std::string, std::string>& fresh, int& changed, int& kept);

// The fixture's photos for an old set and a new one, and the new set on a roomy disk.
class TOldAndNewPhotos : public ::testing::Test {
protected:
  void SetUp() override;

  TScratchFolder Scratch;
  std::filesystem::path OldPhotos = Scratch.Path() / "stare";
  std::filesystem::path NewPhotos = Scratch.Path() / "nove";
  std::filesystem::path Fresh = Scratch.Path() / "nova-sada";
};
