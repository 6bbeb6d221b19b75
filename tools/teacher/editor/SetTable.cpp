/*
 * Turns a drag of files over the table into one Dropped signal. Enter and move events accept
 * anything with URLs; the drop itself also needs at least one local file among them. The point is
 * mapped through the filter to a row of the source model, so a receiver need not know which rows
 * are hidden.
 */
#include "tools/teacher/editor/SetTable.h"

#include "core/Utf8Path.h"
#include "tools/teacher/editor/CellPlace.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QUrl>

TSetTable::TSetTable(QWidget* parent) : QTableView(parent) {
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setDropIndicatorShown(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab moves on to the next widget instead of stepping through the cells.
  setTabKeyNavigation(false);
  setWordWrap(false);
}

std::vector<std::filesystem::path> DroppedPaths(const QMimeData* data) {
  std::vector<std::filesystem::path> paths;
  if (!data)
    return paths;
  // Web links and other non-local URLs are skipped, so the list can be empty although the drag had
  // URLs.
  for (const QUrl& url : data->urls())
    if (url.isLocalFile())
      paths.push_back(PathFromUtf8(url.toLocalFile().toStdString()));
  return paths;
}

TDropPlace TSetTable::PlaceAt(const QPoint& viewportPoint) const {
  QModelIndex index = indexAt(viewportPoint);
  // A point outside the cells gives a default TDropPlace.
  if (!index.isValid())
    return {};
  // The rows the filter shows are the model's rows under another number.
  if (const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(model()))
    index = proxy->mapToSource(index);
  return {index.row(), SlotOfColumn(index.column())};
}

void TSetTable::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls())
    event->acceptProposedAction();
  else
    event->ignore();
}

void TSetTable::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasUrls()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // Shows where it will land.
  const QModelIndex index = indexAt(event->position().toPoint());
  // Off the cells the last one passed stays current, but the drop is still placed by its own
  // point.
  if (index.isValid())
    setCurrentIndex(index);
}

void TSetTable::dropEvent(QDropEvent* event) {
  const std::vector<std::filesystem::path> paths = DroppedPaths(event->mimeData());
  if (paths.empty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit Dropped(paths, PlaceAt(event->position().toPoint()));
}
