// libjpeg-turbo through its libjpeg API.

#include "core/JpegDecoder.h"

#include "core/JpegMemoryLimit.h"
#include "core/JpegScale.h"
#include "core/JpegWorkBudget.h"
#include "core/PictureError.h"

#include <jerror.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>

namespace {

// The most pixel bytes a picture may hold once decoded. A header can claim up to
// 65500 x 65500; without this bound one forged file would ask for gigabytes.
constexpr std::uint64_t MaxOutputBytes = std::uint64_t{64} << 20;

constexpr int BytesPerPixel = 4;
// The byte order of a 0xffRRGGBB word, which is what the picture boxes draw.
constexpr J_COLOR_SPACE DrawnColourSpace = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// The visible part of the picture in scaled pixels, with one more column on each side
// where there is one: chroma is smoothed between neighbouring columns, and the edge of
// a crop would otherwise be smoothed as if it were the picture's edge.
TRect PartToDecode(const jpeg_decompress_struct& info, TRect visible) {
  const TSize scaled{static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
  const TRect part =
      ScaledPart(visible, {static_cast<int>(info.image_width), static_cast<int>(info.image_height)}, scaled);
  const int left = std::max(0, part.Left - 1);
  const int right = std::min(scaled.Width, part.Left + part.Width + 1);
  return {left, part.Top, right - left, part.Height};
}

// Releases libjpeg's state on every way out, returned or thrown.
struct TDecompressGuard {
  jpeg_decompress_struct& Info;
  ~TDecompressGuard() { jpeg_destroy_decompress(&Info); }
};

} // namespace

TDecodedPicture DecodeJpegFrom(TJpegSource& source, const TShownPartFor& shownPartFor, std::uint64_t* workDone) {
  // Everything with a destructor exists before setjmp: a longjmp back here must not skip
  // any destructor, and the throw below then leaves this frame the ordinary way.
  TDecodedPicture picture;
  TJpegErrorManager errors;
  jpeg_decompress_struct info{};
  info.err = InstallJpegErrorManager(errors);
  TJpegMemoryLimit memoryLimit;
  TJpegWork work;
  TDecompressGuard guard{info};

  if (setjmp(errors.Escape)) {
    if (workDone != nullptr)
      *workDone = work.Done;
    throw TPictureError(JpegErrorText(errors.Manager.msg_code));
  }

  jpeg_create_decompress(&info);
  LimitJpegMemory(info, memoryLimit);
  CountJpegWork(info, work);
  info.src = &source.Manager;
  jpeg_read_header(&info, TRUE);

  picture.NominalWidth = static_cast<int>(info.image_width);
  picture.NominalHeight = static_cast<int>(info.image_height);
  const TShownPart shown = shownPartFor ? shownPartFor(picture.NominalWidth, picture.NominalHeight) : TShownPart{};
  info.scale_num = static_cast<unsigned>(ScaleNumeratorFor({picture.NominalWidth, picture.NominalHeight}, shown.Drawn));
  info.scale_denom = 8;
  // Grayscale and YCbCr become the drawn pixels; libjpeg refuses CMYK here with its own error.
  info.out_color_space = DrawnColourSpace;
  jpeg_calc_output_dimensions(&info);
  picture.ScaledWidth = static_cast<int>(info.output_width);
  picture.ScaledHeight = static_cast<int>(info.output_height);
  const TRect part = PartToDecode(info, shown.Visible);

  // Numbered like libjpeg's "image too big" (JERR_IMAGE_TOO_BIG), which is what it is:
  // too many pixels to hold even of the part the box shows. A crop may start up to one
  // row of MCUs further left than asked.
  const int widestMcu = info.max_h_samp_factor * info.min_DCT_scaled_size;
  const std::uint64_t outputBytes = std::uint64_t(part.Width + widestMcu) * std::uint64_t(part.Height) * BytesPerPixel;
  if (outputBytes > MaxOutputBytes)
    ERREXIT(&info, JERR_IMAGE_TOO_BIG);
  RefuseOversizedCoefficients(info);
  if (!jpeg_has_multiple_scans(&info))
    ChargeSingleScanRows(info, work, static_cast<unsigned>(part.Top + part.Height - 1));

  work.AbsorbingScans = true;
  jpeg_start_decompress(&info);
  work.AbsorbingScans = false;

  auto left = static_cast<JDIMENSION>(part.Left);
  auto width = static_cast<JDIMENSION>(part.Width);
  if (width < info.output_width)
    jpeg_crop_scanline(&info, &left, &width); // widens to whole MCUs
  picture.Left = static_cast<int>(left);
  picture.Top = part.Top;
  picture.Width = static_cast<int>(width);
  picture.Height = part.Height;
  bool held = true;
  try {
    picture.Pixels.resize(std::size_t(picture.Width) * std::size_t(picture.Height) * BytesPerPixel);
  } catch (const std::bad_alloc&) {
    held = false; // reported outside the handler: a longjmp must not leave a catch block
  }
  if (!held)
    ERREXIT1(&info, JERR_OUT_OF_MEMORY, 0);
  if (part.Top > 0)
    jpeg_skip_scanlines(&info, static_cast<JDIMENSION>(part.Top));

  // Data that breaks off early is not an error: libjpeg fills the rest grey and warns,
  // and the picture shows as far as it goes.
  const std::size_t stride = std::size_t(picture.Width) * BytesPerPixel;
  constexpr int RowsPerCall = 16;
  JSAMPROW rows[RowsPerCall];
  const auto lastRow = static_cast<JDIMENSION>(part.Top + part.Height);
  while (info.output_scanline < lastRow) {
    const JDIMENSION done = info.output_scanline - static_cast<JDIMENSION>(part.Top);
    const int wanted = static_cast<int>(std::min<JDIMENSION>(RowsPerCall, lastRow - info.output_scanline));
    for (int i = 0; i < wanted; ++i)
      rows[i] = picture.Pixels.data() + (done + static_cast<std::size_t>(i)) * stride;
    jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(wanted));
  }
  // No jpeg_finish_decompress: whatever follows the shown rows cannot change them, and a
  // damaged tail must not throw away a picture that decoded.
  picture.DataEnded = errors.DataEnded;
  picture.Corrupt = errors.Corrupt;
  if (workDone != nullptr)
    *workDone = work.Done;
  return picture;
}
