// libFuzzer target for the picture decoder. Every input is decoded as the programs
// would: at full scale, for a picture box, and for a box so small that libjpeg decodes
// at its smallest scale. A TPictureError is the one acceptable failure; any other
// exception, a crash, a sanitizer report, a hang or a leak is a finding.

#include "PictureError.h"
#include "PictureFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Finding(const char* what, const TDecodedPicture& picture) {
  std::fprintf(stderr, "%s: nominal %dx%d, held %dx%d, %zu bytes\n", what, picture.NominalWidth, picture.NominalHeight,
               picture.Width, picture.Height, picture.Pixels.size());
  std::abort();
}

// A decoded picture the rest of the program could trip over counts as a finding too:
// the painting code trusts these numbers to index the pixels.
void CheckShape(const TDecodedPicture& picture, TSize drawn) {
  if (picture.Width <= 0 || picture.Height <= 0 || picture.Width > picture.NominalWidth ||
      picture.Height > picture.NominalHeight)
    Finding("decoded size out of range", picture);
  if (picture.Pixels.size() != static_cast<std::size_t>(picture.Width) * picture.Height * 4)
    Finding("pixel buffer does not match the decoded size", picture);
  // Reduced only as far as the box still gets at least its own size in pixels.
  if (drawn.Width > 0 && drawn.Height > 0 &&
      (picture.Width < std::min(drawn.Width, picture.NominalWidth) ||
       picture.Height < std::min(drawn.Height, picture.NominalHeight)))
    Finding("decoded smaller than the box it is drawn in", picture);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A picture box of the quiz window first (it sees the size the header claims), then
  // no size (full scale), then a one-pixel box (the smallest scale libjpeg decodes at).
  const TSize boxes[] = {{233, 233}, {0, 0}, {1, 1}};
  for (const TSize box : boxes) {
    // Full scale through the default argument, no draw size at all.
    const TShownPartFor drawSize = box.Width > 0 ? TShownPartFor([box](int, int) { return box; }) : TShownPartFor{};
    try {
      CheckShape(DecodeJpeg(data, size, drawSize), box);
    } catch (const TPictureError&) {
      // A clear error is the right answer to a bad file.
    }
  }
  return 0;
}
