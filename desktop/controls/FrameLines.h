#pragma once
// The 1-px lines of frames and bevels, drawn as filled rectangles of whole logical
// pixels. A pen's line straddles its coordinate, so at a scale of 1.5 or 2 it lands
// half a device pixel off and leaves gaps; a filled rectangle covers whole device
// pixels at every scale, and neighbouring lines meet.

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;
class QWidget;

// A 1-px outline just inside rect.
void DrawOutline(QPainter& painter, const QRect& rect, const QColor& colour);

// The classic two-line frame just inside rect: the outer line's top and left, its bottom
// and right, then the inner line's top and left, and its bottom and right. The bottom and
// right lines run to the corners.
struct TShades {
  QColor OuterTopLeft;
  QColor OuterBottomRight;
  QColor InnerTopLeft;
  QColor InnerBottomRight;
};
void DrawShades(QPainter& painter, const QRect& rect, const TShades& shades);

// A raised button bevel in the palette's colours: light and shadow outside, the face's
// light and dark inside.
TShades RaisedShades(const QPalette& colours);
// A pressed button (not a default one): the raised bevel turned inside out.
TShades PressedShades(const QPalette& colours);
// The sunken border of an input field, always in the system's colours: dark grey and
// black on top and left, white and the button face on bottom and right, outside in.
TShades SunkenFieldShades();

// How a button's face stands: raised, pushed in (the raised bevel turned inside out), or
// pressed flat (a dark outline, as a pressed default button shows).
enum class TButtonStance { Raised, Sunken, Flat };

// The face of a push button: the heavy outline of the button Enter presses when framed,
// then the bevel of its stance on the button colour. Returns the face inside the heavy
// outline, where the caption goes.
QRect DrawButtonFace(QPainter& painter, const QRect& rect, const QPalette& colours, bool framed, TButtonStance stance);

// The dotted focus rectangle of a focused button, inside its bevel.
void DrawButtonFocus(QPainter& painter, const QWidget& button, const QPalette& colours);
