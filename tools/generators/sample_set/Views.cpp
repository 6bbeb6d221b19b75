#include "tools/generators/sample_set/Views.h"

#include "tools/generators/sample_set/SeedDrawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

QImage Canvas(QSize size, const QColor& top, const QColor& bottom, TRandom& random) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient light(QPointF(0, 0), QPointF(size.width() * 0.3, size.height()));
  light.setColorAt(0, top);
  light.setColorAt(1, bottom);
  p.fillRect(image.rect(), light);
  // A few broad, faint patches so the surface is not a flat colour; broad on purpose,
  // since fine grain would cost far more file size than it adds.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 14; ++i) {
    const QPointF at(random.Between(0, size.width()), random.Between(0, size.height()));
    const double r = random.Between(0.15, 0.4) * std::max(size.width(), size.height());
    QRadialGradient patch(at, r);
    const int shade = random.Chance(0.5) ? 255 : 0;
    patch.setColorAt(0, QColor(shade, shade, shade, 14));
    patch.setColorAt(1, QColor(shade, shade, shade, 0));
    p.setBrush(patch);
    p.drawEllipse(at, r, r);
  }
  return image;
}

// Small seeds are drawn larger than life and large ones smaller, on a logarithmic curve,
// so a handful of poppy and one of beans both read, and the bean still looks the bigger.
double HandfulLengthPixels(const TSeedLook& look, QSize size) {
  return std::min(size.width(), size.height()) * (0.05 + 0.045 * std::log(1 + look.LengthMm));
}

} // namespace

QImage HandfulView(const TSeedLook& look, QSize size, TRandom& random) {
  QImage image = Canvas(size, QColor(0xe9, 0xe1, 0xd0), QColor(0xcf, 0xc3, 0xaa), random);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double length = HandfulLengthPixels(look, size);
  const double pixelsPerMm = length / look.LengthMm;
  const double seedArea = length * look.WidthMm * pixelsPerMm * 0.8;
  const int count = std::clamp(static_cast<int>(0.3 * size.width() * size.height() / seedArea), 6, 180);
  const QPointF centre(size.width() * random.Between(0.42, 0.58), size.height() * random.Between(0.42, 0.58));
  for (int i = 0; i < count; ++i) {
    const double margin = length * 0.3;
    const QPointF at(std::clamp(centre.x() + random.Around(size.width() * 0.24), margin, size.width() - margin),
                     std::clamp(centre.y() + random.Around(size.height() * 0.24), margin, size.height() - margin));
    DrawSeed(p, look, {at, random.Between(0, 360), pixelsPerMm}, random);
  }
  return image;
}

QImage CloseUpView(const TSeedLook& look, QSize size, TRandom& random) {
  QImage image = Canvas(size, QColor(0x7d, 0x74, 0x68), QColor(0x4e, 0x47, 0x3f), random);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double pixelsPerMm = std::min(0.62 * size.width() / look.LengthMm, 0.62 * size.height() / look.WidthMm);
  // Two neighbours cut by the frame behind the one in focus, as in a macro photograph.
  DrawSeed(p, look, {QPointF(size.width() * 0.08, size.height() * 0.12), random.Between(0, 360), pixelsPerMm}, random);
  DrawSeed(p, look, {QPointF(size.width() * 0.95, size.height() * 0.92), random.Between(0, 360), pixelsPerMm}, random);
  DrawSeed(p, look, {QPointF(size.width() * 0.5, size.height() * 0.5), random.Between(-25, 25), pixelsPerMm}, random);
  return image;
}

QImage RowWithScaleView(const TSeedLook& look, QSize size, TRandom& random) {
  QImage image = Canvas(size, QColor(0xfb, 0xfa, 0xf6), QColor(0xec, 0xea, 0xe2), random);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Laid out for the 460x260 box that shows it from its top-left corner; a larger
  // picture only adds margin the box clips away.
  const QSizeF area(std::min(size.width(), 460), std::min(size.height(), 260));
  const int count = look.LengthMm >= 10 ? 4 : look.LengthMm >= 5 ? 6 : 8;
  const double pitchMm = look.LengthMm * 1.3;
  const double pixelsPerMm =
      std::min({area.width() * 0.86 / (count * pitchMm), area.height() * 0.45 / look.WidthMm, 36.0});
  const double left = area.width() * 0.07;
  const double rowY = area.height() * 0.4;
  for (int i = 0; i < count; ++i) {
    const QPointF at(left + (i + 0.5) * pitchMm * pixelsPerMm, rowY + random.Around(2));
    DrawSeed(p, look, {at, random.Around(6), pixelsPerMm}, random);
  }

  // The millimetre scale: a tick each millimetre, longer each 5 and 10. No figures:
  // the seed pictures carry no text at all.
  const double rulerTop = area.height() * 0.74;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf3, 0xe9, 0xb8));
  p.drawRect(QRectF(left - 6, rulerTop, size.width() - left + 6, area.height() * 0.2));
  const double millimetres = (size.width() - left) / pixelsPerMm;
  for (int mm = 0; mm <= millimetres; ++mm) {
    const double x = left + mm * pixelsPerMm;
    const double tick = mm % 10 == 0 ? 0.16 : mm % 5 == 0 ? 0.11 : 0.06;
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), mm % 10 == 0 ? 1.4 : 1.0));
    p.drawLine(QPointF(x, rulerTop), QPointF(x, rulerTop + area.height() * tick));
  }
  return image;
}

QImage SingleSeedView(const TSeedLook& look, QSize size, TRandom& random) {
  QImage image = Canvas(size, QColor(0xd8, 0xdc, 0xde), QColor(0xa9, 0xae, 0xb2), random);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Standing upright, tip up, to use the tall box.
  const double pixelsPerMm = std::min(0.6 * size.height() / look.LengthMm, 0.7 * size.width() / look.WidthMm);
  DrawSeed(p, look, {QPointF(size.width() * 0.5, size.height() * 0.48), -90 + random.Around(4), pixelsPerMm}, random);
  return image;
}

QImage PlaceholderView(QSize size, const QString& text) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(0xee, 0xee, 0xee));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double unit = std::min(size.width(), size.height()) / 10.0;
  // An empty picture frame, crossed out, above the words.
  const QRectF frame(size.width() / 2.0 - 1.6 * unit, size.height() * 0.42 - 2.2 * unit, 3.2 * unit, 2.4 * unit);
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), unit * 0.12));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
  p.setPen(QPen(QColor(0xb0, 0x30, 0x30), unit * 0.14, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(frame.topLeft(), frame.bottomRight());
  p.drawLine(frame.bottomLeft(), frame.topRight());

  QFont font("Liberation Sans");
  font.setPixelSize(static_cast<int>(unit * 1.1));
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.drawText(QRectF(0, size.height() * 0.55, size.width(), unit * 2), Qt::AlignCenter, text);
  return image;
}
