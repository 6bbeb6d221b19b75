/*
 * Turns what a teacher picks into changes of a set's files, with Czech texts for the result.
 * Placing one photo and applying a distribution both check and convert a photo first, write the
 * JPEG through a TSetWriter and end in Finished, which updates the manifest and hands the change
 * to the journal. ProposeDistribution only computes a choice, which the caller may alter before
 * passing it to ApplyDistribution. A class folder also goes in two steps, plan and apply, but
 * there the writing and the journal are left to WritePictures.
 */
#include "tools/teacher/library/SetOperations.h"

#include "core/SeedCatalogue.h"
#include "core/Utf8Path.h"
#include "tools/teacher/library/CzechWording.h"
#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/library/NeededPictures.h"
#include "tools/teacher/library/PhotoFile.h"
#include "tools/teacher/library/PhotoIntake.h"
#include "tools/teacher/library/PictureWriting.h"
#include "tools/teacher/library/PlanText.h"
#include "tools/teacher/library/SetWriter.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) { return "„" + Utf8FromPath(path.filename()) + "“"; }

// The index is not checked here, so seed must be from 0 to SeedCount - 1; ApplyDistribution tests
// that before its first call.
std::string SeedName(int seed) { return std::string(TSeedCatalogue::Name[static_cast<std::size_t>(seed)]); }

// The slot whose box the picture is made for; -1 for a file no game asks for.
int SlotOfTarget(const std::string& target) {
  // The game names them with the host's separator; either separator is taken.
  for (const TNeededPicture& picture : PicturesAGameNeeds())
    if (PathFromUtf8(picture.Path) == PathFromUtf8(target))
      return picture.Slots.front();
  // PlacePhoto takes the negative value as a refusal, before it could reach PreparePhoto as a
  // slot.
  return -1;
}

// The written files join the set's list of what the tools made, in the same change.
bool ListAsMade(TSetWriter& writer, const fs::path& setFolder) {
  std::set<std::string> made = ReadManifest(setFolder);
  const std::size_t before = made.size();
  made.insert(writer.Written().begin(), writer.Written().end());
  // Keeps the manifest from listing itself, even if the list just read did.
  made.erase(ManifestName);
  // Replacing pictures that are listed already leaves the size as it was; the manifest is then
  // neither rewritten nor added to the undo record.
  if (made.size() == before)
    return true;
  const std::string list = ManifestText(made);
  // Goes through the same writer as the pictures, so that PutBack or an undo brings the old
  // manifest back together with them.
  return writer.Write(ManifestName, std::span(reinterpret_cast<const std::uint8_t*>(list.data()), list.size()))
      .Succeeded();
}

TSetResult Failed(std::string message) { return {false, false, std::move(message), {}}; }

// The break goes before a line, not after it, so the first line gets none in front and the last
// none behind.
void AddLine(std::string& text, const std::string& line) {
  if (!text.empty())
    text += '\n';
  text += line;
}

// Ends a change: on success it goes to the journal; otherwise what it wrote is put back.
TSetResult Finished(TSetWriter& writer, const fs::path& setFolder, TUndoJournal* journal, bool cancelled) {
  // Has to come before Finish, which gives the record of former bytes away; after that PutBack
  // would have nothing to restore.
  if (!ListAsMade(writer, setFolder)) {
    const std::string failure = writer.Failure();
    writer.PutBack();
    return Failed(failure + " Sada zůstala, jak byla.");
  }
  // Written is read after ListAsMade, so the result also names the manifest when that was
  // rewritten. A cancelled run is not reported as done, yet its finished files stay and go to the
  // journal like those of a full run.
  TSetResult result{!cancelled, cancelled, cancelled ? "Zrušeno; co bylo hotové, zůstalo zapsané." : "",
                    writer.Written()};
  writer.Finish(journal);
  return result;
}

} // namespace

// The target, the photo and the conversion are all checked before a writer exists, so each of
// those refusals leaves the set untouched. The slot sets the box the photo is scaled for; when one
// file serves several slots, the first one listed decides.
TSetResult PlacePhoto(const fs::path& setFolder, const std::string& target, const fs::path& photo,
                      TUndoJournal* journal) {
  const int slot = SlotOfTarget(target);
  if (slot < 0)
    return Failed("„" + target + "“ není obrázek, který hra ukazuje.");
  if (std::string refusal = PhotoRefusal(photo); !refusal.empty())
    return Failed(std::move(refusal) + " Sada zůstala, jak byla.");
  const TPreparedPhoto prepared = PreparePhoto(photo, slot);
  if (!prepared.Error.empty())
    return Failed(Quoted(photo) + " nelze převést (" + prepared.Error + "). Sada zůstala, jak byla.");
  TSetWriter writer(setFolder, "vložení fotky " + Quoted(photo) + " do " + target);
  // No PutBack is needed here: this is the change's first file, and an atomic write that fails
  // leaves the old one standing.
  if (!writer.Write(target, prepared.Jpeg).Succeeded())
    return Failed(writer.Failure());
  return Finished(writer, setFolder, journal, false);
}

// seed must be a valid catalogue index, since SeedName and AssignSlots use it unchecked.
TDistribution ProposeDistribution(int seed, const std::vector<fs::path>& photosAndFolders) {
  TDistribution distribution;
  TGatheredPhotos gathered = GatherPhotos(photosAndFolders);
  // Taken over before the early return, so that refused files are reported even when no photo
  // remains.
  distribution.Refused = std::move(gathered.Refused);
  if (gathered.Photos.empty()) {
    distribution.Message = gathered.Message;
    return distribution;
  }
  // With both permissions on, the number of photos is never a problem. For a seed with four
  // pictures of its own, two unpinned photos fill slots 3 and 2, and six leave two in LeftOver.
  const TSlotAssignment assignment = AssignSlots(seed, gathered.Shapes, SeedName(seed), true, true);
  for (const TProblem& problem : assignment.Problems)
    AddLine(distribution.Message, ProblemText(problem));
  // AssignSlots answers with indexes into Shapes, used here on Photos, so both lists must be in
  // the same order. A slot at -1 stays an empty optional.
  for (int slot = 0; slot < 4; ++slot)
    if (const int photo = assignment.PhotoOfSlot[static_cast<std::size_t>(slot)]; photo >= 0)
      distribution.PhotoOfSlot[static_cast<std::size_t>(slot)] = gathered.Photos[static_cast<std::size_t>(photo)];
  for (const int photo : assignment.LeftOver)
    distribution.LeftOver.push_back(gathered.Photos[static_cast<std::size_t>(photo)]);
  return distribution;
}

// Works in two passes over the slots. The first writes nothing: it refuses a photo meant for a
// placeholder slot and counts the rest. The second converts and writes them one by one, so a
// choice that is wrong in itself is refused before any picture is replaced.
TSetResult ApplyDistribution(const fs::path& setFolder, int seed, const TPhotoOfSlot& photoOfSlot,
                             const TRunControl& control, TUndoJournal* journal) {
  // Must come first, because SeedHasOwnPicture and SeedName index the catalogue's tables directly.
  if (seed < 0 || seed >= TSeedCatalogue::SeedCount)
    return Failed("Semeno číslo " + std::to_string(seed) + " hra nezná.");
  int total = 0;
  for (int slot = 0; slot < 4; ++slot) {
    if (!photoOfSlot[static_cast<std::size_t>(slot)])
      continue;
    if (!SeedHasOwnPicture(seed, slot))
      return Failed(SeedName(seed) + " ukazuje na místě " + std::to_string(slot) +
                    " zástupný obrázek, ne vlastní; fotka tam nepatří. Sada zůstala, jak byla.");
    ++total;
  }
  if (total == 0)
    return Failed("Žádná fotka nemá místo; sada zůstala, jak byla.");
  TSetWriter writer(setFolder, "rozdělení fotek semene " + SeedName(seed));
  int done = 0;
  for (int slot = 0; slot < 4; ++slot) {
    const std::optional<fs::path>& photo = photoOfSlot[static_cast<std::size_t>(slot)];
    if (!photo)
      continue;
    // Asked only between photos, so a cancel never splits one. What is finished stays, unlike
    // after a failure.
    if (control.CancelAsked())
      return Finished(writer, setFolder, journal, true);
    const std::string target = SeedPictureTarget(seed, slot);
    std::string failure = PhotoRefusal(*photo);
    if (failure.empty()) {
      const TPreparedPhoto prepared = PreparePhoto(*photo, slot);
      if (!prepared.Error.empty())
        failure = Quoted(*photo) + " nelze převést (" + prepared.Error + ").";
      else if (!writer.Write(target, prepared.Jpeg).Succeeded())
        failure = writer.Failure();
    }
    // One bad photo takes back the slots written before it as well, so a failure never leaves half
    // a distribution.
    if (!failure.empty()) {
      writer.PutBack();
      return Failed(failure + " Sada zůstala, jak byla.");
    }
    // Progress is counted in photos, not slots: photos for slots 0 and 3 give 1 of 2, then 2 of 2.
    if (control.Progress)
      control.Progress({++done, total, target});
  }
  return Finished(writer, setFolder, journal, false);
}

TClassPlan PlanClassFolder(const fs::path& classFolder, const std::vector<fs::path>& sampleSets) {
  TClassPlan plan{PlanPictureSet(classFolder, sampleSets), {}};
  plan.Text = FormatPlan(plan.Plan) + FormatProblems(plan.Plan.Problems, "pusťte složku znovu");
  return plan;
}

TSetResult ApplyClassPlan(const fs::path& setFolder, const TPicturePlan& plan, const TRunControl& control,
                          TUndoJournal* journal) {
  std::vector<TProblem> problems;
  const TWriteRun run = WritePictures(setFolder, plan, problems, control, journal);
  // Problems with single pictures do not make the run fail, they only add lines to Message. It
  // counts as done when the manifest was written and the run neither stopped nor was cancelled.
  TSetResult result{run.ManifestWritten && run.StopText.empty() && !run.Cancelled, run.Cancelled, {}, run.WrittenFiles};
  // In Czech both the verb and the noun change with the number, hence the three forms of each.
  const std::string written = CountedNoun(run.Written, "Zapsán ", "Zapsány ", "Zapsáno ") +
                              Counted(run.Written, "obrázek", "obrázky", "obrázků") + ".";
  // A stop outranks a cancel in the wording, and the count joins it only when the manifest was
  // written. A run that went through gets no sentence of its own, so Message is then empty unless
  // there are problems.
  if (!run.StopText.empty())
    result.Message = run.StopText + (run.ManifestWritten ? " " + written : "");
  else if (run.Cancelled)
    result.Message = "Zrušeno. " + written + " Ostatní obrázky zůstaly, jak byly.";
  for (const TProblem& problem : problems)
    AddLine(result.Message, ProblemText(problem));
  return result;
}
