/*
 * Serves the set to the table view from two sources that arrive separately: thumbnails from the
 * loader and verdicts from a snapshot. A change of folder, look or device ratio cancels pending
 * loads and asks for new ones, and ThumbnailReady accepts a result only if its ticket is still the
 * wanted one. ApplySnapshot redraws the pictures whose stamp changed, replaces the verdicts and
 * then tells the views and the filter. Until a snapshot comes, pictures count as unchecked.
 */
#include "tools/teacher/editor/SetModel.h"

#include "tools/teacher/editor/CellText.h"

#include <QSize>

#include <cmath>

TSetModel::TSetModel(QObject* parent) : QAbstractTableModel(parent) {
  connect(&Loader, &TThumbnailLoader::Ready, this, &TSetModel::ThumbnailReady);
}

void TSetModel::SetFolder(const std::filesystem::path& folder) {
  beginResetModel();
  Folder_ = folder;
  Snapshot_.reset();
  PictureIndex.clear();
  Thumbnails.clear();
  Wanted.clear();
  Loader.CancelPending();
  // The stamp is taken before the thumbnails are requested, so a picture that changes while
  // loading differs from it at the next ApplyStamp and is drawn again.
  DrawnFrom = Folder_.empty() ? TSetStamp() : StampOfSet(Folder_);
  endResetModel();
  RequestMissingThumbnails();
}

void TSetModel::SetLook(int look) {
  if (look == Look_)
    return;
  Look_ = look;
  // Another look has other slot boxes, so the old thumbnails are dropped at once; with both maps
  // empty, every file counts as missing below.
  Thumbnails.clear();
  Wanted.clear();
  Loader.CancelPending();
  RequestMissingThumbnails();
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TSetModel::SetDeviceRatio(double ratio) {
  if (ratio == DeviceRatio)
    return;
  DeviceRatio = ratio;
  // The old thumbnails stay up, blurred, until the sharp ones come.
  Wanted.clear();
  Loader.CancelPending();
  for (const TShownFile& file : FilesTheTableShows())
    RequestThumbnail(file);
}

// Asks for a new thumbnail only where a file's stamp differs from the one last drawn. The old
// picture stays up meanwhile, and a path the stamp does not list is left as it is.
void TSetModel::ApplyStamp(const TSetStamp& stamp) {
  for (const TShownFile& file : FilesTheTableShows()) {
    const auto now = stamp.find(file.Path);
    if (now == stamp.end() || DrawnFrom[file.Path] == now->second)
      continue;
    DrawnFrom[file.Path] = now->second;
    RequestThumbnail(file);
  }
}

void TSetModel::ApplySnapshot(TSetSnapshot snapshot) {
  // This must come before the move below, which empties the snapshot passed in.
  ApplyStamp(snapshot.Stamp);
  Snapshot_ = std::move(snapshot);
  PictureIndex.clear();
  // The index holds positions in the snapshot's list, so it is valid only for this snapshot and is
  // rebuilt with it.
  for (std::size_t i = 0; i < Snapshot_->Inspection.Pictures.size(); ++i)
    PictureIndex.insert(QString::fromStdString(Snapshot_->Inspection.Pictures[i].Needed.Path), static_cast<int>(i));
  RequestMissingThumbnails();
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  // Sent last, because the filter answers it by calling RowNeedsFixing, which reads the new
  // snapshot and index.
  emit VerdictsChanged();
}

void TSetModel::RequestThumbnail(const TShownFile& file) {
  const QString path = QString::fromStdString(file.Path);
  const quint64 ticket = NextTicket++;
  // A newer request replaces the older ticket. If 7 is on its way and the file changes, 8 is
  // stored, and 7 is dropped when it arrives.
  Wanted.insert(path, ticket);
  Loader.Request(ticket, path, Folder_ / file.Path, SlotBoxOfLook(Look_, file.Slot), ThumbnailScale, DeviceRatio);
}

void TSetModel::RequestMissingThumbnails() {
  if (Folder_.empty())
    return;
  for (const TShownFile& file : FilesTheTableShows()) {
    const QString path = QString::fromStdString(file.Path);
    if (!Thumbnails.contains(path) && !Wanted.contains(path))
      RequestThumbnail(file);
  }
}

void TSetModel::ThumbnailReady(quint64 ticket, const QString& path, const TThumbnail& thumbnail) {
  const auto wanted = Wanted.find(path);
  if (wanted == Wanted.end() || wanted.value() != ticket)
    return;
  Wanted.erase(wanted);
  // A thumbnail that carries an error is stored too, so RequestMissingThumbnails does not ask for
  // it again and again.
  Thumbnails.insert(path, thumbnail);
  CellsOfPathChanged(path);
  if (Wanted.isEmpty())
    emit ThumbnailsComplete();
}

// One file can show in several cells, as a placeholder does, so each of them is repainted.
void TSetModel::CellsOfPathChanged(const QString& path) {
  for (const TCellPlace& place : CellsShowing(path.toStdString())) {
    const QModelIndex cell = IndexOf(place);
    emit dataChanged(cell, cell);
  }
}

// The seed column has no slot and would come out as slot 0; callers check SlotOfColumn first.
TCellPlace TSetModel::PlaceOf(const QModelIndex& index) const {
  return {index.row(), SlotOfColumn(index.column()).value_or(0)};
}

QModelIndex TSetModel::IndexOf(const TCellPlace& place) const { return index(place.Row, FirstSlotColumn + place.Slot); }

// The pointer leads into the current snapshot and must not be kept past the next ApplySnapshot or
// SetFolder. Null means there is no verdict for the path.
const TInspectedPicture* TSetModel::PictureOf(const std::string& path) const {
  if (!Snapshot_ || path.empty())
    return nullptr;
  const auto found = PictureIndex.find(QString::fromStdString(path));
  return found == PictureIndex.end() ? nullptr : &Snapshot_->Inspection.Pictures[static_cast<std::size_t>(*found)];
}

const TInspectedPicture* TSetModel::PictureAt(const QModelIndex& index) const {
  if (!index.isValid() || !SlotOfColumn(index.column()))
    return nullptr;
  return PictureOf(FileOfCell(PlaceOf(index)).Path);
}

bool TSetModel::RowNeedsFixing(int row) const {
  for (int slot = 0; slot < SlotCount; ++slot) {
    const TCellFile file = FileOfCell({row, slot});
    // A seed's row is not blamed for a placeholder it borrows; a bad placeholder counts only in
    // the placeholder's own row.
    if (file.Path.empty() || (file.Placeholder && row != PlaceholderRow()))
      continue;
    const TInspectedPicture* picture = PictureOf(file.Path);
    // A picture without a verdict does not count, so before the first snapshot no row needs
    // fixing.
    if (picture && !picture->Inspection.IsFine())
      return true;
  }
  return false;
}

// The table is flat: a valid parent is a cell, and cells have no children.
int TSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RowCount(); }

int TSetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TSetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const std::optional<int> slot = SlotOfColumn(index.column());
  if (!slot) {
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
      return SeedTitle(index.row());
    return {};
  }
  const TCellPlace place = PlaceOf(index);
  const TCellFile file = FileOfCell(place);
  const TInspectedPicture* picture = PictureOf(file.Path);
  const QString path = QString::fromStdString(file.Path);
  switch (role) {
  case Qt::AccessibleTextRole: return CellAccessibleName(place, picture);
  case Qt::AccessibleDescriptionRole:
  case Qt::ToolTipRole: return CellAccessibleDescription(place, picture);
  case ThumbnailRole: {
    const auto thumbnail = Thumbnails.find(path);
    return thumbnail == Thumbnails.end() ? QImage() : thumbnail->Image;
  }
  case ThumbnailErrorRole: {
    const auto thumbnail = Thumbnails.find(path);
    return thumbnail == Thumbnails.end() ? QString() : thumbnail->Error;
  }
  case BoxSizeRole: {
    const TBoxView box = SlotBoxOfLook(Look_, *slot);
    // Rounded up so that the scaled box always fits: a width of 50.5 gives 51.
    return QSize(static_cast<int>(std::ceil(box.Size.Width * ThumbnailScale)),
                 static_cast<int>(std::ceil(box.Size.Height * ThumbnailScale)));
  }
  case VerdictRole: return static_cast<int>(picture ? VerdictOf(picture->Inspection) : TVerdict::Unchecked);
  case VerdictWordsRole: return picture ? VerdictWords(picture->Inspection) : QString();
  case PlaceholderRole: return file.Placeholder;
  case PathRole: return path;
  default: return {};
  }
}

QVariant TSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  // A row's number is its seed's number; the placeholder row belongs to no seed and stays blank.
  if (orientation == Qt::Vertical)
    return section == PlaceholderRow() ? QString() : QString::number(section);
  const std::optional<int> slot = SlotOfColumn(section);
  if (!slot)
    return QStringLiteral("Semeno");
  const TBoxView box = SlotBoxOfLook(Look_, *slot);
  const QString mode = box.Mode == TDisplayMode::Plain ? QStringLiteral("výřez") : QStringLiteral("zmenšený");
  return QStringLiteral("obr/%1\n%2 × %3, %4").arg(*slot).arg(box.Size.Width).arg(box.Size.Height).arg(mode);
}

Qt::ItemFlags TSetModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the area outside the cells, where a drop is accepted too.
  if (!index.isValid())
    return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
}
