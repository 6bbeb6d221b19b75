// Writes the fuzzer's seed corpus: one tiny file per way a JPEG can be laid out that the
// decoder must handle, plus a cut-off file and junk. Run once and commit the outputs;
// the fuzzer only ever reads copies of them.
//   make_seed_corpus <folder>

#include "jpegkit/JpegWriter.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;

struct TLayout {
  int Width;
  int Height;
  J_COLOR_SPACE InputSpace;                        // JCS_GRAYSCALE, JCS_RGB or JCS_CMYK
  std::function<void(jpeg_compress_struct&)> Tune; // after jpeg_set_defaults
};

// Smooth ramps in every component, so every block has some AC energy to code.
TBytes Pixels(const TLayout& layout) {
  const int components = InputComponents(layout.InputSpace);
  TBytes pixels(static_cast<std::size_t>(layout.Width) * layout.Height * components);
  for (int y = 0; y < layout.Height; ++y)
    for (int x = 0; x < layout.Width; ++x)
      for (int c = 0; c < components; ++c)
        pixels[(static_cast<std::size_t>(y) * layout.Width + x) * components + c] =
            static_cast<std::uint8_t>((x * 13 + y * 7 + c * 60) & 0xFF);
  return pixels;
}

TBytes Encode(const TLayout& layout) {
  const TBytes pixels = Pixels(layout);
  return EncodeJpeg(pixels.data(), layout.Width, layout.Height,
                    TJpegEncoding{.Quality = 50, .InputSpace = layout.InputSpace, .Tune = layout.Tune});
}

void Write(const std::filesystem::path& path, const TBytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    throw std::runtime_error("Cannot write file " + path.string());
  std::cout << path.string() << ": " << bytes.size() << " bytes\n";
}

void Subsampling(jpeg_compress_struct& info, int h0, int v0) {
  info.comp_info[0].h_samp_factor = h0;
  info.comp_info[0].v_samp_factor = v0;
  for (int c = 1; c < info.num_components; ++c)
    info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seed_corpus <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  try {
    // Odd sizes on purpose: partial MCUs at the right and bottom edges.
    const TBytes colour420 = Encode({21, 17, JCS_RGB, [](auto& info) { Subsampling(info, 2, 2); }});
    Write(folder / "baseline-gray.jpg", Encode({19, 13, JCS_GRAYSCALE, {}}));
    Write(folder / "baseline-420.jpg", colour420);
    Write(folder / "baseline-444.jpg", Encode({12, 9, JCS_RGB, [](auto& info) { Subsampling(info, 1, 1); }}));
    Write(folder / "progressive-420.jpg", Encode({23, 15, JCS_RGB, [](auto& info) {
                                                    Subsampling(info, 2, 2);
                                                    jpeg_simple_progression(&info);
                                                  }}));
    Write(folder / "restart-422.jpg", Encode({33, 16, JCS_RGB, [](auto& info) {
                                                Subsampling(info, 2, 1);
                                                info.restart_interval = 1;
                                              }}));
    Write(folder / "arithmetic-gray.jpg", Encode({16, 16, JCS_GRAYSCALE, [](auto& info) { info.arith_code = TRUE; }}));
    // Not convertible to RGB: the decoder must refuse it with an error, not a crash.
    Write(folder / "cmyk.jpg", Encode({8, 8, JCS_CMYK, {}}));
    // Cut halfway through the entropy-coded data: the header is whole, the pixels are not.
    std::size_t scan = 0;
    while (scan + 1 < colour420.size() && !(colour420[scan] == 0xFF && colour420[scan + 1] == 0xDA))
      ++scan;
    const std::size_t cut = scan + (colour420.size() - scan) / 2;
    Write(folder / "truncated-420.jpg",
          TBytes(colour420.begin(), colour420.begin() + static_cast<std::ptrdiff_t>(cut)));
    // A camera's metadata block larger than the file source's first read, which it steps
    // over by seeking; the same bytes from memory are simply skipped.
    TBytes metadata = {0xFF, 0xE1, 0x13, 0x8A, 'E', 'x', 'i', 'f', 0, 0};
    metadata.resize(2 + 0x138A, 0xA5);
    TBytes withMetadata = colour420;
    withMetadata.insert(withMetadata.begin() + 2, metadata.begin(), metadata.end());
    Write(folder / "metadata-420.jpg", withMetadata);
    Write(folder / "junk.jpg", {'G', 'I', 'F', '8', '9', 'a', 0x10, 0x00, 0x10, 0x00, 0xF7, 0x00});
    Write(folder / "soi-only.jpg", {0xFF, 0xD8, 0xFF});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
