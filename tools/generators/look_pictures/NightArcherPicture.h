#pragma once

#include <QImage>
#include <QSize>

// A skeleton archer on a mountain ridge at night, drawing a bow with a glowing arrow. Drawn in
// a 1024 x 768 design space and scaled to any landscape size; kept dark because quiz pictures
// and navy labels lie over it.
QImage DrawNightArcherPicture(QSize size);
