#include "PictureBox.h"

#include "ControlStyle.h"
#include "PictureError.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>

TPictureBox::TPictureBox(const TControlRow& row, QWidget* parent)
    : QWidget(parent), Mode_(row.Mode), Centred_(row.Centred) {
  ApplyRowPlacement(*this, row);
  setFocusPolicy(Qt::NoFocus);
}

TDrawSizeFor TPictureBox::DrawSizeFor() const {
  if (Mode_ == TDisplayMode::Plain)
    return {}; // drawn at its own size: nothing to save
  return [this](int nominalWidth, int nominalHeight) {
    const TRect drawn = DrawnRect({nominalWidth, nominalHeight}, {width(), height()}, Mode_, Centred_);
    const qreal ratio = devicePixelRatioF();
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
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly))
    throw TPictureError("Cannot open file " + resourcePath.toStdString());
  if (resourcePath.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) {
    const QByteArray bytes = file.readAll();
    SetPicture(DecodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                          DrawSizeFor()));
    return;
  }
  QImage image;
  if (!image.load(&file, "BMP"))
    throw TPictureError("Bitmap image is not valid: " + resourcePath.toStdString());
  const TSize nominal{image.width(), image.height()};
  SetImage(std::move(image), nominal);
}

void TPictureBox::SetImage(QImage image, TSize nominal) {
  Image_ = std::move(image);
  Nominal_ = nominal;
  update();
}

bool TPictureBox::HasPicture() const { return !Image_.isNull(); }

TRect TPictureBox::PictureRect() const {
  if (!HasPicture())
    return {};
  return DrawnRect(Nominal_, {width(), height()}, Mode_, Centred_);
}

QSize TPictureBox::HeldSize() const { return Image_.size(); }

TDisplayMode TPictureBox::Mode() const { return Mode_; }

bool TPictureBox::Centred() const { return Centred_; }

void TPictureBox::paintEvent(QPaintEvent*) {
  if (!HasPicture())
    return;
  const TRect drawn = PictureRect();
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(drawn.Left, drawn.Top, drawn.Width, drawn.Height), Image_);
}
