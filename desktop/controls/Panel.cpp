#include "desktop/controls/Panel.h"

#include "desktop/controls/ControlStyle.h"
#include "desktop/controls/FrameLines.h"

#include <QFontMetrics>
#include <QPainter>

TPanel::TPanel(const TControlRow& row, QWidget* parent) : QWidget(parent), Caption_(QString::fromUtf8(row.Text)) {
  ApplyRowPlacement(*this, row);
  ApplyRowFont(*this, row.Font);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ColourOf(row.Colour, colours.color(QPalette::Window)));
  colours.setColor(QPalette::WindowText, ColourOf(row.Font.Colour, colours.color(QPalette::WindowText)));
  setPalette(colours);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(Caption_);
}

QString TPanel::Caption() const { return Caption_; }

// The height of the text "0" is the font's line height, whatever the digit's own shape.
int TPanel::FrameTop() const { return LineHeight(font()) / 2 - 1; }

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));

  // Etched line: a highlight rectangle one pixel down and right, then the shadow
  // rectangle over it, which leaves the highlight showing inside and below it.
  const int top = FrameTop();
  const QRect highlight(1, top + 1, width() - 1, height() - top - 1);
  DrawOutline(painter, highlight, palette().color(QPalette::Light));
  DrawOutline(painter, highlight.translated(-1, -1), palette().color(QPalette::Dark));

  if (Caption_.isEmpty())
    return;
  const QFontMetrics metrics(font());
  const QRect captionRect(8, 0, metrics.horizontalAdvance(Caption_), LineHeight(font()));
  painter.fillRect(captionRect, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Caption_);
}
