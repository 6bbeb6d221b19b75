/*
 * Compresses raw pixels to JPEG in memory and saves finished bytes to disk. Both EncodeJpeg
 * overloads end in EncodeJpegRows: one wraps a bare quality in a TJpegEncoding, the other wraps a
 * block of pixels in a function that gives the address of each row. EncodeJpegRows runs the
 * libjpeg calls in their fixed order, and an error raised in them comes back through setjmp and
 * leaves as an exception.
 */
#include "jpegkit/JpegWriter.h"

#include "jpegkit/AtomicFile.h"

#include "core/JpegErrorManager.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Releases libjpeg's state and the output buffer it malloc'ed, on every way out.
struct TCompressGuard {
  jpeg_compress_struct& Info;
  // A reference, because the pointer is still null when the guard is built and jpeg_mem_dest sets
  // it later; freeing null does nothing.
  unsigned char*& Buffer;
  ~TCompressGuard() {
    jpeg_destroy_compress(&Info);
    std::free(Buffer);
  }
};

} // namespace

int InputComponents(J_COLOR_SPACE space) {
  switch (space) {
  case JCS_GRAYSCALE: return 1;
  case JCS_CMYK: return 4;
  default: return 3;
  }
}

std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* rgb, int width, int height, int quality) {
  // Optimised Huffman tables: smaller files, still baseline.
  return EncodeJpeg(rgb, width, height, TJpegEncoding{.Quality = quality, .Tune = [](jpeg_compress_struct& info) {
                                                        info.optimize_coding = TRUE;
                                                      }});
}

std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* pixels, int width, int height, const TJpegEncoding& encoding) {
  // Packed CMYK rows of 5 pixels give 5 * 4 = 20 bytes. Both factors are widened first, so the
  // product is not computed in int.
  const std::size_t stride =
      encoding.RowBytes != 0
          ? encoding.RowBytes
          : static_cast<std::size_t>(width) * static_cast<std::size_t>(InputComponents(encoding.InputSpace));
  return EncodeJpegRows(width, height, encoding,
                        [pixels, stride](int y) { return pixels + static_cast<std::size_t>(y) * stride; });
}

std::vector<std::uint8_t> EncodeJpegRows(int width, int height, const TJpegEncoding& encoding,
                                         const TJpegRowSource& rowAt) {
  // As in the decoder: nothing with a destructor may be created after setjmp.
  TJpegErrorManager errors;
  jpeg_compress_struct info{};
  // Must come before jpeg_create_compress, which can already report an error through it.
  info.err = InstallJpegErrorManager(errors);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  TCompressGuard guard{info, buffer};

  if (setjmp(errors.Escape))
    throw std::runtime_error(JpegErrorText(errors.Manager.msg_code));

  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = InputComponents(encoding.InputSpace);
  info.in_color_space = encoding.InputSpace;
  // Needs the input colour space set above, and resets the other settings, so quality and Tune
  // follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, encoding.Quality, TRUE); // TRUE keeps the tables baseline-compatible
  if (encoding.Tune)
    encoding.Tune(info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is non-const, but the compressor only reads it.
    JSAMPROW row = const_cast<std::uint8_t*>(rowAt(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Flushes the last output and sets buffer and size, so the copy below must wait for it.
  jpeg_finish_compress(&info);
  return std::vector<std::uint8_t>(buffer, buffer + size);
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  const TWriteOutcome outcome = WriteFileAtomically(path, bytes);
  if (!outcome.Succeeded())
    throw TWriteFailure(path, outcome);
}
