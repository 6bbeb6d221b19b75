/*
 * Sets up a Qt line edit from its row and, when the row is flat, paints its own field and border
 * around Qt's drawing of the text.
 */
#include "TextBox.h"

#include "ControlStyle.h"

#include <QFocusEvent>
#include <QPainter>

TTextBox::TTextBox(const TControlRow& row, QWidget* parent) : QLineEdit(parent), Flat_(row.Flat) {
  ApplyRowPlacement(*this, row);
  ApplyRowFont(*this, row.Font);
  setText(QString::fromUtf8(row.Text));
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ColourOf(row.Colour, colours.color(QPalette::Base)));
  colours.setColor(QPalette::Text, ColourOf(row.Font.Colour, colours.color(QPalette::Text)));
  setPalette(colours);
  if (Flat_) {
    // The style's frame is the sunken one; the flat border is ours, one pixel wide.
    setFrame(false);
    setTextMargins(2, 1, 2, 1);
  }
  setFocusPolicy(Qt::StrongFocus);
}

QString TTextBox::Text() const { return text(); }

void TTextBox::SetText(const QString& text) { setText(text); }

void TTextBox::Clear() { clear(); }

bool TTextBox::IsFlat() const { return Flat_; }

void TTextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Arriving by keyboard, the whole text is selected so typing replaces it.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    selectAll();
}

void TTextBox::paintEvent(QPaintEvent* event) {
  if (Flat_) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
  }
  QLineEdit::paintEvent(event);
  // Drawn after the line edit has painted, so that its background cannot cover the border.
  if (Flat_) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    // The one-pixel pen reaches one pixel beyond the rectangle's width and height: a box 100 wide
    // needs 99 to draw columns 0 to 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
