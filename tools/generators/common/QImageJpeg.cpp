/*
 * Encodes a QImage as JPEG by handing its RGB rows to the jpegkit writer, with a callback that
 * adjusts libjpeg's settings.
 */
#include "tools/generators/common/QImageJpeg.h"

#include "jpegkit/JpegWriter.h"

std::vector<std::uint8_t> EncodeJpeg(const QImage& picture, int quality, TChromaResolution chroma) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  const auto tune = [chroma](jpeg_compress_struct& info) {
    info.optimize_coding = TRUE; // smaller files, still baseline
    if (chroma == TChromaResolution::Full) {
      // Component 0 is brightness, by default sampled 2 x 2 against the colour's 1 x 1; equal
      // factors keep full colour.
      info.comp_info[0].h_samp_factor = 1;
      info.comp_info[0].v_samp_factor = 1;
    }
  };
  // QImage pads its rows to 4 bytes.
  return EncodeJpeg(
      rgb.constBits(), rgb.width(), rgb.height(),
      TJpegEncoding{.Quality = quality, .RowBytes = static_cast<std::size_t>(rgb.bytesPerLine()), .Tune = tune});
}
