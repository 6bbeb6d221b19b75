// sample_set <folder>: writes the sample picture set to <folder>/obr in the layout the
// programs read. The same program always writes the same bytes.

#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"
#include "jpegkit/JpegWriter.h"
#include "tools/generators/common/QImageJpeg.h"
#include "tools/generators/sample_set/Views.h"

#include <QGuiApplication>

#include <array>
#include <filesystem>
#include <iostream>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Quality = 85;

// Sizes cycle through the seeds so every display mode meets pictures both larger and
// smaller than its box: slots 0 and 1 go into 233x233 (fit, centred), slot 2 into
// 460x260 (plain), slot 3 into a tall box of about 169x297 (fit).
const std::vector<QSize> PairSizes = {{320, 240}, {233, 233}, {200, 150}, {480, 360},
                                      {240, 320}, {180, 180}, {400, 300}};
const std::vector<QSize> RowSizes = {{460, 260}, {520, 300}, {400, 220}, {460, 260}, {560, 320}};
const std::vector<QSize> TallSizes = {{169, 297}, {300, 528}, {140, 250}, {200, 352}, {165, 290}};

QSize SizeFor(const std::vector<QSize>& sizes, int seed, int shift) {
  return sizes[static_cast<std::size_t>(seed + shift) % sizes.size()];
}

bool HasOwnPicture(int seed, int slot) {
  const auto index = static_cast<std::size_t>(seed);
  if (slot < 2)
    return TSeedCatalogue::PairAvailable[index] == 1;
  if (slot == 2)
    return TSeedCatalogue::Slot2Available[index] == 1;
  return true;
}

QImage DrawView(int seed, int slot) {
  const TSeedLook& look = SeedLooks()[static_cast<std::size_t>(seed)];
  // One stream per picture: changing one view leaves every other file as it was.
  TRandom random(static_cast<std::uint64_t>(1000 + seed * 4 + slot));
  switch (slot) {
  case 0: return HandfulView(look, SizeFor(PairSizes, seed, 0), random);
  case 1: return CloseUpView(look, SizeFor(PairSizes, seed, 3), random);
  case 2: return RowWithScaleView(look, SizeFor(RowSizes, seed, 0), random);
  default: return SingleSeedView(look, SizeFor(TallSizes, seed, 0), random);
  }
}

void Save(const QImage& image, const fs::path& path) {
  fs::create_directories(path.parent_path());
  WriteFileBytes(path.string(), EncodeJpeg(image, Quality));
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sample_set <folder>  (writes <folder>/obr/...)\n";
    return 2;
  }
  // Drawing needs no screen; the placeholders' text needs the font database, which
  // needs an application object.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  const fs::path root = fs::path(argv[1]);
  try {
    for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed)
      for (int slot = 0; slot < 4; ++slot)
        if (HasOwnPicture(seed, slot))
          Save(DrawView(seed, slot), root / SeedPicturePath(seed, slot));
    Save(PlaceholderView({233, 233}, QStringLiteral("není obrázek")), root / "obr" / "neni.jpg");
    Save(PlaceholderView({460, 260}, QStringLiteral("není obrázek")), root / "obr" / "neni2.jpg");
  } catch (const std::exception& error) {
    std::cerr << "sample_set: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
