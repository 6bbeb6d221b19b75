// The ways photos and sets come into the teacher's window: dropped on it, or chosen in a file
// dialog by keyboard, each handed to the same place a drop goes.

#include "tools/teacher/editor/EditorWindow.h"

#include "core/Utf8Path.h"
#include "tools/teacher/editor/CellText.h"
#include "tools/teacher/editor/FixFilter.h"
#include "tools/teacher/editor/SetModel.h"
#include "tools/teacher/editor/SetTable.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Goes through UTF-8 explicitly, so that Czech letters in a path do not depend on the system's
// code page.
fs::path FromShown(const QString& path) { return PathFromUtf8(path.toStdString()); }

// A teacher who picks the obr folder itself means the set it belongs to.
fs::path SetFolderOf(const fs::path& chosen) {
  // The error code overload does not throw when the folder cannot be read; the answer is then
  // simply no.
  std::error_code unknown;
  // Choosing /skola/sada/obr gives /skola/sada. If obr holds another obr inside, it is itself
  // taken as the set and returned unchanged.
  if (chosen.filename() == "obr" && !fs::is_directory(chosen / "obr", unknown))
    return chosen.parent_path();
  return chosen;
}

// Both cases are listed because some platforms match these patterns by exact case. A name such as
// "a.Jpg" can still be reached there through the last entry.
const QString PhotoFilter = QStringLiteral("Fotky (*.jpg *.jpeg *.png *.heic *.heif *.webp *.tif *.tiff *.bmp *.gif "
                                           "*.JPG *.JPEG *.PNG *.HEIC *.HEIF *.WEBP *.TIF *.TIFF *.BMP *.GIF);;"
                                           "Všechny soubory (*)");

} // namespace

// Hands the chosen file to HandleDrop with the cell's row and slot, so a photo picked by keyboard
// passes the same decision as a dropped one.
void TEditorWindow::AskPhotoForCell() {
  const std::optional<TCellPlace> place = CurrentCell();
  if (RefuseWhenReadOnly() || !place)
    return;
  const QString file =
      QFileDialog::getOpenFileName(this, QStringLiteral("Fotka pro %1").arg(SlotTitle(place->Slot)), {}, PhotoFilter);
  if (!file.isEmpty())
    HandleDrop({FromShown(file)}, {place->Row, place->Slot});
}

void TEditorWindow::AskPhotosForSeed() {
  // The table shows the filtered rows, while Distribute needs the seed's number, which is the row
  // in the source model. With the filter on, the first visible row may well be seed 5.
  const QModelIndex current = Filter->mapToSource(Table_->currentIndex());
  if (RefuseWhenReadOnly() || !current.isValid() || current.row() == PlaceholderRow())
    return;
  const QStringList files = QFileDialog::getOpenFileNames(this, QStringLiteral("Fotky semene"), {}, PhotoFilter);
  std::vector<fs::path> paths;
  for (const QString& file : files)
    paths.push_back(FromShown(file));
  if (!paths.empty())
    Distribute(current.row(), paths);
}

// The folder is passed on as a single path; its photos are looked up later on the worker, not
// here.
void TEditorWindow::AskFolderForSeed() {
  const QModelIndex current = Filter->mapToSource(Table_->currentIndex());
  if (RefuseWhenReadOnly() || !current.isValid() || current.row() == PlaceholderRow())
    return;
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Složka s fotkami semene"));
  if (!folder.isEmpty())
    Distribute(current.row(), {FromShown(folder)});
}

void TEditorWindow::AskClassFolder() {
  if (RefuseWhenReadOnly())
    return;
  const QString folder =
      QFileDialog::getExistingDirectory(this, QStringLiteral("Složka třídy (složka za každé semeno)"));
  // No row or slot is given, as a class folder concerns the whole set and not the current cell.
  if (!folder.isEmpty())
    HandleDrop({FromShown(folder)}, {});
}

// Opening changes nothing in the open set, so a read-only one does not stand in the way. Whether
// the chosen folder is the sample decides if the new one opens read-only.
void TEditorWindow::AskSetFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Složka sady (ta, ve které je obr)"));
  if (folder.isEmpty())
    return;
  const fs::path chosen = SetFolderOf(FromShown(folder));
  OpenSet({chosen, IsSampleSetFolder(chosen)});
}

// Qt sends the later move and drop events only when the enter event is accepted. Just the presence
// of URLs is tested here; what they are is judged at the drop.
void TEditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls())
    event->acceptProposedAction();
}

void TEditorWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls())
    event->acceptProposedAction();
}

// Takes drops that reach the window itself, with neither row nor slot. Those on the table arrive
// through TSetTable::Dropped, which brings the place along.
void TEditorWindow::dropEvent(QDropEvent* event) {
  const std::vector<fs::path> paths = DroppedPaths(event->mimeData());
  if (paths.empty())
    return;
  event->acceptProposedAction();
  HandleDrop(paths, {});
}
