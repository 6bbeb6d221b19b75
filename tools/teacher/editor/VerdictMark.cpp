/*
 * Sorts an inspection into a verdict and paints the verdict as a round mark. The lines of the mark
 * are fractions of the circle's width, so it scales with the area it is given.
 */
#include "tools/teacher/editor/VerdictMark.h"

#include "tools/teacher/library/FindingText.h"

#include <QPainterPath>

TVerdict VerdictOf(const TFileInspection& inspection) {
  // Tested first, so a file that cannot be loaded never passes for a mere warning.
  if (!inspection.CanBeLoaded())
    return TVerdict::Stops;
  return inspection.IsFine() ? TVerdict::Fine : TVerdict::Warning;
}

QString VerdictWords(const TFileInspection& inspection) { return QString::fromStdString(ShortState(inspection)); }

void DrawVerdictMark(QPainter& painter, const QRect& area, TVerdict verdict) {
  if (verdict == TVerdict::Unchecked)
    return;
  const QColor fill = verdict == TVerdict::Fine      ? QColor(0x2e, 0x7d, 0x32)
                      : verdict == TVerdict::Warning ? QColor(0xe6, 0x8a, 0x00)
                                                     : QColor(0xc6, 0x28, 0x28);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in on each side keeps the outline, which is centred on the circle's edge, inside
  // the area: 16 pixels give a circle of 15.
  const QRectF circle = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(Qt::white, 1.0));
  painter.setBrush(fill);
  painter.drawEllipse(circle);
  // The width serves both axes, so the area should be square.
  const double s = circle.width();
  const QPointF o = circle.topLeft();
  const auto at = [&](double x, double y) { return o + QPointF(x * s, y * s); };
  // A seventh of the circle, about 2.1 for 15 pixels; below 10.5 pixels the minimum of 1.5 takes
  // over.
  painter.setPen(QPen(Qt::white, std::max(1.5, s / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  switch (verdict) {
  case TVerdict::Fine: {
    QPainterPath tick(at(0.27, 0.52));
    tick.lineTo(at(0.44, 0.69));
    tick.lineTo(at(0.74, 0.34));
    painter.drawPath(tick);
    break;
  }
  case TVerdict::Warning:
    painter.drawLine(at(0.5, 0.24), at(0.5, 0.58));
    // The round cap turns this point into a dot as wide as the pen.
    painter.drawPoint(at(0.5, 0.76));
    break;
  case TVerdict::Stops:
    painter.drawLine(at(0.32, 0.32), at(0.68, 0.68));
    painter.drawLine(at(0.68, 0.32), at(0.32, 0.68));
    break;
  case TVerdict::Unchecked: break;
  }
  painter.restore();
}
