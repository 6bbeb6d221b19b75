// libFuzzer target for the picture decoder. Every input is decoded as the programs
// would: at full scale, for a picture box, and for a box so small that libjpeg decodes
// at its smallest scale; and once more for the picture box from a file, as a picture set
// is read, which must come out exactly as from memory. A TPictureError is the one
// acceptable failure; any other exception, a crash, a sanitizer report, a hang, a leak or
// a file read that differs from the memory one is a finding.

#include "core/PictureError.h"
#include "core/PictureFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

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

struct TOutcome {
  std::optional<TDecodedPicture> Picture;
  std::string Error;
};

TOutcome Decode(auto decode) {
  try {
    return {decode(), {}};
  } catch (const TPictureError& error) {
    // A clear error is the right answer to a bad file.
    return {std::nullopt, error.what()};
  }
}

bool Same(const TDecodedPicture& a, const TDecodedPicture& b) {
  return a.NominalWidth == b.NominalWidth && a.NominalHeight == b.NominalHeight && a.ScaledWidth == b.ScaledWidth &&
         a.ScaledHeight == b.ScaledHeight && a.Left == b.Left && a.Top == b.Top && a.Width == b.Width &&
         a.Height == b.Height && a.Pixels == b.Pixels && a.DataEnded == b.DataEnded && a.Corrupt == b.Corrupt;
}

// One file for the whole run, rewritten for each input; in memory where the system offers it.
const std::string& InputFile() {
  static const std::string path = [] {
    std::string made = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/picture-fuzz-XXXXXX.jpg");
    const int file = mkstemps(made.data(), 4);
    if (file < 0) {
      std::perror("picture fuzz: cannot make its input file");
      std::abort();
    }
    close(file);
    std::atexit([] { unlink(InputFile().c_str()); });
    return made;
  }();
  return path;
}

void WriteInputFile(const std::uint8_t* data, std::size_t size) {
  FILE* file = std::fopen(InputFile().c_str(), "wb");
  if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
    std::perror("picture fuzz: cannot write its input file");
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A picture box of the quiz window first (it sees the size the header claims), then
  // no size (full scale), then a one-pixel box (the smallest scale libjpeg decodes at).
  const TSize boxes[] = {{233, 233}, {0, 0}, {1, 1}};
  std::optional<TOutcome> inPictureBox;
  for (const TSize box : boxes) {
    // Full scale through the default argument, no draw size at all.
    const TShownPartFor drawSize = box.Width > 0 ? TShownPartFor([box](int, int) { return box; }) : TShownPartFor{};
    TOutcome outcome = Decode([&] { return DecodeJpeg(data, size, drawSize); });
    if (outcome.Picture)
      CheckShape(*outcome.Picture, box);
    if (!inPictureBox)
      inPictureBox = std::move(outcome);
  }

  // The file source reads in pieces and steps over large markers by seeking: every input
  // must decode from a file exactly as from memory.
  WriteInputFile(data, size);
  const TSize box = boxes[0];
  const TOutcome fromFile = Decode([&] { return LoadPictureFile(InputFile(), [box](int, int) { return box; }); });
  if (fromFile.Error != inPictureBox->Error) {
    std::fprintf(stderr, "from a file: \"%s\", from memory: \"%s\"\n", fromFile.Error.c_str(),
                 inPictureBox->Error.c_str());
    std::abort();
  }
  if (fromFile.Picture && !Same(*fromFile.Picture, *inPictureBox->Picture))
    Finding("decoded from a file otherwise than from memory", *fromFile.Picture);
  return 0;
}
