#pragma once
// The part of a decoded picture that a box shows, cut out and scaled to the pixels it is
// drawn in. The game's picture box and the teacher's window's thumbnails both draw through
// it, so a thumbnail shows exactly what the game shows.

#include "core/ShownPart.h"

#include <QImage>
#include <QPoint>

// held: the decoded pixels, lying at heldAt in the scaled picture. A null image when none of
// them is shown.
QImage ShownPartImage(const QImage& held, QPoint heldAt, const TShownPixels& shown);
