#pragma once
// The references a question's pictures are measured against, each taking a picture
// from its file to what its box paints:
//  - the fair Qt program: QImageReader told the drawn size (fit, stretch) or the visible
//    part (plain), then a pixmap;
//  - the naive Qt program: the whole picture loaded, then smoothly scaled to its box;
//  - the floor: libjpeg decoding exactly the pixels shown (the smallest DCT scale that
//    covers a fitted or stretched picture; only the visible columns and rows of a plain
//    one), the file read at once, straight into an image that is drawn as it is.
// Each throws std::runtime_error when it cannot load the picture. They draw one pixel per
// device pixel, as the offscreen platform the benches run on does.

#include "layouts/WindowDefinition.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <string>

// What a box paints: Source of the pixmap (or of the image when there is no pixmap)
// drawn at Position in the box.
struct TPreparedPicture {
  QPixmap Pixmap;
  QImage Image;
  QRect Source;
  QPoint Position;
};

TPreparedPicture LoadFairQt(const std::string& path, const TControlRow& box);
TPreparedPicture LoadNaiveQt(const std::string& path, const TControlRow& box);
TPreparedPicture LoadFloor(const std::string& path, const TControlRow& box);
