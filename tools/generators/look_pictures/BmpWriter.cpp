#include "tools/generators/look_pictures/BmpWriter.h"

#include <QBuffer>

#include <stdexcept>

std::vector<std::uint8_t> EncodeBmp24(const QImage& picture) {
  // Qt writes 24 bits a pixel for any picture without a palette.
  QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  rgb.setDotsPerMeterX(2835);
  rgb.setDotsPerMeterY(2835);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!rgb.save(&buffer, "BMP"))
    throw std::runtime_error("Qt cannot write the bitmap");
  const QByteArray& bytes = buffer.data();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
