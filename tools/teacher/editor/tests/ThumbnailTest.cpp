// A thumbnail is the game's picture box drawn smaller: at full size it is the box's drawing
// pixel for pixel, in every slot of every look; smaller or on a denser screen, the picture
// covers the same part of the box.

#include "core/DisplayGeometry.h"
#include "core/ErrorReportText.h"
#include "core/PictureError.h"
#include "core/Utf8Path.h"
#include "desktop/controls/PictureBox.h"
#include "layouts/LookBoxes.h"
#include "tests/support/JpegFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tools/teacher/editor/ThumbnailRendering.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

namespace {

// What names the case in a failure message, so a mismatch tells which picture caused it.
struct TPicture {
  const char* What;
  std::vector<std::uint8_t> Bytes;
};

// The sizes take different paths through scaling and clipping: landscape and portrait, much larger
// than a thumbnail and very small, one of them progressive.
std::vector<TPicture> Pictures() {
  return {
      {"box-sized for obr/2", GradientJpeg(460, 260)},
      {"a camera's photo", SmoothJpeg(4000, 3000)},
      {"a tall phone photo, progressive", GradientJpeg(1200, 1600, true)},
      {"smaller than every box", GradientJpeg(96, 64)},
  };
}

// The reference for the comparison: a real TPictureBox loads the file and is rendered off screen,
// one image pixel to each logical pixel.
QImage BoxDrawing(const TControlRow& row, const std::string& path) {
  TPictureBox box(row, nullptr);
  box.LoadPicture(path);
  QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Empty flags leave out the widget's background, which the default flags would paint, so pixels
  // outside the picture keep the transparent fill.
  box.render(&image, {}, {}, QWidget::RenderFlags());
  return image;
}

// The part of the image the picture covers.
QRect Covered(const QImage& image) {
  // A null QRect united with a pixel gives that pixel's rectangle, so this grows into the bounding
  // rectangle. A fully transparent image leaves it null, and holes inside the picture go
  // unnoticed.
  QRect covered;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0)
        covered |= QRect(x, y, 1, 1);
  return covered;
}

} // namespace

class ThumbnailTest : public QObject {
  Q_OBJECT

private slots:
  void AtFullSizeItIsThePictureBoxsDrawing();
  void SmallerItCoversTheSamePartOfTheBox();
  void AFileTheGameCannotShowGivesTheGamesMessage();
};

// Goes through every look and slot at scale 1 and device ratio 1, where no rounding can excuse a
// difference, and so asks for equality instead of a tolerance.
void ThumbnailTest::AtFullSizeItIsThePictureBoxsDrawing() {
  const TScratchFolder scratch;
  for (const TPicture& picture : Pictures()) {
    // Each picture overwrites the one before under the same name, so path must be read again for
    // each one.
    scratch.Write("photo.jpg", picture.Bytes);
    const std::string path = Utf8FromPath(scratch.Path() / "photo.jpg");
    for (std::size_t look = 0; look < AllLooks().size(); ++look)
      for (int slot = 0; slot < 4; ++slot) {
        const QByteArray what =
            QByteArray(picture.What) + ", look " + AllLooks()[look].Name.data() + ", slot " + QByteArray::number(slot);
        const TThumbnail thumbnail =
            RenderThumbnail(PathFromUtf8(path), SlotBoxOfLook(static_cast<int>(look), slot), 1.0, 1.0);
        QVERIFY2(thumbnail.Error.isEmpty(), what.constData());
        const QImage box = BoxDrawing(QuizPictureRow(AllLooks()[look].Look, slot), path);
        // QImage's comparison also looks at the format, so the thumbnail is first converted to the
        // one BoxDrawing uses.
        QVERIFY2(thumbnail.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied) == box, what.constData());
      }
  }
}

// Exact pixels cannot be compared once the picture is scaled, so this works out from DrawnRect
// where the picture should lie and compares only the rectangles.
void ThumbnailTest::SmallerItCoversTheSamePartOfTheBox() {
  const TScratchFolder scratch;
  for (const TPicture& picture : Pictures()) {
    scratch.Write("photo.jpg", picture.Bytes);
    const std::filesystem::path file = scratch.Path() / "photo.jpg";
    for (const double deviceRatio : {1.0, 1.5, 2.0})
      for (int slot = 0; slot < 4; ++slot) {
        const QByteArray what =
            QByteArray(picture.What) + ", slot " + QByteArray::number(slot) + " at " + QByteArray::number(deviceRatio);
        const TBoxView box = SlotBoxOfLook(0, slot);
        const TThumbnail thumbnail = RenderThumbnail(file, box, 0.3, deviceRatio);
        QVERIFY2(!thumbnail.Image.isNull(), what.constData());
        // Device pixels per logical pixel of the box: at device ratio 1.5 it is 0.45, so a box 101
        // wide needs 45.45 pixels, rounded up to 46.
        const double ratio = 0.3 * deviceRatio;
        // The image is the box in device pixels, to be shown at 0.3 of its logical size.
        QCOMPARE(thumbnail.Image.size(), QSize(static_cast<int>(std::ceil(box.Size.Width * ratio)),
                                               static_cast<int>(std::ceil(box.Size.Height * ratio))));
        QCOMPARE(thumbnail.Image.devicePixelRatio(), deviceRatio);
        // Qt decodes the whole picture here, so its dimensions do not come from the rendering
        // under test.
        const QImage decoded = [&] {
          QImage image;
          image.loadFromData(picture.Bytes.data(), static_cast<int>(picture.Bytes.size()), "JPG");
          return image;
        }();
        const TRect drawn = DrawnRect({decoded.width(), decoded.height()}, box.Size, box.Mode, box.Centred);
        // A picture drawn at its own size can reach past the box; only the part inside can appear
        // in the thumbnail.
        const QRect inBox = QRect(drawn.Left, drawn.Top, drawn.Width, drawn.Height)
                                .intersected({0, 0, box.Size.Width, box.Size.Height});
        // Edges go to the nearest pixel and sizes up: at ratio 0.3, left 10 and width 101 become 3
        // and 31.
        const QRect expected(
            static_cast<int>(std::lround(inBox.left() * ratio)), static_cast<int>(std::lround(inBox.top() * ratio)),
            static_cast<int>(std::ceil(inBox.width() * ratio)), static_cast<int>(std::ceil(inBox.height() * ratio)));
        const QRect covered = Covered(thumbnail.Image);
        // Position and size are rounded separately, so each may be one pixel off.
        QVERIFY2(std::abs(covered.left() - expected.left()) <= 1 && std::abs(covered.top() - expected.top()) <= 1 &&
                     std::abs(covered.width() - expected.width()) <= 1 &&
                     std::abs(covered.height() - expected.height()) <= 1,
                 what.constData());
      }
  }
}

void ThumbnailTest::AFileTheGameCannotShowGivesTheGamesMessage() {
  const TScratchFolder scratch;
  // A PNG signature under a .jpg name: the file opens, so the failure has to come from its
  // content.
  scratch.Write("png.jpg", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0});
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing.jpg", "Cannot open file " + Utf8FromPath(scratch.Path() / "missing.jpg")},
      {"png.jpg",     "JPEG error #52"},
  };
  // clang-format on
  for (const auto& [name, message] : cases) {
    const TThumbnail thumbnail = RenderThumbnail(scratch.Path() / name, SlotBoxOfLook(0, 0), 0.3, 1.0);
    QVERIFY(thumbnail.Image.isNull());
    QCOMPARE(thumbnail.Error.toStdString(), message);
  }
}

// QTEST_MAIN creates the application object, without which no TPictureBox could be constructed.
QTEST_MAIN(ThumbnailTest)
#include "ThumbnailTest.moc"
