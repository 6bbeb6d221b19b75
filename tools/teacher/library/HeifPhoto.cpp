// HEIC through libheif, which applies the container's own turning and mirroring (irot and
// imir, which stand above any EXIF tag in this format) and hands over the colour profile.

#include "tools/teacher/library/LibraryPhoto.h"

#include "core/Utf8Path.h"

#include <libheif/heif.h>

#include <QColorSpace>

#include <cstring>
#include <memory>

namespace {

// The freeing function is part of the type, so the pointer stores no deleter of its own.
// unique_ptr does not call it for null, which lets a pointer that a failed call left null be
// wrapped all the same.
template <typename T, void (*Free)(T*)> struct TFree {
  void operator()(T* object) const { Free(object); }
};
template <typename T, void (*Free)(T*)> using THeifPointer = std::unique_ptr<T, TFree<T, Free>>;

void FreeContext(heif_context* context) { heif_context_free(context); }
void FreeHandle(const heif_image_handle* handle) { heif_image_handle_release(handle); }
void FreeImage(const heif_image* image) { heif_image_release(image); }
void FreeNclx(heif_color_profile_nclx* nclx) { heif_nclx_color_profile_free(nclx); }

// Collects both descriptions of colour a HEIC may carry and leaves the choice to ColourSpaceOf,
// which prefers the ICC profile. BT.709 stands in when the file states no primaries.
QColorSpace ColourSpaceOfHandle(const heif_image_handle* handle) {
  QByteArray icc;
  if (const std::size_t size = heif_image_handle_get_raw_color_profile_size(handle); size > 0) {
    icc.resize(static_cast<qsizetype>(size));
    // A half-read profile is thrown away, so that the empty array sends ColourSpaceOf to the
    // primaries.
    if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok)
      icc.clear();
  }
  int primaries = heif_color_primaries_ITU_R_BT_709_5;
  heif_color_profile_nclx* nclx = nullptr;
  if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code == heif_error_Ok && nclx) {
    primaries = nclx->color_primaries;
    // libheif allocated this one and the caller frees it, once the only field needed has been
    // copied.
    FreeNclx(nclx);
  }
  return ColourSpaceOf(icc, primaries);
}

} // namespace

// Works in steps, context, handle, decoded image, and returns at the first that fails with no
// picture and the reason. The owners are declared in that order, so they are released in reverse:
// image, handle, context. The error text is copied into the result while the context still lives.
TLibraryPhoto ReadHeifPhoto(const std::filesystem::path& path) {
  const THeifPointer<heif_context, FreeContext> context(heif_context_alloc());
  // libheif takes the name as UTF-8 on Windows too; the path's own form there is wide.
  heif_error error = heif_context_read_from_file(context.get(), Utf8FromPath(path).c_str(), nullptr);
  if (error.code != heif_error_Ok)
    return {{}, std::string("HEIC, poškozený: ") + error.message};
  heif_image_handle* rawHandle = nullptr;
  error = heif_context_get_primary_image_handle(context.get(), &rawHandle);
  // Wrapped before the error is looked at, so that the early return releases whatever was handed
  // over.
  const THeifPointer<const heif_image_handle, FreeHandle> handle(rawHandle);
  if (error.code != heif_error_Ok)
    return {{}, std::string("HEIC bez obrázku: ") + error.message};

  heif_image* rawImage = nullptr;
  // Interleaved RGBA puts all channels in one plane at four bytes a pixel, the layout of
  // Format_RGBA8888, so rows can be copied as they are.
  error = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
  const THeifPointer<const heif_image, FreeImage> image(rawImage);
  if (error.code != heif_error_Ok)
    return {{}, std::string("HEIC nelze dekódovat: ") + error.message};

  const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
  const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
  int stride = 0;
  const std::uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
  if (!pixels || width <= 0 || height <= 0)
    return {{}, "HEIC bez obrazových dat"};
  QImage upright(width, height, QImage::Format_RGBA8888);
  // Copied row by row because libheif may pad its rows. At a width of 3 a row holds 12 bytes; with
  // a stride of 16 the rows start at 0, 16 and 32. The cast keeps the offset from overflowing an
  // int in a large picture.
  for (int y = 0; y < height; ++y)
    std::memcpy(upright.scanLine(y), pixels + static_cast<std::ptrdiff_t>(y) * stride, std::size_t(width) * 4);
  // Only labels the pixels with their colour space; no values are converted.
  upright.setColorSpace(ColourSpaceOfHandle(handle.get()));
  return {upright, {}};
}
