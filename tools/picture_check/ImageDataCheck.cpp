#include "ImageDataCheck.h"

#include "JpegErrorManager.h"

#include <jerror.h>

#include <vector>

namespace {

// libjpeg's own allocations for a progressive file hold all of its coefficients; past this
// it stops with an error instead of allocating (the same bound as the programs' decoder).
constexpr long MaxLibjpegMemory = 256L << 20;

struct TWarningsSeen {
  bool DataEnded = false;
  bool Corrupt = false;
};

// Warnings about the image data itself; libjpeg's other warnings concern metadata (an
// unknown JFIF revision, an odd colour profile) and leave the pixels as they are.
bool CorruptsPixels(int code) {
  return code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC || code == JWRN_NOT_SEQUENTIAL ||
         code == JWRN_BOGUS_PROGRESSION;
}

// Warnings arrive with msg_level -1; higher levels are trace messages.
void RecordWarning(j_common_ptr info, int level) {
  if (level >= 0)
    return;
  auto* seen = static_cast<TWarningsSeen*>(info->client_data);
  const int code = info->err->msg_code;
  // JWRN_JPEG_EOF: the input ran out. JWRN_HIT_MARKER: a marker cut the data of a scan
  // short, which is how a file looks that was cut and then closed with an end marker.
  if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)
    seen->DataEnded = true;
  else if (CorruptsPixels(code))
    seen->Corrupt = true;
  ++info->err->num_warnings;
}

struct TDecompressGuard {
  jpeg_decompress_struct& Info;
  ~TDecompressGuard() { jpeg_destroy_decompress(&Info); }
};

} // namespace

TImageData CheckImageData(std::span<const std::uint8_t> jpeg) {
  // Everything with a destructor exists before setjmp, as the programs' decoder does it.
  TWarningsSeen seen;
  std::vector<JSAMPLE> row;
  TJpegErrorManager errors;
  jpeg_decompress_struct info{};
  info.err = InstallJpegErrorManager(errors);
  errors.Manager.emit_message = RecordWarning;
  info.client_data = &seen; // kept by jpeg_create_decompress
  TDecompressGuard guard{info};

  if (setjmp(errors.Escape))
    return TImageData::Undecodable;

  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = MaxLibjpegMemory;
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  // Every coefficient is still read at the smallest scale; only the pixels are skipped.
  info.scale_num = 1;
  info.scale_denom = 8;
  info.do_fancy_upsampling = FALSE;
  info.dct_method = JDCT_IFAST;
  jpeg_start_decompress(&info);
  row.resize(static_cast<std::size_t>(info.output_width) * static_cast<std::size_t>(info.output_components));
  JSAMPROW rows[1] = {row.data()};
  while (info.output_scanline < info.output_height)
    jpeg_read_scanlines(&info, rows, 1);
  // The last row is as far as the programs read; whatever follows cannot change it.

  if (seen.DataEnded)
    return TImageData::BreaksOff;
  return seen.Corrupt ? TImageData::Damaged : TImageData::Complete;
}
