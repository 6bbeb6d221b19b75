#pragma once
// Turning the colour and font columns of a window definition into Qt's terms.

#include "layouts/WindowDefinition.h"

#include <QColor>
#include <QFont>

class QWidget;

// A definition colour as Qt colour: RGB as given, system colours from the
// application's palette. A colour of none gives the fallback.
QColor ColourOf(const TColour& colour, const QColor& fallback = QColor());

// The font a row asks for. A row without a family takes the window's default font.
QFont FontOf(const TFontStyle& wanted, const QFont& windowDefault);

// Sets the widget's font from its row, resolved against its window's default font.
void ApplyRowFont(QWidget& widget, const TFontStyle& wanted);

// Places the widget by its row: design name, position, size, visibility at start.
void ApplyRowPlacement(QWidget& widget, const TControlRow& row);

// The height of a line of text in the font: its ascent and its descent, each rounded
// up to whole pixels, so that every pixel a glyph may touch is inside.
int LineHeight(const QFont& font);
