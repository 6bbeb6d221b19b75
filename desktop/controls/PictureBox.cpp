#include "desktop/controls/PictureBox.h"

#include "core/PictureError.h"
#include "desktop/controls/ControlStyle.h"
#include "desktop/controls/ShownPartImage.h"

#include <QFile>
#include <QPainter>

#include <cstdint>
#include <utility>

TPictureBox::TPictureBox(const TControlRow& row, QWidget* parent)
    : QWidget(parent), Mode_(row.Mode), Centred_(row.Centred) {
  ApplyRowPlacement(*this, row);
  setFocusPolicy(Qt::NoFocus);
}

TBoxView TPictureBox::View() const { return {{width(), height()}, Mode_, Centred_, devicePixelRatioF()}; }

TShownPartFor TPictureBox::ShownPartFor() const {
  return [this](int nominalWidth, int nominalHeight) { return ShownPartIn({nominalWidth, nominalHeight}, View()); };
}

void TPictureBox::LoadPicture(const std::string& path) { SetPicture(LoadPictureFile(path, ShownPartFor())); }

void TPictureBox::SetPicture(const TDecodedPicture& picture) {
  // The decoder wrote the drawn pixel format: this only looks at its pixels.
  const QImage held(picture.Pixels.data(), picture.Width, picture.Height, picture.Width * 4, QImage::Format_RGB32);
  SetImage(held, {picture.Left, picture.Top}, {picture.ScaledWidth, picture.ScaledHeight},
           {picture.NominalWidth, picture.NominalHeight});
}

void TPictureBox::Clear() {
  PendingResource_.clear();
  Nominal_ = {};
  HeldSize_ = QSize();
  DrawnPart_ = QPixmap();
  DrawnPartRect_ = QRect();
  update();
}

void TPictureBox::LoadEmbeddedPicture(const QString& resourcePath) {
  if (!QFile::exists(resourcePath))
    throw TPictureError("Cannot open file " + resourcePath.toStdString());
  PendingResource_ = resourcePath;
  if (isVisible())
    DecodePendingPicture();
}

// Lazy decoding is a cache fill: the box looks the same before and after it.
void TPictureBox::DecodePendingPicture() const {
  if (PendingResource_.isEmpty())
    return;
  auto& self = const_cast<TPictureBox&>(*this);
  const QString resourcePath = std::exchange(self.PendingResource_, QString());
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly))
    throw TPictureError("Cannot open file " + resourcePath.toStdString());
  if (HasJpegExtension(resourcePath.toStdString())) {
    const QByteArray bytes = file.readAll();
    self.SetPicture(DecodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()), ShownPartFor()));
    return;
  }
  QImage image;
  if (!image.load(&file, "BMP"))
    throw TPictureError("Bitmap image is not valid: " + resourcePath.toStdString());
  self.SetImage(image, {0, 0}, image.size(), {image.width(), image.height()});
}

// Keeps only the visible part of the picture, already at the size it is drawn at: a
// repaint is a copy and never a rescale, and no more pixels are held than are shown.
// The box's size is fixed when it is built, so the part never has to be made again.
void TPictureBox::SetImage(const QImage& held, QPoint heldAt, QSize scaledSize, TSize nominal) {
  const TBoxView view = View();
  const TShownPixels shown = ShownPixelsIn(nominal, {scaledSize.width(), scaledSize.height()}, view);
  const QRect visible(shown.InBox.Left, shown.InBox.Top, shown.InBox.Width, shown.InBox.Height);
  QPixmap part;
  QImage image = ShownPartImage(held, heldAt, shown);
  if (!image.isNull()) {
    part = QPixmap::fromImage(std::move(image));
    if (part.isNull())
      throw PictureOutOfMemory();
    part.setDevicePixelRatio(view.DevicePixelRatio);
  }
  Nominal_ = nominal;
  HeldSize_ = held.size();
  DrawnPart_ = std::move(part);
  DrawnPartRect_ = DrawnPart_.isNull() ? QRect() : visible;
  update();
}

bool TPictureBox::HasPicture() const {
  DecodePendingPicture();
  return HeldSize_.isValid();
}

TRect TPictureBox::PictureRect() const {
  if (!HasPicture())
    return {};
  return DrawnRect(Nominal_, {width(), height()}, Mode_, Centred_);
}

QSize TPictureBox::HeldSize() const {
  DecodePendingPicture();
  return HeldSize_;
}

TDisplayMode TPictureBox::Mode() const { return Mode_; }

bool TPictureBox::Centred() const { return Centred_; }

void TPictureBox::paintEvent(QPaintEvent*) {
  DecodePendingPicture();
  if (DrawnPart_.isNull())
    return;
  QPainter painter(this);
  painter.drawPixmap(DrawnPartRect_.topLeft(), DrawnPart_);
}

void TPictureBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  DecodePendingPicture();
}
