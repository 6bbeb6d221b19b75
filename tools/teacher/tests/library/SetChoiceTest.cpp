// Which set the launchers play, with the folders' answers made up: the order of the places,
// the reasons an administrator reads, and a share that never answers.

#include "tools/teacher/library/SetChoice.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>

namespace fs = std::filesystem;

namespace {

const std::vector<TSetCandidate> Places{
    {TSetPlace::Own, "own"},       {TSetPlace::Share, "share", "SetFolder v test.conf"},
    {TSetPlace::Pc, "pc1"},        {TSetPlace::Pc, "pc2"},
    {TSetPlace::Sample, "sample"},
};

struct TChoiceCase {
  std::set<std::string> WithObr;
  std::string Played;
  std::string ReasonHas;
};

// clang-format off
const TChoiceCase ChoiceCases[] = {
  {{"own", "share", "pc1", "pc2"}, "own",    "Vlastní sada tohoto účtu."},
  {{"share", "pc1"},               "share",  "Sada školy ve sdílené složce (SetFolder v test.conf)."},
  {{"pc2"},                        "pc2",    "Sada pro všechny účty tohoto počítače. Sdílená složka „share“ (SetFolder v test.conf) nemá složku obr."},
  {{"pc1", "pc2"},                 "pc1",    "Sada pro všechny účty"},
  {{},                             "sample", "Ukázková sada"},
};
// clang-format on

TEST(SetChoiceTest, PlaysTheFirstPlaceWithObrAndSaysWhy) {
  for (const TChoiceCase& test : ChoiceCases) {
    // The share's answer comes from a thread of its own, which a busy machine may start late.
    const std::set<std::string> withObr = test.WithObr;
    const TSetChoice choice = ChooseSet(
        Places, [withObr](const fs::path& folder) { return withObr.contains(folder.string()); },
        std::chrono::minutes(1));
    EXPECT_EQ(choice.Folder, test.Played) << test.ReasonHas;
    EXPECT_NE(choice.Reason.find(test.ReasonHas), std::string::npos) << choice.Reason;
  }
}

// The share blocks as a share of a server that has gone away does, until the test ends;
// everything the blocked look uses is shared with it, as it outlives the choice.
TEST(SetChoiceTest, AShareThatDoesNotAnswerIsPassedOver) {
  struct TGate {
    std::mutex Lock;
    std::condition_variable Opened;
    bool Open = false;
  };
  auto gate = std::make_shared<TGate>();
  const auto probe = [gate](const fs::path& folder) {
    if (folder == "share") {
      std::unique_lock lock(gate->Lock);
      gate->Opened.wait(lock, [&] { return gate->Open; });
    }
    return folder == "share" || folder == "pc2";
  };
  const TSetChoice choice = ChooseSet(Places, probe, std::chrono::milliseconds(200));
  {
    const std::lock_guard lock(gate->Lock);
    gate->Open = true;
  }
  gate->Opened.notify_all();
  EXPECT_EQ(choice.Folder, "pc2");
  EXPECT_NE(choice.Reason.find("Sdílená složka „share“ (SetFolder v test.conf) neodpověděla do 200 ms."),
            std::string::npos)
      << choice.Reason;
}

TEST(SetChoiceTest, OnlyAnObrFolderMakesASet) {
  const TScratchFolder scratch;
  fs::create_directories(scratch.Path() / "with" / "obr");
  scratch.Write("file/obr", {1});
  fs::create_directories(scratch.Path() / "empty");
  EXPECT_TRUE(HoldsObrFolder(scratch.Path() / "with"));
  EXPECT_FALSE(HoldsObrFolder(scratch.Path() / "file"));
  EXPECT_FALSE(HoldsObrFolder(scratch.Path() / "empty"));
  EXPECT_FALSE(HoldsObrFolder(scratch.Path() / "missing"));
}

} // namespace
