#pragma once
// The four views of one seed that a question shows together, and the placeholders.
// Each view takes the picture's size in pixels, so the set can mix pictures larger and
// smaller than the boxes they are shown in.

#include "tools/generators/common/Random.h"
#include "tools/generators/sample_set/SeedLooks.h"

#include <QImage>
#include <QString>

QImage HandfulView(const TSeedLook& look, QSize size, TRandom& random);      // slot 0
QImage CloseUpView(const TSeedLook& look, QSize size, TRandom& random);      // slot 1
QImage RowWithScaleView(const TSeedLook& look, QSize size, TRandom& random); // slot 2
QImage SingleSeedView(const TSeedLook& look, QSize size, TRandom& random);   // slot 3

// Says plainly that there is no picture.
QImage PlaceholderView(QSize size, const QString& text);
