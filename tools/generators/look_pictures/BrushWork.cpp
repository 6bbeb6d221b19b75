/*
 * Shared painting helpers: blur and grain work on whole pictures, while glow and scaling act on a
 * painter that the caller has already opened.
 */
#include "tools/generators/look_pictures/BrushWork.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

QImage Softened(const QImage& picture, int shrinkFactor, int passes) {
  const QSize full = picture.size();
  // With factor 24 a 1000 x 1333 picture shrinks to 41 x 55; the lower bound of 1 keeps tiny
  // pictures from vanishing.
  const QSize small(std::max(1, full.width() / shrinkFactor), std::max(1, full.height() / shrinkFactor));
  QImage result = picture;
  for (int pass = 0; pass < passes; ++pass) {
    result = result.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return result.convertToFormat(picture.format());
}

void AddGrain(QImage& picture, int amplitude, std::uint64_t seed) {
  picture = picture.convertToFormat(QImage::Format_RGB32);
  TRandom rng(seed);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      // Amplitude 2 gives a remainder of 0 to 4, hence a shift of -2 to 2, shared by all three
      // channels so that the grain changes brightness, not hue.
      const int shift = static_cast<int>(rng.Next() % static_cast<std::uint64_t>(2 * amplitude + 1)) - amplitude;
      const QRgb c = line[x];
      line[x] = qRgb(std::clamp(qRed(c) + shift, 0, 255), std::clamp(qGreen(c) + shift, 0, 255),
                     std::clamp(qBlue(c) + shift, 0, 255));
    }
  }
}

void PaintGlow(QPainter& painter, QPointF centre, double radius, QColor core, double coreShare) {
  QRadialGradient gradient(centre, radius);
  // The rim keeps the core's colour and loses only its opacity.
  QColor rim = core;
  rim.setAlpha(0);
  gradient.setColorAt(0.0, core);
  // Staying below 1.0 keeps this stop from coinciding with the transparent rim.
  gradient.setColorAt(std::clamp(coreShare, 0.0, 0.99), core);
  gradient.setColorAt(1.0, rim);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(centre, radius, radius);
}

void ScaleToDesign(QPainter& painter, QSize size, double designWidth, double designHeight) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size.width() / designWidth, size.height() / designHeight);
}
