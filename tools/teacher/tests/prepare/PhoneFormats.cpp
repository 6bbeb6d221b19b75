/*
 * Makes HEIC and WebP bytes in memory for the photo tests, and reads one stored HEIC for builds
 * that cannot encode their own. Both encoders first bring the picture to packed 8-bit RGB, hand it
 * to the format's C library and copy the result into a vector the caller owns. Failures the code
 * checks for come out as std::runtime_error, after the library's objects have been released. The
 * WebP path also turns the pixels and adds the tag that undoes the turn, while the HEIC path
 * stores the picture as given.
 */
#include "tools/teacher/tests/prepare/PhoneFormats.h"

#include "tests/support/FolderSnapshot.h"

#include <filesystem>
#include <stdexcept>

std::vector<std::uint8_t> QuarteredHeic() {
  return ReadBytes(std::filesystem::path(ZRNOVKA_SOURCE_DIR) / "tools" / "teacher" / "tests" / "prepare" / "photos" /
                   "quartered-300x400.heic");
}

#ifdef ZRNOVKA_WITH_LIBHEIF
#include <libheif/heif.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The HEVC encoder behind libheif (x265) keeps one allocation for the rest of the process
// once it has been opened; the leak checker is told to look away while a test encodes.
class TEncoderAllocationsKept {
public:
#ifdef __SANITIZE_ADDRESS__
  // The two calls have to balance, so they are tied to the object's lifetime: leaving the scope by
  // an exception switches the leak checker back on too.
  TEncoderAllocationsKept() { __lsan_disable(); }
  ~TEncoderAllocationsKept() { __lsan_enable(); }
#else
  TEncoderAllocationsKept() {} // NOLINT(modernize-use-equals-default): a const one is made
#endif
  // A copy would call enable a second time for a single disable.
  TEncoderAllocationsKept(const TEncoderAllocationsKept&) = delete;
  TEncoderAllocationsKept& operator=(const TEncoderAllocationsKept&) = delete;
};

void Check(heif_error error) {
  if (error.code != heif_error_Ok)
    throw std::runtime_error(std::string("libheif: ") + error.message);
}

// The writer may hand over the file in pieces, so each is appended: 100 bytes and then 50 leave
// 150 in the vector. The userdata pointer is the vector given to heif_context_write.
heif_error CollectBytes(heif_context*, const void* data, size_t size, void* userdata) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(userdata);
  bytes.insert(bytes.end(), static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
  return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

} // namespace

std::vector<std::uint8_t> HeicBytes(const QImage& picture) {
  // Declared first so that it covers the opening of the encoder and the releases as well.
  const TEncoderAllocationsKept kept;
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  heif_image* image = nullptr;
  std::vector<std::uint8_t> bytes;
  // Check throws from the middle of this sequence, and the handles are C objects that no
  // destructor frees. The catch block therefore repeats the releases done on the normal path.
  try {
    Check(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder));
    heif_encoder_set_lossy_quality(encoder, 90);
    Check(heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image));
    Check(heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8));
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Copied row by row because the two sides pad their rows differently. A QImage row of 5 pixels
    // has 15 bytes of colour in a line of 16, and the plane has its own stride.
    for (int y = 0; y < rgb.height(); ++y)
      std::copy_n(rgb.constScanLine(y), rgb.width() * 3, plane + static_cast<std::ptrdiff_t>(y) * stride);
    Check(heif_context_encode_image(context, image, encoder, nullptr, nullptr));
    heif_writer writer{1, CollectBytes};
    Check(heif_context_write(context, &writer, &bytes));
  } catch (...) {
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    throw;
  }
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return bytes;
}
#endif

#ifdef ZRNOVKA_WITH_LIBWEBP
#include <webp/encode.h>
#include <webp/mux.h>

#include <QTransform>

namespace {

// A little-endian TIFF block with one directory entry: Orientation.
std::vector<std::uint8_t> ExifWithOrientation(int orientation) {
  // The value is a little-endian SHORT, so the orientation fits in its first byte and the rest
  // stay zero.
  return {'I',  'I',  42, 0, 8, 0, 0, 0, // header, first directory at 8
          1,    0,                       // one entry
          0x12, 0x01, 3,  0, 1, 0, 0, 0, static_cast<std::uint8_t>(orientation), 0, 0, 0, // SHORT, count 1
          0,    0,    0,  0};
}

} // namespace

std::vector<std::uint8_t> WebpBytes(const QImage& upright, int orientation) {
  // Stored so that turning it by the tag gives the upright picture back.
  const int storedTurn = orientation == 6 ? -90 : orientation == 8 ? 90 : orientation == 3 ? 180 : 0;
  // Tag 6 asks the viewer for a quarter turn clockwise, so the pixels are turned counter-clockwise
  // here: an upright 300 x 400 is stored as 400 x 300.
  const QImage stored = upright.transformed(QTransform().rotate(storedTurn)).convertToFormat(QImage::Format_RGB888);
  std::uint8_t* encoded = nullptr;
  const std::size_t size = WebPEncodeRGB(stored.constBits(), stored.width(), stored.height(),
                                         static_cast<int>(stored.bytesPerLine()), 90, &encoded);
  if (size == 0)
    throw std::runtime_error("libwebp could not encode");
  WebPMux* mux = WebPMuxNew();
  const WebPData image{encoded, size};
  // The 1 makes the mux keep its own copy, so the encoded buffer stays ours to free below.
  WebPMuxSetImage(mux, &image, 1);
  const std::vector<std::uint8_t> exif = ExifWithOrientation(orientation);
  const WebPData exifData{exif.data(), exif.size()};
  if (orientation != 1)
    WebPMuxSetChunk(mux, "EXIF", &exifData, 1);
  WebPData assembled{};
  const bool done = WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK;
  // On failure the range is empty. Throwing waits until everything is freed.
  std::vector<std::uint8_t> bytes(assembled.bytes, assembled.bytes + (done ? assembled.size : 0));
  WebPDataClear(&assembled);
  WebPMuxDelete(mux);
  WebPFree(encoded);
  if (!done)
    throw std::runtime_error("libwebp could not assemble");
  return bytes;
}
#endif
