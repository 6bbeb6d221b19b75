/*
 * Resolves a row's colours and fonts against defaults, then applies font, place and visibility to
 * a widget; controls call these while being built.
 */
#include "desktop/controls/ControlStyle.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QWidget>

#include <cmath>

QColor ColourOf(const TColour& colour, const QColor& fallback) {
  // Zero is a real colour, black, so only a negative value means no RGB was given.
  if (colour.Rgb >= 0)
    return QColor::fromRgb(static_cast<QRgb>(colour.Rgb));
  const QPalette palette = QApplication::palette();
  switch (colour.System) {
  case TSystemColour::WindowText: return palette.color(QPalette::WindowText);
  case TSystemColour::WindowBackground: return palette.color(QPalette::Base);
  case TSystemColour::ButtonFace: return palette.color(QPalette::Button);
  case TSystemColour::None: break;
  }
  return fallback;
}

QFont FontOf(const TFontStyle& wanted, const QFont& windowDefault) {
  // With neither family nor size given, bold and italic are not looked at.
  if (wanted.Family == nullptr && wanted.PixelSize <= 0)
    return windowDefault;
  QFont font = windowDefault;
  if (wanted.Family != nullptr)
    font.setFamilies({QString::fromUtf8(wanted.Family)});
  if (wanted.PixelSize > 0)
    font.setPixelSize(wanted.PixelSize);
  font.setBold(wanted.Bold);
  font.setItalic(wanted.Italic);
  return font;
}

void ApplyRowFont(QWidget& widget, const TFontStyle& wanted) {
  const QWidget* window = widget.window();
  // A top-level widget is its own window, so it starts from the application's font instead.
  widget.setFont(FontOf(wanted, window != &widget ? window->font() : QApplication::font()));
}

void ApplyRowPlacement(QWidget& widget, const TControlRow& row) {
  widget.setObjectName(QString::fromUtf8(row.Name));
  widget.setGeometry(row.Left, row.Top, row.Width, row.Height);
  if (!row.Visible)
    widget.hide();
}

int LineHeight(const QFont& font) {
  const QFontMetricsF metrics(font);
  // Rounded apart, 11.2 and 2.7 give 12 + 3 = 15, where rounding the sum 13.9 gives 14.
  return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}
