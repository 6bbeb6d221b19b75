#include "desktop/controls/RadioButton.h"

#include "desktop/controls/ControlStyle.h"

TRadioButton::TRadioButton(const TControlRow& row, QWidget* parent)
    : QRadioButton(QString::fromUtf8(row.Text), parent) {
  ApplyRowPlacement(*this, row);
  ApplyRowFont(*this, row.Font);
  QPalette colours = palette();
  if (!row.Colour.IsNone()) {
    colours.setColor(QPalette::Window, ColourOf(row.Colour));
    // Buttons fill with the button face by default; a radio button's background is its own colour.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
  }
  colours.setColor(QPalette::WindowText, ColourOf(row.Font.Colour, colours.color(QPalette::WindowText)));
  setPalette(colours);
  setAutoExclusive(true);
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) { FollowCheckedState(checked); });
  FollowCheckedState(false);
  setChecked(row.Checked);
}

bool TRadioButton::Checked() const { return isChecked(); }

void TRadioButton::SetChecked(bool checked) { setChecked(checked); }

void TRadioButton::FollowCheckedState(bool checked) {
  // A click still moves the focus to an unchecked one; Tab passes it by.
  setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}
