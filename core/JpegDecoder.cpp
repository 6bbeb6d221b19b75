// DecodeJpeg (declared in PictureFile.h): libjpeg-turbo through its libjpeg API.

#include "JpegErrorManager.h"
#include "JpegScale.h"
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

// Every scan walks every block of the picture, even a scan that carries no data, and a
// file may hold any number of them: ten bytes per empty scan over a picture of a hundred
// million pixels kept the decoder busy for minutes. A progressive photograph has about
// ten scans; this budget allows hundreds for pictures of ordinary size and still ends
// the worst file within a fraction of a second.
constexpr std::uint64_t MaxScannedPixels = std::uint64_t{1} << 31;

// libjpeg calls this throughout decoding; it fails as soon as the scan just begun would
// take the work past the budget. The first scan is left to the output-size bound.
void StopEndlessScans(j_common_ptr common) {
  const auto* info = reinterpret_cast<j_decompress_ptr>(common);
  const std::uint64_t pixels = std::uint64_t{info->image_width} * info->image_height;
  if (info->input_scan_number > 1 && static_cast<std::uint64_t>(info->input_scan_number) * pixels > MaxScannedPixels)
    ERREXIT(common, JERR_BAD_PROGRESSION);
}

// Warnings arrive with msg_level -1; higher levels are trace messages. JWRN_HIT_MARKER is
// how data looks that was cut and then closed with an end marker.
void NoteDataWarning(j_common_ptr common, int level) {
  if (level >= 0)
    return;
  auto* picture = static_cast<TDecodedPicture*>(common->client_data);
  const int code = common->err->msg_code;
  if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)
    picture->DataEnded = true;
  else if (code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC || code == JWRN_NOT_SEQUENTIAL ||
           code == JWRN_BOGUS_PROGRESSION)
    picture->Corrupt = true;
  ++common->err->num_warnings;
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
  errors.Manager.emit_message = NoteDataWarning;
  info.client_data = &picture; // kept by jpeg_create_decompress
  jpeg_progress_mgr progress{};
  progress.progress_monitor = StopEndlessScans;
  TDecompressGuard guard{info};

  if (setjmp(errors.Escape))
    throw TPictureError(JpegErrorText(errors.Manager.msg_code));

  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = MaxLibjpegMemory;
  info.progress = &progress;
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
