/*
 * Works out which source file becomes which picture of the set, writing nothing and collecting
 * obstacles as problems. PlanPictureSet first sorts the teacher's folder into seed folders and
 * placeholders, then plans each seed, looks for the sample set, fills gaps from it if asked, and
 * plans the placeholders. That order is needed: PlanFromSampleSet reads plan.Seeds to see what is
 * already given, and it and PlanPlaceholders both read plan.SampleSet. A problem does not end the
 * planning, so one run can report many.
 */
#include "tools/teacher/library/PicturePlan.h"

#include "core/SeedCatalogue.h"
#include "core/Utf8Path.h"
#include "tools/teacher/library/PhotoFile.h"
#include "tools/teacher/library/PhotoIntake.h"
#include "tools/teacher/library/SampleSet.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// AssignSlots needs only the Shape; the path and the turn are kept beside it until a slot is
// chosen.
struct TFoundPhoto {
  TShapedPhoto Shape;
  fs::path Path;
  bool Turned = false;
};

// Adds the readable photos of folder (shown as shownPrefix + name) to photos, unreadable files
// to skipped, and what stops the seed to problems.
void CollectPhotos(const fs::path& folder, const std::string& shownPrefix, int pinnedSlot,
                   std::vector<TFoundPhoto>& photos, std::vector<TProblem>& skipped, std::vector<TProblem>& problems) {
  for (const fs::directory_entry& entry : FolderEntries(folder)) {
    const std::string shown = shownPrefix + Utf8FromPath(entry.path().filename());
    std::error_code unknown;
    if (entry.is_directory(unknown)) {
      // Slot folders are entered one level deep. A photo in "1" is shown as "name/1/a.jpg" and
      // pinned to slot 1, but a folder "name/1/2" is a problem, because pinnedSlot is then already
      // set.
      if (const int slot = SlotFolderNumber(Utf8FromPath(entry.path().filename())); pinnedSlot < 0 && slot >= 0)
        CollectPhotos(entry.path(), shown + "/", slot, photos, skipped, problems);
      else
        problems.push_back({TProblemKind::UnknownSubfolder, shown});
      continue;
    }
    // Pipes and devices need no test here: ReadPhotoHeader refuses them itself, and they end up in
    // skipped with its message.
    const TPhotoHeader header = ReadPhotoHeader(entry.path());
    if (!header.Readable)
      skipped.push_back({TProblemKind::Unreadable, shown, header.Error});
    else
      photos.push_back({{shown, header.Upright, pinnedSlot}, entry.path(), header.Turned});
  }
}

// Keeps two lists apart: what is in found leaves the seed without pictures, what is in skipped is
// only reported. The plan comes back either way, with the seed, name and match filled in, so a
// stopped seed still shows up in plan.Seeds.
TSeedPlan PlanSeed(int seed, const fs::directory_entry& folder, TNameMatch match, bool fewerAllowed,
                   std::vector<TProblem>& problems) {
  const std::string name = Utf8FromPath(folder.path().filename());
  std::vector<TFoundPhoto> photos;
  std::vector<TProblem> found;
  // An unreadable file costs only itself: the seed goes on with the photos that can be read.
  std::vector<TProblem> skipped;
  CollectPhotos(folder.path(), name + "/", -1, photos, skipped, found);
  problems.insert(problems.end(), skipped.begin(), skipped.end());
  std::vector<TShapedPhoto> shapes;
  // Shapes must stay in the order of photos, because AssignSlots answers with indexes that are
  // then used on photos.
  for (const TFoundPhoto& photo : photos)
    shapes.push_back(photo.Shape);
  const TSlotAssignment assignment = AssignSlots(seed, shapes, name, fewerAllowed);
  found.insert(found.end(), assignment.Problems.begin(), assignment.Problems.end());

  TSeedPlan plan{seed, name, match, {}};
  // All or nothing: one unknown subfolder leaves the seed with no planned pictures even if four
  // photos were assigned. When filling from the sample set, its slots then count as not given and
  // may take the sample's pictures.
  if (found.empty()) {
    for (int slot = 0; slot < 4; ++slot) {
      // With PhotoOfSlot at 2, 0, -1, 1, slot 0 takes the third photo, slot 1 the first, slot 3
      // the second, and slot 2 is left out.
      const int photo = assignment.PhotoOfSlot[static_cast<std::size_t>(slot)];
      if (photo < 0)
        continue;
      const TFoundPhoto& chosen = photos[static_cast<std::size_t>(photo)];
      plan.Pictures.push_back({SeedPictureTarget(seed, slot), slot, chosen.Path, chosen.Shape.Name,
                               chosen.Shape.Upright, chosen.Turned, assignment.Choice[static_cast<std::size_t>(slot)]});
    }
  }
  // Added only now because found had to hold this seed's problems alone for the test above;
  // problems is shared by all seeds.
  problems.insert(problems.end(), found.begin(), found.end());
  return plan;
}

// The placeholder the teacher gives as "neni.*" or "neni2.*" beside the seed folders.
std::optional<std::string> PlaceholderNamed(const fs::path& file) {
  // The extension plays no part and capitals do not matter: "Neni.PNG" has the stem "neni". The
  // lambda takes unsigned char because tolower is undefined for the negative values a plain char
  // may have.
  std::string stem = Utf8FromPath(file.stem());
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
  if (stem == "neni")
    return Placeholder;
  if (stem == "neni2")
    return Placeholder2;
  return std::nullopt;
}

// Every picture of its own a seed shows that no photo of the teacher's is planned for.
void PlanFromSampleSet(TPicturePlan& plan) {
  // Gathered once, before the loops, since the pictures added below go to FromSampleSet and cannot
  // change what the teacher has given. The caller must have found a sample set, as it is
  // dereferenced below.
  std::vector<TPlannedPicture> planned;
  for (const TSeedPlan& seed : plan.Seeds)
    planned.insert(planned.end(), seed.Pictures.begin(), seed.Pictures.end());
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed) {
    for (int slot = 0; slot < 4; ++slot) {
      const std::string target = SeedPictureTarget(seed, slot);
      // The target path serves as the picture's identity, so both sides must build it with
      // SeedPictureTarget.
      const bool given = std::any_of(planned.begin(), planned.end(),
                                     [&](const TPlannedPicture& picture) { return picture.Target == target; });
      if (!SeedHasOwnPicture(seed, slot) || given)
        continue;
      // Laid out as the set is, slot before seed: seed 7 in slot 3 comes from "3/7.jpg" in the
      // sample folder.
      const fs::path source = *plan.SampleSet / std::to_string(slot) / (std::to_string(seed) + ".jpg");
      // A folder of placeholders alone (an older --sample-set) fills nothing; the check at
      // the end names what is missing.
      std::error_code unknown;
      if (!fs::is_regular_file(source, unknown))
        continue;
      // The upright size stays empty because the file's header is not read here. The last field,
      // true, marks a picture taken from the sample set, as it does for placeholders.
      plan.FromSampleSet.push_back({target, slot, source, Utf8FromPath(source), {}, false, TSlotChoice::None, true});
    }
  }
}

void PlanPlaceholders(const std::map<std::string, fs::path>& teachers, TPicturePlan& plan) {
  const std::optional<fs::path>& sample = plan.SampleSet;
  for (const char* name : {Placeholder, Placeholder2}) {
    // The name is made a string because comparing two char pointers would compare addresses, not
    // text. The slot tells what size to make the picture; the target lies directly in obr, not in
    // a slot's folder.
    const int slot = std::string(name) == Placeholder ? 0 : 2;
    const std::string target = std::string("obr/") + name;
    const auto given = teachers.find(name);
    if (given != teachers.end()) {
      const TPhotoHeader header = ReadPhotoHeader(given->second);
      if (header.Readable) {
        plan.Placeholders.push_back(
            {target, slot, given->second, Utf8FromPath(given->second.filename()), header.Upright, header.Turned});
        continue;
      }
      // No continue follows: an unreadable placeholder of the teacher's is reported, and the
      // sample set's is then planned in its place. Without a sample set the same name gets a
      // second problem, NoPlaceholder.
      plan.Problems.push_back({TProblemKind::Unreadable, Utf8FromPath(given->second.filename()), header.Error});
    }
    if (!sample) {
      plan.Problems.push_back({TProblemKind::NoPlaceholder, name});
      continue;
    }
    const fs::path source = *sample / name;
    const TPhotoHeader header = ReadPhotoHeader(source);
    plan.Placeholders.push_back(
        {target, slot, source, Utf8FromPath(source), header.Upright, header.Turned, TSlotChoice::None, true});
  }
}

} // namespace

// The slot is the folder and the seed the file, the reverse of the parameters: seed 7, slot 3
// gives "obr/3/7.jpg".
std::string SeedPictureTarget(int seed, int slot) {
  return "obr/" + std::to_string(slot) + "/" + std::to_string(seed) + ".jpg";
}

TPicturePlan PlanPictureSet(const fs::path& teachersFolder, const std::vector<fs::path>& sampleSets,
                            bool fillFromSampleSet) {
  TPicturePlan plan;
  // By seed, so the plan lists them in catalogue order.
  std::map<int, std::vector<std::pair<fs::directory_entry, TNameMatch>>> foldersOfSeed;
  std::map<std::string, fs::path> teachersPlaceholders;
  for (const fs::directory_entry& entry : FolderEntries(teachersFolder)) {
    const std::string name = Utf8FromPath(entry.path().filename());
    std::error_code unknown;
    if (!entry.is_directory(unknown)) {
      // The map keeps one file for each placeholder. Entries come in the order of their names, so
      // of "neni.jpg" and "neni.png" the latter stays.
      if (const std::optional<std::string> placeholder = PlaceholderNamed(entry.path()))
        teachersPlaceholders[*placeholder] = entry.path();
      else
        plan.Problems.push_back({TProblemKind::StrayFile, name});
      continue;
    }
    const TSeedFolderName seed = SeedOfFolderName(name);
    if (seed.Match == TNameMatch::Ambiguous) {
      std::string names;
      for (const int candidate : seed.Candidates)
        names += (names.empty() ? "" : ", ") + std::string(TSeedCatalogue::Name[static_cast<std::size_t>(candidate)]);
      plan.Problems.push_back({TProblemKind::AmbiguousFolderName, name, names});
      continue;
    }
    // With ambiguous and unknown names turned away, what goes into foldersOfSeed below has matched
    // a seed.
    if (seed.Match == TNameMatch::Unknown) {
      const std::string nearest =
          seed.Nearest < 0 ? "" : std::string(TSeedCatalogue::Name[static_cast<std::size_t>(seed.Nearest)]);
      plan.Problems.push_back({TProblemKind::UnknownFolderName, name, nearest});
      continue;
    }
    foldersOfSeed[seed.Seed].push_back({entry, seed.Match});
  }
  for (const auto& [seed, folders] : foldersOfSeed) {
    // Three folders A, B and C for one seed give two problems, B against A and C against A. The
    // seed gets no entry in plan.Seeds, so a run that fills from the sample set may take its
    // pictures from there. For a single folder fillFromSampleSet is passed on as fewerAllowed,
    // since gaps can be filled later.
    if (folders.size() == 1) {
      plan.Seeds.push_back(
          PlanSeed(seed, folders.front().first, folders.front().second, fillFromSampleSet, plan.Problems));
      continue;
    }
    // Which of them is meant would be a guess: neither is taken.
    for (std::size_t i = 1; i < folders.size(); ++i)
      plan.Problems.push_back({TProblemKind::SeedTwice, Utf8FromPath(folders[i].first.path().filename()),
                               Utf8FromPath(folders.front().first.path().filename())});
  }
  // Looked for even when no gaps are to be filled, because PlanPlaceholders falls back on it.
  plan.SampleSet = FindSampleSet(sampleSets);
  if (fillFromSampleSet && plan.SampleSet)
    PlanFromSampleSet(plan);
  else if (fillFromSampleSet)
    plan.Problems.push_back({TProblemKind::NoSampleSet, "obr"});
  PlanPlaceholders(teachersPlaceholders, plan);
  return plan;
}
