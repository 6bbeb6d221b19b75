/*
 * Decides what a drop on the window would do and changes nothing itself. ActionForDrop tests the
 * cases from the most general to the least: a class folder anywhere, one file on a cell, anything
 * on a seed's row, then a seed folder elsewhere. What remains is refused with a message that says
 * what to do instead. The order matters, since later branches rely on what earlier ones have ruled
 * out.
 */
#include "tools/teacher/editor/DropPlan.h"

#include "tools/teacher/library/PhotoIntake.h"
#include "tools/teacher/library/PicturePlan.h"
#include "tools/teacher/library/SampleSet.h"

#include <system_error>

namespace fs = std::filesystem;

std::string TargetOfCell(const TCellPlace& place) {
  const TCellFile file = FileOfCell(place);
  // A seed's cell that shows a placeholder has no target: replacing that file would change the
  // picture of every seed that shares it.
  if (file.Path.empty() || (file.Placeholder && !place.IsPlaceholderRow()))
    return {};
  // Slots 1 and 3 of this row show nothing and have already returned, so only 0 and 2 arrive here.
  if (place.IsPlaceholderRow())
    return std::string("obr/") + (place.Slot == 2 ? Placeholder2 : Placeholder);
  return SeedPictureTarget(place.Seed(), place.Slot);
}

namespace {

TDropAction Refused(const QString& message) { return {TDropKind::Refused, {}, -1, {}, message}; }

bool IsFolder(const fs::path& path) {
  // With an error code, a path that cannot be examined counts as no folder instead of throwing.
  std::error_code unknown;
  return fs::is_directory(path, unknown);
}

} // namespace

TDropAction ActionForDrop(const std::vector<fs::path>& paths, const TDropPlace& place) {
  if (paths.empty())
    return Refused(QStringLiteral("Nebyl vložen žádný soubor."));
  // A class folder is the whole set, wherever it lands.
  std::optional<TDroppedFolder> folder;
  // With several paths folder stays unset, even if some of them are folders.
  if (paths.size() == 1 && IsFolder(paths.front())) {
    folder = ClassifyDroppedFolder(paths.front());
    if (folder->Kind == TDroppedFolderKind::ClassFolder)
      return {TDropKind::ClassFolder, {}, -1, paths, {}};
  }
  const bool onSeedRow = place.Row && *place.Row != PlaceholderRow();
  if (place.Row && place.Slot && paths.size() == 1 && !folder) {
    const TCellPlace cell{*place.Row, *place.Slot};
    const std::string target = TargetOfCell(cell);
    if (!target.empty())
      return {TDropKind::PlaceInSlot, target, -1, paths, {}};
    // Without a target, a path still means a seed's cell with a placeholder; no path means an
    // unused cell of the placeholder row.
    if (!FileOfCell(cell).Path.empty())
      return Refused(QStringLiteral("Toto semeno nemá v místě %1 vlastní obrázek: hra tu ukazuje zástupný obrázek "
                                    "%2. Ten se mění v řádku Zástupné obrázky.")
                         .arg(*place.Slot)
                         .arg(QString::fromStdString(FileOfCell(cell).Path)));
    return Refused(QStringLiteral("Do tohoto políčka se žádný obrázek nevkládá."));
  }
  // Also takes a single photo on the seed's own column and a folder on a cell. The row outranks
  // the folder's seed: seed 5's folder dropped on row 2 goes to seed 2.
  if (onSeedRow)
    return {TDropKind::Distribute, {}, *place.Row, paths, {}};
  if (folder) {
    if (folder->Kind == TDroppedFolderKind::SeedFolder)
      return {TDropKind::Distribute, {}, folder->Seed, paths, {}};
    return Refused(QString::fromStdString(folder->Message));
  }
  // Seed rows have returned by now, so a row here can only be the placeholder row.
  if (place.Row)
    return Refused(QStringLiteral("Zástupný obrázek je jeden: pusťte jednu fotku na jeho políčko."));
  return Refused(QStringLiteral("Pusťte fotku na políčko semene, několik fotek nebo složku na řádek semene, nebo "
                                "složku třídy (složka za každé semeno) kamkoli do okna."));
}
