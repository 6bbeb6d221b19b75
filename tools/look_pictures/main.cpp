// Draws the looks' decorative pictures into the layout folders:
//   make_look_pictures [LAYOUTS_DIR]
// Every run writes the same bytes, so the committed files change only when the drawing does.

#include "bmp_writer.h"
#include "falcon_picture.h"
#include "grain_pattern.h"
#include "jpeg_writer.h"
#include "night_archer_picture.h"

#include <QDir>

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace looks;
    const QDir layouts(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LOOK_PICTURES_LAYOUTS_DIR));
    try {
        const QImage falcon = drawFalconPicture(QSize(1488, 1984));
        // Two encodings of the same picture, as the splash look keeps them apart.
        writeFileBytes(layouts.filePath("splash/backdrop.jpg"), encodeJpeg(falcon, 80, ChromaSubsampling::Half420));
        writeFileBytes(layouts.filePath("splash/splash.jpg"), encodeJpeg(falcon, 88, ChromaSubsampling::Full444));
        writeFileBytes(layouts.filePath("splash/pattern.bmp"), encodeBmp24(drawGrainPattern(QSize(181, 269))));
        writeFileBytes(layouts.filePath("backdrop/backdrop.jpg"),
                       encodeJpeg(drawNightArcherPicture(QSize(1024, 768)), 85, ChromaSubsampling::Half420));
    } catch (const std::exception& error) {
        std::cerr << "make_look_pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
