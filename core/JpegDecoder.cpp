// DecodeJpeg (declared in PictureFile.h): libjpeg-turbo through its libjpeg API.

#include "JpegErrorManager.h"
#include "PictureError.h"
#include "PictureFile.h"

#include <jerror.h>

#include <algorithm>
#include <cstdint>

namespace {

// The most output pixels a picture may take once decoded. A header can claim up to
// 65500 x 65500; without this bound one forged file would ask for gigabytes.
constexpr std::uint64_t MaxOutputBytes = std::uint64_t{64} << 20;

// libjpeg's own allocations (a progressive file keeps every coefficient of the image
// until its last scan). Past this libjpeg stops with an error instead of allocating.
constexpr long MaxLibjpegMemory = 256L << 20;

constexpr int BytesPerPixel = 3;

// The size libjpeg produces for one dimension at scale numerator/8.
int ScaledDimension(int nominal, int numerator) {
  return static_cast<int>((static_cast<long long>(nominal) * numerator + 7) / 8);
}

// The smallest DCT scale M/8 whose output still covers the size the picture is drawn at,
// so nothing is lost on screen while a large photograph costs a fraction of the memory.
int ScaleNumeratorFor(int nominalWidth, int nominalHeight, const TDrawSizeFor& drawSize) {
  constexpr int FullScale = 8;
  if (!drawSize)
    return FullScale;
  const TSize drawn = drawSize(nominalWidth, nominalHeight);
  if (drawn.Width <= 0 || drawn.Height <= 0)
    return FullScale;
  for (int numerator = 1; numerator < FullScale; ++numerator) {
    if (ScaledDimension(nominalWidth, numerator) >= drawn.Width &&
        ScaledDimension(nominalHeight, numerator) >= drawn.Height)
      return numerator;
  }
  return FullScale;
}

// Releases libjpeg's state on every way out, returned or thrown.
struct TDecompressGuard {
  jpeg_decompress_struct& Info;
  ~TDecompressGuard() { jpeg_destroy_decompress(&Info); }
};

} // namespace

TDecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, const TDrawSizeFor& drawSize) {
  // Everything with a destructor exists before setjmp: a longjmp back here must not skip
  // any destructor, and the throw below then leaves this frame the ordinary way.
  TDecodedPicture picture;
  TJpegErrorManager errors;
  jpeg_decompress_struct info{};
  info.err = InstallJpegErrorManager(errors);
  TDecompressGuard guard{info};

  if (setjmp(errors.Escape))
    throw TPictureError(JpegErrorText(errors.Manager.msg_code));

  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = MaxLibjpegMemory;
  // An empty buffer is refused right here, as JERR_INPUT_EMPTY.
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);

  picture.NominalWidth = static_cast<int>(info.image_width);
  picture.NominalHeight = static_cast<int>(info.image_height);
  info.scale_num = static_cast<unsigned>(ScaleNumeratorFor(picture.NominalWidth, picture.NominalHeight, drawSize));
  info.scale_denom = 8;
  // Grayscale and YCbCr become RGB; libjpeg refuses CMYK here with its own error.
  info.out_color_space = JCS_RGB;
  jpeg_calc_output_dimensions(&info);

  // Numbered like libjpeg's "image too big" (JERR_IMAGE_TOO_BIG), which is what it is:
  // too many pixels to hold even at the smallest scale the box allows.
  const std::uint64_t outputBytes =
      std::uint64_t{info.output_width} * info.output_height * BytesPerPixel;
  if (outputBytes > MaxOutputBytes)
    throw TPictureError(JpegErrorText(JERR_IMAGE_TOO_BIG));

  jpeg_start_decompress(&info);
  picture.Width = static_cast<int>(info.output_width);
  picture.Height = static_cast<int>(info.output_height);
  picture.Rgb.resize(static_cast<std::size_t>(outputBytes));

  // Data that breaks off early is not an error: libjpeg fills the rest grey and counts
  // a warning, and the picture shows as far as it goes.
  const std::size_t stride = static_cast<std::size_t>(picture.Width) * BytesPerPixel;
  constexpr int RowsPerCall = 16;
  JSAMPROW rows[RowsPerCall];
  while (info.output_scanline < info.output_height) {
    const int wanted = static_cast<int>(std::min<JDIMENSION>(RowsPerCall, info.output_height - info.output_scanline));
    for (int i = 0; i < wanted; ++i)
      rows[i] = picture.Rgb.data() + (info.output_scanline + static_cast<std::size_t>(i)) * stride;
    jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(wanted));
  }
  // No jpeg_finish_decompress: whatever follows the image cannot change the pixels, and
  // a damaged tail must not throw away a picture that decoded.
  return picture;
}
