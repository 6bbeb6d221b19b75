/*
 * Carries out a picture plan in three passes: decide which targets the output may take, list them
 * in the manifest, then produce and write the pictures one by one. One TSetWriter does all the
 * writing, manifest included, so its list of written files is what the run reports and what a
 * shortened manifest is built from. Trouble with a single photo becomes a problem and the run goes
 * on; a folder that cannot be made, a failed first manifest or a write error that stops the step
 * ends it through StopText.
 */
#include "tools/teacher/library/PictureWriting.h"

#include "core/Utf8Path.h"
#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/library/PhotoFile.h"
#include "tools/teacher/library/SetWriter.h"
#include "tools/teacher/library/WriteFailureText.h"

#include <optional>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<std::uint8_t>> FileBytes(const fs::path& path) {
  const TEntry entry = LookAt(path);
  if (entry.Kind != TEntryKind::Regular)
    return std::nullopt;
  // Asking for one byte more than the size just seen leaves room to notice a file that has grown
  // since; anything but a whole read counts as no bytes.
  TFileStart read = ReadFileStart(path, static_cast<std::size_t>(entry.Size) + 1);
  if (read.Error || !read.WholeFile)
    return std::nullopt;
  return std::move(read.Bytes);
}

// A file already in the output that the tool may replace: one it made, or the sample set's
// own picture (a copy of the sample set the teacher started from). Anything else is the
// teacher's.
bool MayReplace(const fs::path& output, const std::string& target, const std::set<std::string>& made,
                const std::optional<fs::path>& sampleSet) {
  if (made.count(target))
    return true;
  if (!sampleSet)
    return false;
  // SampleSet is already the obr folder, so that prefix comes off first: "obr/3/7.jpg" is looked
  // up there as "3/7.jpg".
  const fs::path inSample = *sampleSet / fs::path(target).lexically_relative("obr");
  const std::optional<std::vector<std::uint8_t>> sample = FileBytes(inSample);
  // Both sides are optionals. An output file that cannot be read gives an empty one, which never
  // equals a sample holding bytes, so that file is kept.
  return sample && FileBytes(output / target) == sample;
}

// The picture's file: the sample set's as it is, or the photo made into it; or why not.
TPreparedPhoto PictureBytes(const TPlannedPicture& picture) {
  if (!picture.CopiedAsIs)
    return PreparePhoto(picture.Source, picture.Slot);
  std::optional<std::vector<std::uint8_t>> bytes = FileBytes(picture.Source);
  if (!bytes)
    return {{}, "soubor nelze přečíst"};
  return {std::move(*bytes), {}};
}

} // namespace

TWriteRun WritePictures(const fs::path& output, const TPicturePlan& plan, std::vector<TProblem>& problems,
                        const TRunControl& control, TUndoJournal* journal) {
  TWriteRun run;
  const std::set<std::string> madeBefore = ReadManifest(output);
  // Grows by this run's targets, while madeBefore stays as it was, to fall back on if the run ends
  // early.
  std::set<std::string> made = madeBefore;
  // Points into plan, which has to stay unchanged until the writing loop is done.
  std::vector<const TPlannedPicture*> allowed;
  std::error_code unknown;
  // With fillsOnly an occupied target is passed over silently, even if the tool made that file
  // itself. Without it, an occupied target must pass MayReplace or is reported as the teacher's.
  const auto consider = [&](const TPlannedPicture& picture, bool fillsOnly) {
    if (!fs::exists(output / picture.Target, unknown))
      allowed.push_back(&picture);
    else if (fillsOnly)
      return;
    else if (MayReplace(output, picture.Target, made, plan.SampleSet))
      allowed.push_back(&picture);
    else
      problems.push_back({TProblemKind::TeachersFileKept, picture.Target});
  };
  for (const TSeedPlan& seed : plan.Seeds)
    for (const TPlannedPicture& picture : seed.Pictures)
      consider(picture, false);
  for (const TPlannedPicture& picture : plan.FromSampleSet)
    consider(picture, true);
  for (const TPlannedPicture& placeholder : plan.Placeholders)
    consider(placeholder, false);

  // Comes before the manifest, so a folder that cannot be made ends the run with no picture listed
  // and ManifestWritten still false.
  for (int slot = 0; slot < 4; ++slot) {
    std::error_code error;
    fs::create_directories(output / "obr" / std::to_string(slot), error);
    if (error) {
      run.StopText = WriteFailureText({KindOfWriteError(error), error}, Utf8FromPath(output / "obr"));
      return run;
    }
  }
  TSetWriter writer(output, "zápis sady");
  // Listed before they are written: a run that is killed half-way still owns what it made.
  for (const TPlannedPicture* picture : allowed)
    made.insert(picture->Target);
  const std::string list = ManifestText(made);
  if (!writer.Write(ManifestName, std::span(reinterpret_cast<const std::uint8_t*>(list.data()), list.size()))
           .Succeeded()) {
    run.StopText = writer.Failure();
    return run;
  }
  run.ManifestWritten = true;

  const int total = static_cast<int>(allowed.size());
  int done = 0;
  for (const TPlannedPicture* picture : allowed) {
    if (control.CancelAsked()) {
      run.Cancelled = true;
      break;
    }
    const TPreparedPhoto prepared = PictureBytes(*picture);
    if (!prepared.Error.empty()) {
      problems.push_back({TProblemKind::NotConverted, picture->SourceShown, prepared.Error});
    } else if (const TWriteOutcome outcome = writer.Write(picture->Target, prepared.Jpeg); !outcome.Succeeded()) {
      // Some write errors concern one picture only and the loop goes on; those StopsTheStep picks
      // out would end the run anyway, so it breaks off here.
      if (StopsTheStep(outcome)) {
        run.StopText = writer.Failure();
        break;
      }
      problems.push_back({TProblemKind::NotWritten, picture->SourceShown, writer.Failure()});
    } else {
      ++run.Written;
    }
    // Pictures that failed count as well, so done reaches total in a run that goes through.
    if (control.Progress)
      control.Progress({++done, total, picture->Target});
  }
  // Takes back the promise made in the first manifest. If the old list had A and B, the run
  // planned B and C and was cancelled after B, the list becomes A and B again, without C.
  if (run.Cancelled || !run.StopText.empty()) {
    // Only what was written is the tool's; the list may stay longer when the disk is full.
    std::set<std::string> owned = madeBefore;
    owned.insert(writer.Written().begin(), writer.Written().end());
    // The manifest went through the same writer and so is among its written files, but it does not
    // list itself.
    owned.erase(ManifestName);
    const std::string shorter = ManifestText(owned);
    writer.Write(ManifestName, std::span(reinterpret_cast<const std::uint8_t*>(shorter.data()), shorter.size()));
  }
  run.WrittenFiles = writer.Written();
  writer.Finish(journal);
  return run;
}
