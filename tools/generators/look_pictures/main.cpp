// Draws the looks' decorative pictures into the layout folders:
//   make_look_pictures [LAYOUTS_DIR]
// Every run writes the same bytes, so the committed files change only when the drawing does.

#include "tools/generators/look_pictures/BmpWriter.h"
#include "tools/generators/look_pictures/FalconPicture.h"
#include "tools/generators/look_pictures/GrainPattern.h"
#include "tools/generators/look_pictures/NightArcherPicture.h"

#include "jpegkit/JpegWriter.h"
#include "tools/generators/common/QImageJpeg.h"

#include <QDir>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  const QDir layouts(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LOOK_PICTURES_LAYOUTS_DIR));
  try {
    const auto path = [&layouts](const char* file) { return layouts.filePath(file).toStdString(); };
    const QImage falcon = DrawFalconPicture(QSize(1488, 1984));
    // Two encodings of the same picture, as the splash look keeps them apart.
    WriteFileBytes(path("splash/backdrop.jpg"), EncodeJpeg(falcon, 80, TChromaResolution::Half));
    WriteFileBytes(path("splash/splash.jpg"), EncodeJpeg(falcon, 88, TChromaResolution::Full));
    WriteFileBytes(path("splash/pattern.bmp"), EncodeBmp24(DrawGrainPattern(QSize(181, 269))));
    WriteFileBytes(path("backdrop/backdrop.jpg"),
                   EncodeJpeg(DrawNightArcherPicture(QSize(1024, 768)), 85, TChromaResolution::Half));
  } catch (const std::exception& error) {
    std::cerr << "make_look_pictures: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
