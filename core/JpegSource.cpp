#include "core/JpegSource.h"

#include <jerror.h>

namespace {

// The first read is small so that a file that is not JPEG at all costs no more than this;
// later reads are large but stay below the size at which each buffer would be freshly
// mapped (and page-faulted) for every picture.
constexpr std::size_t FirstReadBytes = 4096;
constexpr std::size_t ReadBytes = 64 * 1024;

const JOCTET EndOfImage[] = {0xFF, JPEG_EOI};

TJpegSource& SourceOf(j_decompress_ptr info) { return *reinterpret_cast<TJpegSource*>(info->src); }

void NothingToPrepare(j_decompress_ptr) {}

boolean EndOfData(j_decompress_ptr info) {
  TJpegSource& source = SourceOf(info);
  if (!source.AnyData)
    ERREXIT(info, JERR_INPUT_EMPTY);
  WARNMS(info, JWRN_JPEG_EOF);
  source.Manager.next_input_byte = EndOfImage;
  source.Manager.bytes_in_buffer = sizeof EndOfImage;
  return TRUE;
}

boolean FillFromFile(j_decompress_ptr info) {
  TJpegSource& source = SourceOf(info);
  const std::size_t wanted = source.AnyData ? ReadBytes : FirstReadBytes;
  if (source.Buffer.size() < wanted)
    source.Buffer.resize(wanted);
  const std::ptrdiff_t got = source.File->Read(source.Buffer.data(), wanted);
  if (got < 0)
    ERREXIT(info, JERR_FILE_READ);
  if (got == 0)
    return EndOfData(info);
  source.AnyData = true;
  source.Manager.next_input_byte = source.Buffer.data();
  source.Manager.bytes_in_buffer = static_cast<std::size_t>(got);
  return TRUE;
}

// Large markers (a camera's preview picture) are stepped over without reading them.
void SkipData(j_decompress_ptr info, long count) {
  if (count <= 0)
    return;
  TJpegSource& source = SourceOf(info);
  const auto wanted = static_cast<std::size_t>(count);
  if (wanted <= source.Manager.bytes_in_buffer) {
    source.Manager.next_input_byte += wanted;
    source.Manager.bytes_in_buffer -= wanted;
    return;
  }
  const std::size_t beyond = wanted - source.Manager.bytes_in_buffer;
  source.Manager.bytes_in_buffer = 0;
  if (source.File == nullptr || !source.File->Skip(beyond))
    EndOfData(info); // past the end of the bytes: the marker breaks off
}

void NothingToRelease(j_decompress_ptr) {}

void InitCommon(TJpegSource& source) {
  source.Manager.init_source = NothingToPrepare;
  source.Manager.skip_input_data = SkipData;
  source.Manager.resync_to_restart = jpeg_resync_to_restart;
  source.Manager.term_source = NothingToRelease;
}

} // namespace

void UseMemorySource(TJpegSource& source, const std::uint8_t* data, std::size_t size) {
  InitCommon(source);
  source.Manager.fill_input_buffer = EndOfData;
  source.Manager.next_input_byte = data;
  source.Manager.bytes_in_buffer = size;
  source.AnyData = size > 0;
}

void UseFileSource(TJpegSource& source, TReadOnlyFile& file) {
  InitCommon(source);
  source.File = &file;
  source.Manager.fill_input_buffer = FillFromFile;
}
