/*
 * Paints a single line of text in the row's font and colours, over a background only when the row
 * names one. The constructor, a changed text and a font change all go through FitToText, so the
 * widget's size follows both text and font. Painting takes its colours from the palette set at
 * construction.
 */
#include "desktop/controls/Label.h"

#include "desktop/controls/ControlStyle.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TLabel::TLabel(const TControlRow& row, QWidget* parent) : QWidget(parent), Text_(QString::fromUtf8(row.Text)) {
  ApplyRowPlacement(*this, row);
  ApplyRowFont(*this, row.Font);
  QPalette colours = palette();
  FillsBackground_ = !row.Colour.IsNone();
  if (FillsBackground_)
    colours.setColor(QPalette::Window, ColourOf(row.Colour));
  colours.setColor(QPalette::WindowText, ColourOf(row.Font.Colour, colours.color(QPalette::WindowText)));
  setPalette(colours);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(Text_);
  // Comes last because the measuring needs the row's font.
  FitToText();
}

void TLabel::SetText(const QString& text) {
  if (text == Text_)
    return;
  Text_ = text;
  setAccessibleName(Text_);
  FitToText();
  // A new text of equal width leaves the size as it was, so no resize would bring the repaint.
  update();
}

QString TLabel::Text() const { return Text_; }

void TLabel::FitToText() {
  const QFontMetrics metrics(font());
  // An empty label keeps a blank's worth of room, so its colour still shows.
  const QString measured = Text_.isEmpty() ? QStringLiteral(" ") : Text_;
  resize(metrics.horizontalAdvance(measured), LineHeight(font()));
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange)
    FitToText();
  QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FillsBackground_)
    painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text_);
}
