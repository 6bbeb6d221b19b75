/*
 * Builds the Czech report on an inspected picture set. FormatReport sets the order: verdict and
 * counts, files that cannot be loaded, files with warnings, files no game reads, and on request a
 * list of every needed file. If the picture folder cannot be used, one explanation replaces all of
 * that. A broken slot folder is likewise explained once for all its files instead of file by file.
 * The sections share one TReportWriter, which escapes text on its way out.
 */
#include "tools/teacher/library/Report.h"

#include "core/SeedCatalogue.h"
#include "tools/teacher/library/CzechWording.h"
#include "tools/teacher/library/FindingText.h"
#include "tools/teacher/library/FixCommands.h"
#include "tools/teacher/library/PrintableText.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace {

// Wide enough for the longest path ("obr/2/38.jpg") and seed name of the catalogue.
constexpr std::size_t PathColumn = 15;
constexpr std::size_t NameColumn = 32;

// Every piece of text goes out through here: names on disk may hold anything.
class TReportWriter {
public:
  TReportWriter& operator<<(const std::string& text) {
    Out << Printable(text);
    return *this;
  }
  // The line break is added outside Printable, which would turn one inside the text into "\x0A".
  // Text of several lines therefore needs one call for each line.
  void Line(const std::string& text = {}) { Out << Printable(text) << '\n'; }
  std::string Text() const { return Out.str(); }

private:
  std::ostringstream Out;
};

std::string SlotHeading(int slot) {
  const TSlotBox box = LargestBoxOfSlot(slot);
  const std::string size = std::to_string(box.Size.Width) + " × " + std::to_string(box.Size.Height);
  const std::string how =
      box.Mode == TDisplayMode::Fit
          ? "větší obrázek se do něj zmenší"
          : "obrázek se kreslí ve skutečné velikosti od levého horního rohu, co přečnívá, není vidět";
  return "Složka obr/" + std::to_string(slot) + " (rámeček " + size + "; " + how + ")";
}

std::string FolderList(const std::vector<int>& slots) {
  std::string text;
  // Commas between the folders and "a" before the last: slots 0, 1 and 3 give "obr/0, obr/1 a
  // obr/3", a single slot just "obr/2".
  for (std::size_t i = 0; i < slots.size(); ++i)
    text += (i == 0 ? "" : i + 1 == slots.size() ? " a " : ", ") + ("obr/" + std::to_string(slots[i]));
  return text;
}

std::string WhatItShows(const TNeededPicture& needed) {
  // A picture that is no placeholder is named after the first of its seeds, so Seeds must not be
  // empty.
  if (!needed.IsPlaceholder())
    return std::string(TSeedCatalogue::Name[static_cast<std::size_t>(needed.Seeds.front())]);
  // After "u" Czech takes the genitive, which is the same for few and for many, hence the repeated
  // word.
  return "místo " + FolderList(needed.Slots) + " u " +
         Counted(static_cast<std::int64_t>(needed.Seeds.size()), "semene", "semen", "semen");
}

std::string FolderShown(const TSetInspection& set) { return set.Folder.string(); }

// What stands in place of a folder, in one sentence.
std::string FolderCause(const std::string& name, const TEntry& entry) {
  switch (entry.Kind) {
  case TEntryKind::Missing: return "Složka " + name + " chybí.";
  case TEntryKind::NoAccess: return "Do složky " + name + " nemáte přístup.";
  case TEntryKind::DanglingLink: return name + " je odkaz na „" + entry.LinkTarget + "“, který neexistuje.";
  case TEntryKind::LinkLoop: return name + " je odkaz, který vede v kruhu zpět sám na sebe.";
  case TEntryKind::Regular:
  case TEntryKind::Special: return name + " není složka, ale soubor.";
  // A proper folder has no cause to explain.
  case TEntryKind::Folder: return {};
  case TEntryKind::Unknown: return "Složku " + name + " nejde přečíst (" + entry.Error.message() + ").";
  }
  return {};
}

// When obr itself is not there, no file needs listing: one line says it all.
void WritePictureFolderProblem(TReportWriter& out, const TSetInspection& set, TShell shell) {
  // Asked first because obr may be missing here too, and the general message below would hide that
  // the teacher only picked the folder one level too deep.
  if (set.LooksLikePictureFolder) {
    std::string parent = set.Folder.parent_path().string();
    out.Line("Tahle složka je sama složkou obr: hra se spouští ze složky nad ní (zkontrolujte ji: zrnovka-check " +
             ShellWord(shell, parent.empty() ? std::string("..") : parent) + ").");
  } else if (set.PictureFolder.Kind == TEntryKind::Missing) {
    out.Line("Ve složce není složka obr, takže hra tu nenajde žádný obrázek.");
  } else {
    out.Line(FolderCause("obr", set.PictureFolder) + " Hra proto nenačte žádný obrázek.");
  }
}

// Files that cannot be loaded outrank warnings, so the second sentence may say that all pictures
// load; it is reached only when stopping is zero.
std::string Verdict(std::int64_t stopping, std::int64_t warned) {
  if (stopping > 0)
    return "Hra se u " + Counted(stopping, "souboru", "souborů", "souborů") +
           " zastaví s chybovým hlášením a obrázky té otázky neukáže. " + CountedNoun(stopping, "Ten", "Ty", "Ty") +
           " je třeba opravit.";
  if (warned > 0)
    return "Hra načte všechny obrázky, ale u " + Counted(warned, "souboru", "souborů", "souborů") +
           " stojí za opravu upozornění níže.";
  return "Všechny obrázky jsou v pořádku.";
}

// A fix of several commands has one a line, under each other.
void WriteFix(TReportWriter& out, const std::string& fix) {
  // Both labels are equally wide, so further commands line up under the first. For "a" and "b"
  // with a break between them the first round writes "a" with the label and the second "b" with
  // blanks. An empty fix writes nothing, and a break at the very end adds no empty line.
  std::string_view label = "    Oprava: ";
  for (std::size_t start = 0; start < fix.size();) {
    const std::size_t end = std::min(fix.find('\n', start), fix.size());
    out.Line(std::string(label) + fix.substr(start, end - start));
    label = "            ";
    start = end + 1;
  }
}

void WriteFile(TReportWriter& out, const TInspectedPicture& picture, bool stopping, TShell shell) {
  const TFileInspection& inspection = picture.Inspection;
  const TSlotBox box = LargestBoxOfSlot(picture.Needed.Slots.front());
  const std::string what =
      picture.Needed.IsPlaceholder() ? "zástupný obrázek " + WhatItShows(picture.Needed) : WhatItShows(picture.Needed);
  out.Line("  " + picture.Needed.Path + " (" + what + ")");
  bool quoted = false;
  for (const TFinding finding : inspection.Findings) {
    // Only findings of the section being written are shown, so a file that cannot be loaded does
    // not list its mere warnings as well.
    if (StopsTheGame(finding) != stopping)
      continue;
    const TFindingText text = ExplainFinding(finding, inspection, picture.Needed.Path, box, shell);
    out.Line("    " + text.Cause);
    // The game's message belongs to the file, not to a finding, so it is quoted once, below the
    // first cause shown.
    if (stopping && !quoted && !inspection.LoadError.empty())
      out.Line("    Hra ohlásí: „" + inspection.LoadError + "“");
    quoted = true;
    WriteFix(out, text.Fix);
  }
}

void WriteFolderProblem(TReportWriter& out, const TSetInspection& set, const TFolderProblem& problem, TShell shell) {
  std::int64_t files = 0;
  std::string firstError;
  for (const TInspectedPicture& picture : set.Pictures) {
    // Compares addresses, so problem must be the set's own entry and not a copy; with a copy no
    // file would match and the count would stay at zero.
    if (set.FolderProblemOf(picture) != &problem)
      continue;
    // The first file's error stands as the example for all files in the folder.
    if (files++ == 0)
      firstError = picture.Inspection.LoadError;
  }
  out.Line("  " + problem.Path + "/ (" + Counted(files, "soubor", "soubory", "souborů") + ")");
  out.Line("    " + FolderCause(problem.Path, problem.Entry));
  out.Line("    Hra ohlásí u každého z nich chybu jako: „" + firstError + "“");
  // A folder without access only needs its permissions changed; in the other cases the advice is
  // to create it and put the pictures in.
  WriteFix(out, problem.Entry.Kind == TEntryKind::NoAccess
                    ? FolderReadableCommand(shell)
                    : "vytvořte složku " + problem.Path + " a uložte do ní obrázky");
}

void WriteEveryFile(TReportWriter& out, const TSetInspection& set) {
  out.Line();
  out.Line("Všechny soubory");
  // A heading is written whenever the slot changes, so the pictures have to come grouped by slot
  // or headings would repeat. No slot is -1, so the first picture that is no placeholder gets one.
  int heading = -1; // the slot whose heading was written last; placeholders get their own
  bool placeholderHeading = false;
  for (const TInspectedPicture& picture : set.Pictures) {
    if (picture.Needed.IsPlaceholder() && !placeholderHeading) {
      out.Line();
      out.Line("Zástupné obrázky (pro semena, která vlastní obrázek daného druhu nemají)");
      placeholderHeading = true;
    } else if (!picture.Needed.IsPlaceholder() && picture.Needed.Slots.front() != heading) {
      heading = picture.Needed.Slots.front();
      out.Line();
      out.Line(SlotHeading(heading));
    }
    out.Line("  " + PaddedTo(picture.Needed.Path, PathColumn) + PaddedTo(WhatItShows(picture.Needed), NameColumn) +
             ShortState(picture.Inspection));
  }
}

} // namespace

std::string FormatReport(const TSetInspection& set, const TReportOptions& options) {
  TReportWriter out;
  out.Line("Kontrola obrázků hry Zrnovka ve složce " + FolderShown(set));
  // Without a usable obr folder every file would fail for the same reason, so the report ends
  // after that one explanation.
  if (!set.HasPictureFolder()) {
    WritePictureFolderProblem(out, set, options.Shell);
    return out.Text();
  }

  const auto count = [&](auto predicate) {
    return static_cast<std::int64_t>(std::count_if(set.Pictures.begin(), set.Pictures.end(), predicate));
  };
  const std::int64_t fine = count([](const TInspectedPicture& p) { return p.Inspection.IsFine(); });
  const std::int64_t stopping = count([](const TInspectedPicture& p) { return !p.Inspection.CanBeLoaded(); });
  // Warned is what remains: of 10 pictures with 7 fine and 1 that cannot be loaded, 2 have
  // warnings. This relies on a fine picture also being one that can be loaded.
  const std::int64_t warned = static_cast<std::int64_t>(set.Pictures.size()) - fine - stopping;

  out.Line();
  out.Line(Verdict(stopping, warned));
  out.Line("Celkem " + Counted(static_cast<std::int64_t>(set.Pictures.size()), "soubor", "soubory", "souborů") + ": " +
           std::to_string(fine) + " v pořádku, " + std::to_string(warned) + " s upozorněním, " +
           std::to_string(stopping) + " nelze načíst.");
  // The fixes name files by paths such as "obr/2/38.jpg", which hold only from the checked folder.
  if (fine < static_cast<std::int64_t>(set.Pictures.size()))
    out.Line("Příkazy k opravám spouštějte v této složce.");

  if (stopping > 0) {
    out.Line();
    out.Line("Nelze načíst:");
    // Whole folders come first; the loop after this one skips their files, which would otherwise
    // be reported twice.
    for (const TFolderProblem& problem : set.SlotFolderProblems)
      WriteFolderProblem(out, set, problem, options.Shell);
    for (const TInspectedPicture& picture : set.Pictures)
      if (!picture.Inspection.CanBeLoaded() && !set.FolderProblemOf(picture))
        WriteFile(out, picture, true, options.Shell);
  }
  if (warned > 0) {
    out.Line();
    out.Line("S upozorněním (hra je ukáže, ale ne tak, jak mají vypadat):");
    for (const TInspectedPicture& picture : set.Pictures)
      if (!picture.Inspection.IsFine() && picture.Inspection.CanBeLoaded())
        WriteFile(out, picture, false, options.Shell);
  }
  // Extra files are only listed here; they change neither the verdict nor the counts above.
  if (!set.UnusedFiles.empty()) {
    out.Line();
    out.Line("Soubory navíc, které žádná hra nečte (jméno nesedí, nebo semeno má v té složce zástupný obrázek):");
    for (const std::string& file : set.UnusedFiles)
      out.Line("  " + file);
  }
  // Runs over all needed pictures again, including those already explained above, with a short
  // state for each.
  if (options.ListEveryFile)
    WriteEveryFile(out, set);
  return out.Text();
}
