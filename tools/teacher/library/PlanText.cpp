/*
 * Turns a picture plan and its problems into Czech text for the teacher. FormatPlan goes through
 * all seed indices in step with the plan's seeds, and through slots 0 to 3 in step with each
 * seed's pictures, so both lists must be in ascending order. Seeds without an entry of their own
 * are collected on the way and printed afterwards as ranges, followed by the placeholders.
 * FormatProblems is separate and adds the heading and layout around the sentences of ProblemText.
 */
#include "tools/teacher/library/PlanText.h"

#include "core/SeedCatalogue.h"
#include "tools/teacher/library/CzechWording.h"
#include "tools/teacher/library/DisplayBoxes.h"
#include "tools/teacher/library/OutputSize.h"
#include "tools/teacher/library/SampleSet.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr std::size_t TargetColumn = 15; // "obr/2/38.jpg" and a blank or two

std::string SizeText(TSize size) { return std::to_string(size.Width) + " × " + std::to_string(size.Height); }

// An exact match gets the folder's name alone; the other kinds add how the name was understood, so
// that a wrong match can be noticed.
std::string FolderNote(const TSeedPlan& seed) {
  const std::string folder = "složka „" + seed.FolderName + "“";
  switch (seed.Match) {
  case TNameMatch::Forgiving: return folder + ", jméno rozpoznáno bez ohledu na velikost písmen, diakritiku a mezery";
  case TNameMatch::Words: return folder + ", jméno rozpoznáno podle slov, která má jen toto semeno";
  case TNameMatch::Index: return folder + ", podle čísla semene";
  default: return folder;
  }
}

// Each note begins with its own separator because PictureLine appends it to the photo's size
// inside the same brackets; a choice without a note adds nothing.
std::string ChoiceNote(TSlotChoice choice, int slot) {
  switch (choice) {
  case TSlotChoice::Pinned: return "; z podsložky " + std::to_string(slot);
  case TSlotChoice::Tallest: return "; nejvyšší";
  case TSlotChoice::Widest: return "; nejširší";
  default: return "";
  }
}

// A photo taken across in a box that stands up fills only a strip of it. Said rather than
// cut to the box's shape: a tall cut keeps less than half of such a photo and may cut the
// seed away, while the teacher knows where the seed is and can take it again upright.
std::string ShapeWarning(const TPlannedPicture& picture) {
  const TSlotBox box = LargestBoxOfSlot(picture.Slot);
  const bool tallBox = box.Mode == TDisplayMode::Fit && box.Size.Height > box.Size.Width;
  // Only a photo strictly wider than tall is warned about: 400 × 300 is, 300 × 300 is not. A box
  // that is not in Fit mode, or not taller than wide, never leads to a warning.
  if (!tallBox || picture.Upright.Width <= picture.Upright.Height)
    return "";
  const TSize shown = DrawnSize(picture.Upright, box);
  // Starts with a line break to stand on a line of its own, and leaves the closing one to
  // PictureLine.
  return "\n                 pozor: snímek na šířku v rámečku na výšku " + SizeText(box.Size) + " zabere jen " +
         SizeText(shown) + "; lépe vyfoťte semeno na výšku";
}

std::string PictureLine(const TPlannedPicture& picture) {
  std::string line = "  " + PaddedTo(picture.Target, TargetColumn) + "← " + picture.SourceShown;
  // A copied picture is not converted, so it has no new size, crop or shape warning to tell.
  if (picture.CopiedAsIs)
    return line + " (ze vzorové sady, beze změny)\n";
  const TOutputSize output = OutputSizeFor(picture.Slot, picture.Upright);
  line += " (" + SizeText(picture.Upright) + (picture.Turned ? ", otočeno podle EXIF" : "") +
          ChoiceNote(picture.Choice, picture.Slot) + ") → " + SizeText({output.Cut.Width, output.Cut.Height});
  if (output.Cropped)
    line += ", oříznuto na střed";
  return line + ShapeWarning(picture) + "\n";
}

// "1, 2, 5–38"
std::string SeedRanges(const std::vector<int>& seeds) {
  std::string text;
  // Expects ascending numbers without repeats. Each round takes the longest run of consecutive
  // seeds starting at i, then goes on behind it.
  for (std::size_t i = 0; i < seeds.size();) {
    std::size_t last = i;
    while (last + 1 < seeds.size() && seeds[last + 1] == seeds[last] + 1)
      ++last;
    // A lone seed is written by itself, two neighbours with a comma, three or more as a range: 1,
    // 2, 5, 6, 7 becomes "1, 2, 5–7".
    text += (text.empty() ? "" : ", ") + std::to_string(seeds[i]) +
            (last > i ? (last == i + 1 ? ", " : "–") + std::to_string(seeds[last]) : "");
    i = last + 1;
  }
  return text;
}

// True when the sample set fills at least one slot of the seed. The slash before the number
// matters: without it, seed 3 would also match "obr/1/13.jpg".
bool FilledFromSampleSet(const TPicturePlan& plan, int seed) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "/" + a temporary.
  std::string file = "/";
  file += std::to_string(seed);
  file += ".jpg";
  return std::any_of(plan.FromSampleSet.begin(), plan.FromSampleSet.end(),
                     [&](const TPlannedPicture& picture) { return picture.Target.ends_with(file); });
}

} // namespace

std::string FormatPlan(const TPicturePlan& plan) {
  std::ostringstream out;
  std::vector<int> fromSampleSet, missing;
  // Index of the first entry in plan.Seeds not yet printed. It moves only when its seed comes up,
  // so an entry out of order would hold back itself and all those after it.
  std::size_t next = 0;
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed) {
    if (next >= plan.Seeds.size() || plan.Seeds[next].Seed != seed) {
      (FilledFromSampleSet(plan, seed) ? fromSampleSet : missing).push_back(seed);
      continue;
    }
    const TSeedPlan& seedPlan = plan.Seeds[next++];
    out << "Semeno " << seed << " " << TSeedCatalogue::Name[static_cast<std::size_t>(seed)] << " ("
        << FolderNote(seedPlan) << "):\n";
    // A problem stopped this seed, so there are no slots to go through; the reason stands among
    // the problems.
    if (seedPlan.Pictures.empty()) {
      out << "  vynecháno, viz problémy níže"
          << (FilledFromSampleSet(plan, seed) ? "; místo snímků obrázky ze vzorové sady" : "") << "\n";
      continue;
    }
    // Moves only when a picture's slot comes up. With pictures for slots 0 and 2, slot 0 prints
    // the first, slot 1 falls through to the branches below, and slot 2 prints the second.
    std::size_t picture = 0;
    for (int slot = 0; slot < 4; ++slot) {
      if (picture < seedPlan.Pictures.size() && seedPlan.Pictures[picture].Slot == slot)
        out << PictureLine(seedPlan.Pictures[picture++]);
      else if (!SeedHasOwnPicture(seed, slot))
        out << "  " << PaddedTo("obr/" + std::to_string(slot), TargetColumn) << "zástupný obrázek "
            << (slot == 2 ? Placeholder2 : Placeholder) << "\n";
      else
        out << "  " << PaddedTo(SeedPictureTarget(seed, slot), TargetColumn)
            << (FilledFromSampleSet(plan, seed) ? "← vzorová sada (na toto místo snímek není)\n"
                                                : "chybí (na toto místo snímek není)\n");
    }
  }
  if (!fromSampleSet.empty())
    out << "Bez složky se snímky, obrázky ze vzorové sady: " << SeedRanges(fromSampleSet) << "\n";
  if (!missing.empty())
    out << "Bez složky se snímky (v sadě budou chybět): " << SeedRanges(missing) << "\n";
  out << "Zástupné obrázky:\n";
  for (const TPlannedPicture& placeholder : plan.Placeholders)
    out << PictureLine(placeholder);
  return out.str();
}

// No problems give an empty text, without the heading, so the result can be printed either way.
std::string FormatProblems(const std::vector<TProblem>& problems, const std::string& rerun) {
  if (problems.empty())
    return "";
  // The three words are the Czech forms for one, for two to four, and for five or more.
  const std::string count = Counted(static_cast<std::int64_t>(problems.size()), "problém", "problémy", "problémů");
  // rerun continues the phrase "opravte a", so it has to be an imperative that reads on from
  // there.
  std::string text = "Nezpracováno (" + count + "; opravte a " + rerun + "):\n";
  for (const TProblem& problem : problems)
    text += "  " + ProblemText(problem) + "\n";
  return text;
}
