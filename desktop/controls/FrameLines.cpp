/*
 * Paints outlines, bevels and focus marks for buttons and input fields. The shade functions only
 * pick four colours from a palette, and DrawShades lays them down as two nested frames.
 * DrawButtonFace combines outline, bevel and fill by stance; DrawButtonFocus has to come after it,
 * since the fill would cover the dots.
 */
#include "desktop/controls/FrameLines.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

void DrawOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
  if (rect.width() <= 0 || rect.height() <= 0)
    return;
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
  painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
  painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

void DrawShades(QPainter& painter, const QRect& rect, const TShades& shades) {
  const int x = rect.left(), y = rect.top(), w = rect.width(), h = rect.height();
  // Two lines on each side need four pixels, so a smaller rectangle gets no frame at all.
  if (w < 4 || h < 4)
    return;
  painter.fillRect(QRect(x, y, w - 1, 1), shades.OuterTopLeft);
  painter.fillRect(QRect(x, y, 1, h - 1), shades.OuterTopLeft);
  painter.fillRect(QRect(x, y + h - 1, w, 1), shades.OuterBottomRight);
  painter.fillRect(QRect(x + w - 1, y, 1, h), shades.OuterBottomRight);
  painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), shades.InnerTopLeft);
  painter.fillRect(QRect(x + 1, y + 1, 1, h - 3), shades.InnerTopLeft);
  painter.fillRect(QRect(x + 1, y + h - 2, w - 2, 1), shades.InnerBottomRight);
  painter.fillRect(QRect(x + w - 2, y + 1, 1, h - 2), shades.InnerBottomRight);
}

TShades RaisedShades(const QPalette& colours) {
  return {colours.color(QPalette::Light), colours.color(QPalette::Shadow), colours.color(QPalette::Midlight),
          colours.color(QPalette::Dark)};
}

TShades PressedShades(const QPalette& colours) {
  return {colours.color(QPalette::Shadow), colours.color(QPalette::Light), colours.color(QPalette::Dark),
          colours.color(QPalette::Button)};
}

TShades SunkenFieldShades() {
  // The application's palette, not a widget's, so a field's own colours don't reach its border.
  const QPalette system = QApplication::palette();
  return {system.color(QPalette::Dark), system.color(QPalette::Light), system.color(QPalette::Shadow),
          system.color(QPalette::Button)};
}

QRect DrawButtonFace(QPainter& painter, const QRect& rect, const QPalette& colours, bool framed, TButtonStance stance) {
  QRect face = rect;
  if (framed) {
    DrawOutline(painter, face, colours.color(QPalette::Shadow));
    face.adjust(1, 1, -1, -1);
  }
  if (stance == TButtonStance::Flat) {
    DrawOutline(painter, face, colours.color(QPalette::Dark));
    painter.fillRect(face.adjusted(1, 1, -1, -1), colours.color(QPalette::Button));
  } else {
    // The bevel takes two pixels a side where the flat outline takes one, so this fill starts
    // further in.
    painter.fillRect(face.adjusted(2, 2, -2, -2), colours.color(QPalette::Button));
    DrawShades(painter, face, stance == TButtonStance::Sunken ? PressedShades(colours) : RaisedShades(colours));
  }
  return face;
}

void DrawButtonFocus(QPainter& painter, const QWidget& button, const QPalette& colours) {
  QStyleOptionFocusRect focus;
  focus.initFrom(&button);
  // Four pixels clear the heavy outline's one and the bevel's two, with one to spare.
  focus.rect = button.rect().adjusted(4, 4, -4, -4);
  focus.backgroundColor = colours.color(QPalette::Button);
  button.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
}
