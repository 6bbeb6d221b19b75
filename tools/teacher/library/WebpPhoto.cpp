// WebP through libwebp; its container may carry an EXIF block (whose orientation tag is
// applied, as for a camera's JPEG) and an ICC profile.

#include "tools/teacher/library/LibraryPhoto.h"

#include "core/JpegMarkers.h"
#include "core/Utf8Path.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <QColorSpace>
#include <QFile>

#include <cstring>
#include <span>

namespace {

QByteArray Chunk(WebPDemuxer* demux, const char* fourcc) {
  WebPChunkIterator chunk{};
  QByteArray bytes;
  if (WebPDemuxGetChunk(demux, fourcc, 1, &chunk))
    bytes = QByteArray(reinterpret_cast<const char*>(chunk.chunk.bytes), static_cast<qsizetype>(chunk.chunk.size));
  WebPDemuxReleaseChunkIterator(&chunk);
  return bytes;
}

// The orientation of an EXIF chunk, which some writers start with "Exif\0\0" as in a JPEG.
int OrientationOf(QByteArray exif) {
  if (exif.startsWith(QByteArray("Exif\0\0", 6)))
    exif.remove(0, 6);
  const std::span<const std::uint8_t> tiff(reinterpret_cast<const std::uint8_t*>(exif.constData()),
                                           static_cast<std::size_t>(exif.size()));
  return ExifOrientationTag(tiff).value_or(1);
}

} // namespace

TLibraryPhoto ReadWebpPhoto(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(Utf8FromPath(path)));
  if (!file.open(QIODevice::ReadOnly))
    return {{}, "soubor nelze otevřít"};
  const QByteArray bytes = file.readAll();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const auto size = static_cast<std::size_t>(bytes.size());

  int width = 0, height = 0;
  std::uint8_t* rgba = WebPDecodeRGBA(data, size, &width, &height);
  if (!rgba)
    return {{}, "WebP, poškozený"};
  QImage stored(width, height, QImage::Format_RGBA8888);
  for (int y = 0; y < height; ++y)
    std::memcpy(stored.scanLine(y), rgba + std::size_t(y) * std::size_t(width) * 4, std::size_t(width) * 4);
  WebPFree(rgba);

  const WebPData whole{data, size};
  WebPDemuxer* demux = WebPDemux(&whole);
  QByteArray icc, exif;
  if (demux) {
    icc = Chunk(demux, "ICCP");
    exif = Chunk(demux, "EXIF");
    WebPDemuxDelete(demux);
  }
  QImage upright = TurnedByOrientation(stored, exif.isEmpty() ? 1 : OrientationOf(exif));
  upright.setColorSpace(ColourSpaceOf(icc));
  return {upright, {}};
}
