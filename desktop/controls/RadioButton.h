#pragma once
// A standard radio button. The radio buttons of one parent form one group; only the
// checked one of a group is a tab stop.

#include "layouts/WindowDefinition.h"

#include <QRadioButton>

class TRadioButton : public QRadioButton {
public:
  TRadioButton(const TControlRow& row, QWidget* parent);

  bool Checked() const;
  void SetChecked(bool checked);

private:
  void FollowCheckedState(bool checked);
};
