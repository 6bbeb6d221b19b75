/*
 * Draws a picture file into an image of its whole box. The box comes from SlotBoxOfLook;
 * RenderThumbnail sets its pixel ratio, then uses it twice: to tell the decoder which part is
 * needed, and to find where the decoded pixels go. An exception on the way becomes the thumbnail's
 * Error.
 */
#include "tools/teacher/editor/ThumbnailRendering.h"

#include "core/PictureFile.h"
#include "core/Utf8Path.h"
#include "desktop/controls/ShownPartImage.h"
#include "layouts/LookBoxes.h"

#include <QPainter>

#include <cmath>
#include <exception>

// look must be a valid index into AllLooks(). The ratio 1.0 is replaced in RenderThumbnail's own
// copy of the box.
TBoxView SlotBoxOfLook(int look, int slot) {
  const TControlRow& row = QuizPictureRow(AllLooks()[static_cast<std::size_t>(look)].Look, slot);
  return {{row.Width, row.Height}, row.Mode, row.Centred, 1.0};
}

namespace {

int Scaled(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

} // namespace

TThumbnail RenderThumbnail(const std::filesystem::path& file, TBoxView box, double boxScale, double deviceRatio) {
  // The box seen on a screen of boxScale x deviceRatio device pixels per game pixel: the game's
  // geometry then decodes and places exactly the pixels a thumbnail of that size shows.
  box.DevicePixelRatio = boxScale * deviceRatio;
  TThumbnail thumbnail;
  try {
    const TDecodedPicture picture = LoadPictureFile(Utf8FromPath(file), [&](int width, int height) {
      return ShownPartIn({width, height}, box);
    });
    const TShownPixels shown =
        ShownPixelsIn({picture.NominalWidth, picture.NominalHeight}, {picture.ScaledWidth, picture.ScaledHeight}, box);
    const double ratio = box.DevicePixelRatio;
    // Rounded up so the box fits whole: 233 game pixels at 0.3 x 2 make 139.8, so the image is 140
    // wide.
    QImage image(static_cast<int>(std::ceil(box.Size.Width * ratio)),
                 static_cast<int>(std::ceil(box.Size.Height * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Borrows the decoder's buffer without copying it, so picture must outlive held.
    const QImage held(picture.Pixels.data(), picture.Width, picture.Height, picture.Width * 4, QImage::Format_RGB32);
    const QImage part = ShownPartImage(held, {picture.Left, picture.Top}, shown);
    if (!part.isNull()) {
      QPainter painter(&image);
      painter.drawImage(QPoint(Scaled(shown.InBox.Left, ratio), Scaled(shown.InBox.Top, ratio)), part);
    }
    // Set only after painting: until then the painter's coordinates are plain image pixels, as the
    // scaled offsets above expect.
    image.setDevicePixelRatio(deviceRatio);
    thumbnail.Image = std::move(image);
  } catch (const std::exception& error) {
    thumbnail.Error = QString::fromUtf8(error.what());
  }
  return thumbnail;
}
