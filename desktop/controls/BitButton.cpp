/*
 * Paints a button by hand in layers: face and frame, then caption, then focus mark, over the click
 * and key handling of QAbstractButton. Default_ stays as the row set it, while DefaultFrameShown_
 * starts from it and changes through ShowDefaultFrame.
 */
#include "desktop/controls/BitButton.h"

#include "desktop/controls/ControlStyle.h"
#include "desktop/controls/FrameLines.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

TBitButton::TBitButton(const TControlRow& row, QWidget* parent)
    : QAbstractButton(parent), Default_(row.Default), DefaultFrameShown_(row.Default) {
  ApplyRowPlacement(*this, row);
  ApplyRowFont(*this, row.Font);
  setText(QString::fromUtf8(row.Text));
  QPalette colours = palette();
  // A colour the row leaves as none falls back to the palette's own, which the paint code then
  // reads.
  colours.setColor(QPalette::Button, ColourOf(row.Colour, colours.color(QPalette::Button)));
  colours.setColor(QPalette::ButtonText, ColourOf(row.Font.Colour, colours.color(QPalette::ButtonText)));
  setPalette(colours);
  setFocusPolicy(Qt::StrongFocus);
}

QString TBitButton::Caption() const { return text(); }

void TBitButton::SetCaption(const QString& caption) { setText(caption); }

bool TBitButton::IsDefault() const { return Default_; }

void TBitButton::ShowDefaultFrame(bool shown) {
  // Calls may repeat the same value; stopping here saves a repaint.
  if (shown == DefaultFrameShown_)
    return;
  DefaultFrameShown_ = shown;
  update();
}

bool TBitButton::ShowsDefaultFrame() const { return DefaultFrameShown_; }

void TBitButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  // Pressed, a bit button is flat whether framed or not, and everything inside moves one pixel.
  QRect face = DrawButtonFace(painter, rect(), colours, DefaultFrameShown_ || hasFocus(),
                              isDown() ? TButtonStance::Flat : TButtonStance::Raised);
  // The moved rectangle serves the caption alone; the face is already painted in place.
  if (isDown())
    face.translate(1, 1);
  DrawCaption(painter, face);

  if (hasFocus())
    DrawButtonFocus(painter, *this, colours);
}

void TBitButton::DrawCaption(QPainter& painter, const QRect& face) const {
  // Line breaks count as spaces, so a caption stays on one line.
  const int flags = Qt::AlignCenter | Qt::TextSingleLine;
  if (isEnabled()) {
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(face, flags, text());
    return;
  }
  // Embossed: a light copy one pixel down and right under the grey caption.
  painter.setPen(palette().color(QPalette::Light));
  // The order matters: painted last, the light copy would cover parts of the dark one.
  painter.drawText(face.translated(1, 1), flags, text());
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawText(face, flags, text());
}
