#pragma once
// Beside the table: what the selected cell's file is, the checker's verdict on it in its own
// words (cause and fix of each finding), and the buttons of the fixes that apply to it.

#include "tools/teacher/editor/CellPlace.h"
#include "tools/teacher/library/SetInspection.h"

#include <QList>
#include <QWidget>

class QAction;
class QLabel;

class TDetailsPane : public QWidget {
  Q_OBJECT
public:
  // actions: the buttons of the pane, shown while the action is.
  TDetailsPane(const QList<QAction*>& actions, QWidget* parent = nullptr);

  // picture: the checker's look at the cell's file; nullptr while the check runs.
  void ShowCell(const TCellPlace& place, const TInspectedPicture* picture);
  void ShowNothing();
  QString Text() const;

private:
  void SetDetails(const QString& html);

  QLabel* Title;
  QLabel* Details;
};
