/*
 * Sets up Qt's push button from its row; Default_ keeps the row's mark, however often the frame
 * moves.
 */
#include "PushButton.h"

#include "ControlStyle.h"

TPushButton::TPushButton(const TControlRow& row, QWidget* parent)
    : QPushButton(QString::fromUtf8(row.Text), parent), Default_(row.Default) {
  ApplyRowPlacement(*this, row);
  ApplyRowFont(*this, row.Font);
  if (!row.Colour.IsNone()) {
    QPalette colours = palette();
    colours.setColor(QPalette::Button, ColourOf(row.Colour));
    setPalette(colours);
  }
  // Qt would otherwise let a focused button in a dialog become the default by itself.
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  ShowDefaultFrame(Default_);
}

bool TPushButton::IsDefault() const { return Default_; }

void TPushButton::ShowDefaultFrame(bool shown) { setDefault(shown); }
