#pragma once

#include <QImage>
#include <QSize>

// A falcon perched on a branch, side view facing left, before a blurred green background.
// Drawn in a 1000 x 1333 design space and scaled to any portrait size.
QImage DrawFalconPicture(QSize size);
