#include "desktop/controls/TextBox.h"

#include "desktop/controls/ControlStyle.h"
#include "desktop/controls/FrameLines.h"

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
  // Both borders are ours: the style's sunken one takes its inner bottom and right line
  // from the colours around the box, and at a scale of 2 lets them show inside it too.
  setFrame(false);
  if (Flat_)
    setTextMargins(2, 1, 2, 1);
  else
    setTextMargins(2, 2, 2, 2);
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
  {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
  }
  QLineEdit::paintEvent(event);
  // The classic sunken border's inner bottom and right line is the button face,
  // whatever lies around the box.
  QPainter painter(this);
  if (Flat_)
    DrawOutline(painter, rect(), palette().color(QPalette::Shadow));
  else
    DrawShades(painter, rect(), SunkenFieldShades());
}
