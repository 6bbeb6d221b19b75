/*
 * Puts a cell and the checker's findings into Czech words for the table, the screen reader and the
 * details pane. The name and the description both start from FileOfCell, so they agree on whether
 * a cell is empty, a placeholder or a seed's own picture. A null picture is read as a check still
 * running.
 */
#include "tools/teacher/editor/CellText.h"

#include "core/SeedCatalogue.h"
#include "tools/teacher/editor/VerdictMark.h"
#include "tools/teacher/library/FindingText.h"

QString SeedTitle(int row) {
  // This test has to come before the lookup in Name, because the placeholder row's number belongs
  // to no seed.
  if (row == PlaceholderRow())
    return QStringLiteral("Zástupné obrázky");
  return QString::number(row) + ' ' +
         QString::fromUtf8(TSeedCatalogue::Name[static_cast<std::size_t>(row)].data(),
                           static_cast<qsizetype>(TSeedCatalogue::Name[static_cast<std::size_t>(row)].size()));
}

// One arg() fills both places: slot 2 gives "místo 2 (obr/2)".
QString SlotTitle(int slot) { return QStringLiteral("místo %1 (obr/%1)").arg(slot); }

namespace {

QString Verdict(const TInspectedPicture* picture) {
  return picture ? VerdictWords(picture->Inspection) : QStringLiteral("kontroluje se");
}

} // namespace

QString CellAccessibleName(const TCellPlace& place, const TInspectedPicture* picture) {
  const TCellFile file = FileOfCell(place);
  // Settled before Verdict is asked, which would otherwise report an empty cell as still being
  // checked.
  if (file.Path.empty())
    return SeedTitle(place.Row) + ", " + SlotTitle(place.Slot) + ": nic";
  const QString path = QString::fromStdString(file.Path);
  if (place.IsPlaceholderRow())
    return QStringLiteral("Zástupný obrázek %1: %2").arg(path, Verdict(picture));
  // All values go into one arg() call, so a percent sign in a path or title is not taken for a
  // further place to fill.
  if (file.Placeholder)
    return QStringLiteral("%1, %2: zástupný obrázek %3, %4")
        .arg(SeedTitle(place.Row), SlotTitle(place.Slot), path, Verdict(picture));
  return QStringLiteral("%1, %2: %3").arg(SeedTitle(place.Row), SlotTitle(place.Slot), Verdict(picture));
}

QString CellAccessibleDescription(const TCellPlace& place, const TInspectedPicture* picture) {
  const TCellFile file = FileOfCell(place);
  if (file.Path.empty())
    return {};
  QStringList parts{QString::fromStdString(file.Path)};
  // In the placeholder row the placeholder is the cell's own file, so the remark would be wrong
  // there.
  if (file.Placeholder && !place.IsPlaceholderRow())
    parts << QStringLiteral("Semeno nemá v tomto místě vlastní obrázek, hra ukáže zástupný.");
  if (picture)
    for (const TFindingLines& lines : FindingLinesOf(*picture))
      parts << lines.Cause;
  return parts.join(' ');
}

QList<TFindingLines> FindingLinesOf(const TInspectedPicture& picture) {
  QList<TFindingLines> lines;
  const TSlotBox box = LargestBoxOfSlot(picture.Needed.Slots.front());
  // Two passes over the findings put the stopping ones first and keep the checker's order within
  // each group: harmless A, stopping B, harmless C come out as B, A, C.
  for (const bool stopping : {true, false})
    for (const TFinding finding : picture.Inspection.Findings) {
      if (StopsTheGame(finding) != stopping)
        continue;
      const TFindingText text = ExplainFinding(finding, picture.Inspection, picture.Needed.Path, box);
      lines.push_back({QString::fromStdString(text.Cause), QString::fromStdString(text.Fix)});
    }
  return lines;
}
