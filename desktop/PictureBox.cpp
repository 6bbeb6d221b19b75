/*
 * Shows one picture in a box, keeping just the visible pixels, already scaled for the screen. A
 * file is decoded at once; an embedded resource is noted by its path and decoded when the box is
 * shown, painted or asked about its picture. Both routes end in SetImage, which records the sizes,
 * builds the drawn part for the box's current size and requests a repaint. Painting then merely
 * copies that pixmap.
 */
#include "PictureBox.h"

#include "ControlStyle.h"
#include "PictureError.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

TPictureBox::TPictureBox(const TControlRow& row, QWidget* parent)
    : QWidget(parent), Mode_(row.Mode), Centred_(row.Centred) {
  ApplyRowPlacement(*this, row);
  setFocusPolicy(Qt::NoFocus);
}

TDrawSizeFor TPictureBox::DrawSizeFor() const {
  if (Mode_ == TDisplayMode::Plain)
    return {}; // drawn at its own size: nothing to save
  // The function reads the box's size when it is called and holds a pointer to the box, so it must
  // not outlive it.
  return [this](int nominalWidth, int nominalHeight) {
    const TRect drawn = DrawnRect({nominalWidth, nominalHeight}, {width(), height()}, Mode_, Centred_);
    const qreal ratio = devicePixelRatioF();
    // Rounded up to cover the last partial device pixel: 333 logical pixels at ratio 1.5 make
    // 499.5, so 500.
    return TSize{static_cast<int>(std::ceil(drawn.Width * ratio)), static_cast<int>(std::ceil(drawn.Height * ratio))};
  };
}

void TPictureBox::LoadPicture(const std::string& path) { SetPicture(LoadPictureFile(path, DrawSizeFor())); }

void TPictureBox::SetPicture(TDecodedPicture picture) {
  QImage image(picture.Width, picture.Height, QImage::Format_RGB888);
  const int rowBytes = picture.Width * 3;
  for (int y = 0; y < picture.Height; ++y)
    std::copy_n(picture.Rgb.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes, image.scanLine(y));
  SetImage(std::move(image), {picture.NominalWidth, picture.NominalHeight});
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
  // The path is cleared before decoding, so a broken resource throws once instead of again at each
  // repaint.
  const QString resourcePath = std::exchange(self.PendingResource_, QString());
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly))
    throw TPictureError("Cannot open file " + resourcePath.toStdString());
  if (resourcePath.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) {
    const QByteArray bytes = file.readAll();
    self.SetPicture(DecodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()), DrawSizeFor()));
    return;
  }
  QImage image;
  if (!image.load(&file, "BMP"))
    throw TPictureError("Bitmap image is not valid: " + resourcePath.toStdString());
  const TSize nominal{image.width(), image.height()};
  self.SetImage(std::move(image), nominal);
}

void TPictureBox::SetImage(QImage image, TSize nominal) {
  Nominal_ = nominal;
  // The image itself is not kept, so its size is stored here and also marks that a picture is
  // present.
  HeldSize_ = image.size();
  PrepareDrawnPart(image);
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

void TPictureBox::PrepareDrawnPart(const QImage& image) {
  DrawnPart_ = QPixmap();
  DrawnPartRect_ = QRect();
  const TRect drawn = DrawnRect(Nominal_, {width(), height()}, Mode_, Centred_);
  const QRect drawnRect(drawn.Left, drawn.Top, drawn.Width, drawn.Height);
  const QRect visible = drawnRect.intersected(rect());
  if (visible.isEmpty())
    return;
  // The part of the held pixels that lands in the visible rectangle.
  const double sx = static_cast<double>(image.width()) / drawn.Width;
  const double sy = static_cast<double>(image.height()) / drawn.Height;
  // For example, a held width of 800 drawn 400 wide at Left -50 in a box 300 wide gives sx 2; the
  // visible part starts at 0, so the source starts at 100 and is 600 wide.
  const QRect source(static_cast<int>(std::floor((visible.left() - drawn.Left) * sx)),
                     static_cast<int>(std::floor((visible.top() - drawn.Top) * sy)),
                     std::max(1, static_cast<int>(std::ceil(visible.width() * sx))),
                     std::max(1, static_cast<int>(std::ceil(visible.height() * sy))));
  const qreal ratio = devicePixelRatioF();
  const QSize target(static_cast<int>(std::ceil(visible.width() * ratio)), static_cast<int>(std::ceil(visible.height() * ratio)));
  QImage part = image.copy(source);
  // Scaling once here spares each repaint the work.
  if (part.size() != target)
    part = part.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  DrawnPart_ = QPixmap::fromImage(std::move(part));
  // Makes the pixmap measure the visible rectangle in logical pixels again, so paintEvent can draw
  // it unscaled.
  DrawnPart_.setDevicePixelRatio(ratio);
  DrawnPartRect_ = visible;
}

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
