/*
 * Builds the whole report as one string and leaves printing to the caller. FormatReport goes
 * through the pictures once, in the order the inspection stored them, and writes a heading where
 * the slot changes, so pictures of one slot must stand next to each other to share a heading.
 * WriteLine joins path, seed name and StateText into a row. Unused files and the counts from
 * WriteSummary follow at the end.
 */
#include "Report.h"

#include "CzechWording.h"
#include "FindingText.h"
#include "SeedCatalogue.h"

#include <algorithm>
#include <sstream>

namespace {

// Wide enough for the longest path ("obr/2/38.jpg") and seed name of the catalogue.
constexpr std::size_t PathColumn = 15;
constexpr std::size_t NameColumn = 32;

std::string SlotHeading(int slot) {
  const TSlotBox box = LargestBoxOfSlot(slot);
  const std::string size = std::to_string(box.Size.Width) + " × " + std::to_string(box.Size.Height);
  const std::string how = box.Mode == TDisplayMode::Fit
                              ? "větší obrázek se do něj zmenší"
                              : "obrázek se kreslí ve skutečné velikosti od levého horního rohu, co přečnívá, není vidět";
  return "Složka obr/" + std::to_string(slot) + " (rámeček " + size + "; " + how + ")";
}

// Joins the way Czech does, with "a" before the last item: 0, 1 and 2 give "obr/0, obr/1 a obr/2",
// while a single slot gets no separator.
std::string FolderList(const std::vector<int>& slots) {
  std::string text;
  for (std::size_t i = 0; i < slots.size(); ++i)
    text += (i == 0 ? "" : i + 1 == slots.size() ? " a " : ", ") + ("obr/" + std::to_string(slots[i]));
  return text;
}

// Seeds must not be empty for a picture that is no placeholder: its first entry is the index into
// the catalogue's names.
std::string WhatItShows(const TNeededPicture& needed) {
  if (!needed.IsPlaceholder())
    return std::string(TSeedCatalogue::Name[static_cast<std::size_t>(needed.Seeds.front())]);
  return "místo " + FolderList(needed.Slots) + " u " +
         Counted(static_cast<std::int64_t>(needed.Seeds.size()), "semene", "semen", "semen");
}

void WriteLine(std::ostringstream& out, const TInspectedPicture& picture) {
  // InspectPictureSet judged the file against the box of this same first slot. Taking another slot
  // here could print a frame size that does not match the finding.
  const TSlotBox box = LargestBoxOfSlot(picture.Needed.Slots.front());
  out << "  " << PaddedTo(picture.Needed.Path, PathColumn) << PaddedTo(WhatItShows(picture.Needed), NameColumn)
      << StateText(picture.Inspection, box) << '\n';
}

void WriteSummary(std::ostringstream& out, const TSetInspection& set) {
  const auto count = [&](auto predicate) {
    return static_cast<std::int64_t>(std::count_if(set.Pictures.begin(), set.Pictures.end(), predicate));
  };
  const std::int64_t fine = count([](const TInspectedPicture& p) { return p.Inspection.IsFine(); });
  const std::int64_t stopping = count([](const TInspectedPicture& p) { return !p.Inspection.CanBeLoaded(); });
  // The rest after the other two groups: 40 files with 35 fine and 2 that cannot be loaded leave 3
  // with warnings. This holds only while no file is both fine and unloadable.
  const std::int64_t warned = static_cast<std::int64_t>(set.Pictures.size()) - fine - stopping;

  out << "Celkem " << Counted(static_cast<std::int64_t>(set.Pictures.size()), "soubor", "soubory", "souborů") << ": "
      << fine << " v pořádku, " << warned << " s upozorněním, " << stopping << " nelze načíst.\n";

  if (!set.HasPictureFolder) {
    out << "Ve složce " << set.Folder.string() << " není podsložka obr, hra tu nenajde žádný obrázek.\n";
    if (set.LooksLikePictureFolder)
      out << "Tahle složka vypadá jako samotná obr: zadejte složku, která obr obsahuje"
          << " (" << set.Folder.parent_path().string() << ").\n";
  }
  // Files that cannot be loaded take precedence; warnings then appear only in the total above and
  // in their own rows.
  if (stopping > 0)
    out << "Hra se u " << Counted(stopping, "souboru", "souborů", "souborů")
        << " zastaví s chybovým hlášením a obrázky té otázky neukáže. Ty je třeba doplnit nebo opravit.\n";
  else if (warned > 0)
    out << "Hra načte všechny obrázky; upozornění výše ale stojí za opravu.\n";
  else
    out << "Všechny obrázky jsou v pořádku.\n";
}

} // namespace

std::string FormatReport(const TSetInspection& set) {
  std::ostringstream out;
  out << "Kontrola obrázků hry Zrnovka ve složce " << set.Folder.string() << "\n";

  // Starting at -1 lets slot 0 get its heading too.
  int heading = -1; // the slot whose heading was written last; placeholders get their own
  bool placeholderHeading = false;
  for (const TInspectedPicture& picture : set.Pictures) {
    // A second placeholder fails this test and also the next one, so it goes straight to its row
    // without a heading.
    if (picture.Needed.IsPlaceholder() && !placeholderHeading) {
      out << "\nZástupné obrázky (pro semena, která vlastní obrázek daného druhu nemají)\n";
      placeholderHeading = true;
    } else if (!picture.Needed.IsPlaceholder() && picture.Needed.Slots.front() != heading) {
      heading = picture.Needed.Slots.front();
      out << '\n' << SlotHeading(heading) << '\n';
    }
    WriteLine(out, picture);
  }

  if (!set.UnusedFiles.empty()) {
    out << "\nSoubory navíc, které žádná hra nečte (jméno nesedí, nebo semeno má v té složce zástupný obrázek)\n";
    for (const std::string& file : set.UnusedFiles)
      out << "  " << file << '\n';
  }
  // The summary comes last, below a list that can be long, where it is seen first in a console.
  out << '\n';
  WriteSummary(out, set);
  return out.str();
}
