#pragma once
// The table of the set: cells reachable by the arrow keys, and the place photos are dropped on.
// It only says where a drop landed and what it held; what that means is DropPlan's.

#include "tools/teacher/editor/DropPlan.h"

#include <QTableView>

#include <filesystem>
#include <vector>

class TSetTable : public QTableView {
  Q_OBJECT
public:
  explicit TSetTable(QWidget* parent = nullptr);

  // Where a drop at this point of the viewport lands.
  TDropPlace PlaceAt(const QPoint& viewportPoint) const;

signals:
  void Dropped(const std::vector<std::filesystem::path>& paths, const TDropPlace& place);

protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// The local files and folders a drop holds.
std::vector<std::filesystem::path> DroppedPaths(const QMimeData* data);
