// The window's changes to a set through the library: a photo into one slot, several over a
// seed's slots, a class folder's plan with progress and cancel; each kept for undo.

#include "tools/teacher/library/SetOperations.h"
#include "core/Utf8Path.h"
#include "tests/support/FolderSnapshot.h"
#include "tools/teacher/library/DisplayBoxes.h"
#include "tools/teacher/library/FileInspection.h"
#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/library/OutputSize.h"
#include "tools/teacher/library/PhotoFile.h"
#include "tools/teacher/tests/library/SetFixture.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <atomic>

namespace fs = std::filesystem;

namespace {

// Measures the pixels as they are stored. A file Qt can't read gives 0 by 0, which then fails the
// comparison.
TSize SizeOf(const fs::path& picture) {
  const QImage image(QString::fromStdString(Utf8FromPath(picture)));
  return {image.width(), image.height()};
}

// Slot has to agree with Target, as the test works out the expected size and bytes from Slot while
// PlacePhoto is given only Target: obr/3/7.jpg goes with 3, obr/neni2.jpg with 2.
struct TPlaceCase {
  const char* Name;
  const char* Target;
  int Slot;
  TSize Upright; // the photo's size as it stands
  int Orientation;
  bool Png;
};

// clang-format off
const TPlaceCase PlaceCases[] = {
    {"tall JPEG standing by its tag", "obr/3/7.jpg",   3, {600, 900},  6, false},
    {"wide PNG for slot 2",           "obr/2/0.jpg",   2, {1200, 500}, 1, true},
    {"small PNG, not enlarged",       "obr/0/0.jpg",   0, {90, 90},    1, true},
    {"a placeholder",                 "obr/neni2.jpg", 2, {800, 600},  3, false},
};
// clang-format on

TEST(PlacePhoto, GoesToItsSlotPreparedAsTheToolPreparesItAndUndoPutsTheOldBytesBack) {
  for (const TPlaceCase& placed : PlaceCases) {
    SCOPED_TRACE(placed.Name);
    const TSetFixture fixture;
    const fs::path photo = fixture.Photos() / (placed.Png ? "fotka.png" : "fotka.jpg");
    if (placed.Png)
      WritePng(photo, QuarteredPicture(placed.Upright.Width, placed.Upright.Height));
    else
      WriteBytes(photo, CameraJpeg(QuarteredPicture(placed.Upright.Width, placed.Upright.Height), placed.Orientation));
    // Both folders are recorded before the step: the set to check undo, the photos to check that
    // placing one leaves the teacher's files alone.
    const std::map<std::string, std::string> photosBefore = FilesBelow(fixture.Photos());
    const std::map<std::string, std::string> setBefore = FilesBelow(fixture.Set());

    TUndoJournal journal;
    const TSetResult result = PlacePhoto(fixture.Set(), placed.Target, photo, &journal);
    ASSERT_TRUE(result.Succeeded) << result.Message;
    // The order counts: the picture comes first, then the manifest that names it.
    EXPECT_EQ(result.Changed, (std::vector<std::string>{placed.Target, ManifestName}));

    const fs::path written = fixture.Set() / placed.Target;
    // Worked out from the photo's upright size, not from the way its JPEG stores the pixels, so
    // the orientation tag must have been followed.
    const TOutputSize expected = OutputSizeFor(placed.Slot, placed.Upright);
    EXPECT_EQ(SizeOf(written), (TSize{expected.Cut.Width, expected.Cut.Height}));
    // The same bytes the tool makes of it, and a picture the checker passes.
    EXPECT_EQ(ReadBytes(written), PreparePhoto(photo, placed.Slot).Jpeg);
    // Asks only that the picture loads and needs no turning. Other findings are let through, so
    // this is less strict than IsFine().
    const TFileInspection inspection = InspectPictureFile(fixture.Set(), placed.Target, LargestBoxOfSlot(placed.Slot));
    EXPECT_TRUE(inspection.CanBeLoaded());
    EXPECT_TRUE(std::find(inspection.Findings.begin(), inspection.Findings.end(), TFinding::Rotated) ==
                inspection.Findings.end());
    EXPECT_EQ(ReadManifest(fixture.Set()).count(placed.Target), 1U);
    EXPECT_EQ(FilesBelow(fixture.Photos()), photosBefore);

    // The picture and the manifest change together as one undo step: a single UndoLast restores
    // both and leaves the journal empty.
    ASSERT_TRUE(journal.CanUndo());
    const TSetResult undone = journal.UndoLast();
    ASSERT_TRUE(undone.Succeeded) << undone.Message;
    EXPECT_EQ(FilesBelow(fixture.Set()), setBefore);
    EXPECT_FALSE(journal.CanUndo());
  }
}

// The targets fail in different ways: a seed without a picture of its own in that slot, a slot
// folder outside 0 to 3, and a path that leads out of the set. Each must be refused with the same
// message.
TEST(PlacePhoto, IntoAFileNoGameAsksForIsRefused) {
  const TSetFixture fixture;
  const fs::path photo = fixture.Photos() / "a.jpg";
  WriteBytes(photo, CameraJpeg(QuarteredPicture(300, 200), 1));
  const std::map<std::string, std::string> before = FilesBelow(fixture.Set());
  // Seed 4 shows a placeholder in slot 0, so the game never opens obr/0/4.jpg.
  for (const char* target : {"obr/0/4.jpg", "obr/5/0.jpg", "../venku.jpg"}) {
    SCOPED_TRACE(target);
    const TSetResult result = PlacePhoto(fixture.Set(), target, photo);
    EXPECT_FALSE(result.Succeeded);
    EXPECT_NE(result.Message.find("není obrázek, který hra ukazuje"), std::string::npos) << result.Message;
  }
  EXPECT_EQ(FilesBelow(fixture.Set()), before);
}

// Seed 0 has a picture of its own in all four slots.
TEST(Distribution, MorePhotosThanSlotsAreProposedWithTheRestLeftOverAndTheTeachersChoiceIsApplied) {
  const TSetFixture fixture;
  const fs::path seedFolder = fixture.Photos() / "bob";
  WriteBytes(seedFolder / "a.jpg", CameraJpeg(QuarteredPicture(800, 600), 1));
  WriteBytes(seedFolder / "b.jpg", CameraJpeg(QuarteredPicture(1200, 300), 1)); // the widest
  WriteBytes(seedFolder / "c.jpg", CameraJpeg(QuarteredPicture(300, 900), 6));  // the tallest
  WriteBytes(seedFolder / "d.jpg", CameraJpeg(QuarteredPicture(700, 600), 1));
  WriteBytes(seedFolder / "e.jpg", CameraJpeg(QuarteredPicture(640, 600), 1));
  WriteBytes(seedFolder / "poznamky.pdf", {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n'});
  const std::map<std::string, std::string> before = FilesBelow(fixture.Set());

  // By width over height, b is 4 and goes to the wide slot 2, c is about 0.33 and goes to the tall
  // slot 3. The photos nearer to square, a and d, take slots 0 and 1, and e is left over.
  const TDistribution proposed = ProposeDistribution(0, {seedFolder});
  EXPECT_TRUE(proposed.Message.empty()) << proposed.Message;
  EXPECT_EQ(proposed.PhotoOfSlot[0], seedFolder / "a.jpg");
  EXPECT_EQ(proposed.PhotoOfSlot[1], seedFolder / "d.jpg");
  EXPECT_EQ(proposed.PhotoOfSlot[2], seedFolder / "b.jpg");
  EXPECT_EQ(proposed.PhotoOfSlot[3], seedFolder / "c.jpg");
  EXPECT_EQ(proposed.LeftOver, (std::vector<fs::path>{seedFolder / "e.jpg"}));
  // The PDF is listed as refused, yet the proposal stands: Message stays empty and the photos are
  // still shared out.
  ASSERT_EQ(proposed.Refused.size(), 1U);
  EXPECT_NE(proposed.Refused[0].find("dokument PDF"), std::string::npos) << proposed.Refused[0];
  EXPECT_EQ(FilesBelow(fixture.Set()), before); // proposing writes nothing

  // The teacher puts the left-over photo in slot 1 instead and leaves slot 0 as it is.
  TPhotoOfSlot chosen = proposed.PhotoOfSlot;
  // An empty entry means the slot keeps the picture it has, not that its picture is removed.
  chosen[0].reset();
  chosen[1] = seedFolder / "e.jpg";
  std::vector<std::string> reported;
  TUndoJournal journal;
  // Only the progress callback is given, without a cancel flag, so the step runs to its end.
  const TSetResult applied = ApplyDistribution(
      fixture.Set(), 0, chosen, {[&](const TPictureDone& done) { reported.push_back(done.Target); }}, &journal);
  ASSERT_TRUE(applied.Succeeded) << applied.Message;
  // Reported in slot order, and only for slots that were written: slot 0 has no entry.
  EXPECT_EQ(reported, (std::vector<std::string>{"obr/1/0.jpg", "obr/2/0.jpg", "obr/3/0.jpg"}));
  EXPECT_EQ(ReadBytes(fixture.Set() / "obr/0/0.jpg"), ReadBytes(SourceSampleSet() / "0/0.jpg"));
  // Starts at 1 because chosen[0] was emptied above and must not be dereferenced.
  for (int slot = 1; slot < 4; ++slot)
    EXPECT_EQ(ReadBytes(fixture.Set() / SeedPictureTarget(0, slot)), PreparePhoto(*chosen[slot], slot).Jpeg) << slot;

  // Three pictures were written in one step, so one UndoLast must bring all of them back.
  ASSERT_TRUE(journal.UndoLast().Succeeded);
  EXPECT_EQ(FilesBelow(fixture.Set()), before);
}

// A single photo of 300 by 900 must land in slot 3, not in slot 0, the first in number.
TEST(Distribution, FewerPhotosFillTheTallAndWideSlotsFirstAndAPlaceholderSlotIsRefused) {
  const TSetFixture fixture;
  WriteBytes(fixture.Photos() / "a.jpg", CameraJpeg(QuarteredPicture(300, 900), 1));
  const TDistribution proposed = ProposeDistribution(0, {fixture.Photos() / "a.jpg"});
  EXPECT_EQ(proposed.PhotoOfSlot[3], fixture.Photos() / "a.jpg");
  EXPECT_FALSE(proposed.PhotoOfSlot[0] || proposed.PhotoOfSlot[1] || proposed.PhotoOfSlot[2]);
  EXPECT_TRUE(proposed.LeftOver.empty());

  // Seed 4 shows placeholders in slots 0 and 1.
  const std::map<std::string, std::string> before = FilesBelow(fixture.Set());
  // Slot 3 of seed 4 could take the photo, slot 0 could not. The unchanged set below shows that
  // one bad slot refuses the whole choice, with nothing written for the good one.
  TPhotoOfSlot wrong;
  wrong[3] = fixture.Photos() / "a.jpg";
  wrong[0] = fixture.Photos() / "a.jpg";
  const TSetResult refused = ApplyDistribution(fixture.Set(), 4, wrong);
  EXPECT_FALSE(refused.Succeeded);
  EXPECT_NE(refused.Message.find("zástupný obrázek"), std::string::npos) << refused.Message;
  EXPECT_EQ(FilesBelow(fixture.Set()), before);
}

TEST(ClassPlan, IsTheDryRunsTextAndIsAppliedWithProgressUntilCancelKeepingWhatWasFinished) {
  const TSetFixture fixture;
  WriteFixturePhotos(fixture.Photos());
  const std::map<std::string, std::string> before = FilesBelow(fixture.Set());
  // Planning only reads: the text already names the targets while the set stays as it was.
  const TClassPlan plan = PlanClassFolder(fixture.Photos(), {SourceSampleSet()});
  EXPECT_NE(plan.Text.find("obr/3/0.jpg"), std::string::npos) << plan.Text;
  EXPECT_EQ(FilesBelow(fixture.Set()), before);

  // Raised from inside the progress callback and read by ApplyClassPlan as it works, through the
  // pointer passed beside the callback.
  std::atomic<bool> cancel{false};
  std::vector<TPictureDone> reported;
  TUndoJournal journal;
  const TSetResult cancelled = ApplyClassPlan(fixture.Set(), plan.Plan,
                                              {[&](const TPictureDone& done) {
                                                 // The flag goes up during the third report, and
                                                 // exactly three reports are expected, so the step
                                                 // must look at it before it finishes a fourth
                                                 // picture.
                                                 reported.push_back(done);
                                                 cancel = done.Done == 3;
                                               },
                                               &cancel},
                                              &journal);
  EXPECT_TRUE(cancelled.Cancelled);
  EXPECT_FALSE(cancelled.Succeeded);
  ASSERT_EQ(reported.size(), 3U);
  // With three pictures or fewer in the plan, the cancel would come too late to cut anything off.
  EXPECT_GT(reported[0].Total, 3);
  const std::map<std::string, std::string> after = FilesBelow(fixture.Set());
  // Each file not reported must keep its bytes. The manifest is left out, as it changes with the
  // pictures that were finished.
  for (const auto& [file, bytes] : before) {
    const bool finished =
        std::any_of(reported.begin(), reported.end(), [&](const TPictureDone& done) { return file == done.Target; });
    if (!finished && file != ManifestName) {
      EXPECT_EQ(after.at(file), bytes) << file << " was not yet reached";
    }
  }
  // A target the set lacked before is compared with an empty string, so it must now exist and hold
  // something; one it had must have new bytes.
  for (const TPictureDone& done : reported)
    EXPECT_NE(after.at(done.Target), before.count(done.Target) ? before.at(done.Target) : "") << done.Target;
  // The list names only what was written.
  const std::set<std::string> made = ReadManifest(fixture.Set());
  EXPECT_EQ(made.size(), 3U);

  // A cancelled step is still kept for undo, so the three finished pictures and the manifest can
  // be taken back.
  ASSERT_TRUE(journal.UndoLast().Succeeded);
  EXPECT_EQ(FilesBelow(fixture.Set()), before);

  // The same plan is applied again after the undo, this time with no cancel flag, so it has to
  // hold good for more than one run.
  const TSetResult whole = ApplyClassPlan(fixture.Set(), plan.Plan);
  EXPECT_TRUE(whole.Succeeded) << whole.Message;
  // The photo's folder name has Czech letters, so this also checks that such a path is read
  // properly from the plan to the written picture.
  EXPECT_EQ(ReadBytes(fixture.Set() / "obr/3/0.jpg"),
            PreparePhoto(fixture.Photos() / PathFromUtf8("Bob koňský/d_zrno.jpg"), 3).Jpeg);
}

} // namespace
