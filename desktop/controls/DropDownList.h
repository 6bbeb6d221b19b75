#pragma once
// A pick-only drop-down list. Typing in the closed list chooses an entry by prefix
// (our own search, not Qt's: its timing and Backspace differ).

#include "desktop/input/TypeAheadSearch.h"
#include "layouts/WindowDefinition.h"

#include <QComboBox>
#include <QString>
#include <QStyleOptionComboBox>

class TDropDownList : public QComboBox {
public:
  TDropDownList(const TControlRow& row, QWidget* parent);

  void AddItem(const QString& text);
  // The selected entry, or "" when no entry is selected.
  QString Text() const;
  void ClearSelection();
  int Count() const;
  // The most entries the open list shows at once.
  int Rows() const;
  // The height of one entry in the open list.
  int ItemHeight() const;
  bool IsOpen() const;
  // True once for the Enter key press that follows the Enter which closed the open
  // list: Qt closes the list on the key's shortcut check, and the press itself then
  // reaches the closed list, where it must not press the default button.
  bool TakeEnterThatClosedList();
  // Lets tests step the type-ahead clock instead of sleeping.
  void SetTypeAheadClock(TTypeAheadSearch::TClock clock);

  // Opens the list wide enough for its longest entry.
  void showPopup() override;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void DrawArrowButton(QPainter& painter, const QStyleOptionComboBox& option) const;
  QStringList Entries() const;
  void SelectMatch(int index);
  void TellChosenText();

  int ItemHeight_;
  bool EnterClosedList_ = false;
  TTypeAheadSearch Search_;
  QString ToldText_;
};
