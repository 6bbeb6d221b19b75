#include "bench/PictureSets.h"

#include "bench/PhotographLikeJpeg.h"
#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"
#include "core/Utf8Path.h"
#include "jpegkit/JpegWriter.h"

#include <array>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

struct TPhotographSize {
  const char* Name;
  int Width;
  int Height;
};

// Landscape camera frames of 12, 24 and 48 megapixels.
constexpr std::array<TPhotographSize, 3> PhotographSizes{
    {{"12mp", 4000, 3000}, {"24mp", 6000, 4000}, {"48mp", 8000, 6000}}};

// Bump the suffix whenever the generator's output changes, so no run reuses old photographs.
fs::path PhotographFolder() { return fs::temp_directory_path() / "zrnovka-bench-photographs-2"; }

// Benches may run side by side: each file is made under a name of its own, then renamed,
// so that it appears whole or not at all.
fs::path UniqueSibling(const fs::path& path) {
  return path.string() + ".part" + std::to_string(std::random_device{}());
}

fs::path Photograph(const TPhotographSize& size, int slot) {
  const std::string name =
      std::to_string(size.Width) + "x" + std::to_string(size.Height) + "-" + std::to_string(slot) + ".jpg";
  const fs::path path = PhotographFolder() / name;
  if (fs::exists(path))
    return path;
  std::fprintf(stderr, "making a %dx%d photograph for slot %d in %s ...\n", size.Width, size.Height, slot,
               Utf8FromPath(PhotographFolder()).c_str());
  fs::create_directories(PhotographFolder());
  const fs::path part = UniqueSibling(path);
  WriteFileBytes(part.string(), PhotographLikeJpeg(size.Width, size.Height, static_cast<std::uint32_t>(slot + 1)));
  fs::rename(part, path);
  return path;
}

// Every name a game asks for (the placeholders too) leads to that slot's photograph.
TPictureSet PhotographSet(const TPhotographSize& size) {
  std::array<fs::path, 4> photographs;
  for (int slot = 0; slot < 4; ++slot)
    photographs[static_cast<std::size_t>(slot)] = Photograph(size, slot);
  TPictureSet set{size.Name, PhotographFolder() / size.Name,
                  std::to_string(size.Width) + "x" + std::to_string(size.Height) + " photographs"};
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed)
    for (int slot = 0; slot < 4; ++slot) {
      const fs::path link = set.PathOf(seed, slot);
      if (fs::exists(link))
        continue;
      fs::create_directories(link.parent_path());
      const fs::path part = UniqueSibling(link);
      // A hard link: Wine has no symbolic ones.
      fs::create_hard_link(photographs[static_cast<std::size_t>(slot)], part);
      fs::rename(part, link);
    }
  return set;
}

} // namespace

std::string TPictureSet::PathOf(int seed, int slot) const { return (Folder / SeedPicturePath(seed, slot)).string(); }

const std::vector<std::string>& PictureSetNames() {
  static const std::vector<std::string> Names = [] {
    std::vector<std::string> names{"sample"};
    for (const TPhotographSize& size : PhotographSizes)
      names.emplace_back(size.Name);
    return names;
  }();
  return Names;
}

TPictureSet PictureSetNamed(const std::string& name) {
  if (name == "sample")
    return {"sample", fs::path(ZRNOVKA_SOURCE_DIR) / "sample", "the sample set", 13};
  for (const TPhotographSize& size : PhotographSizes)
    if (name == size.Name)
      return PhotographSet(size);
  throw std::invalid_argument("no picture set named " + name + " (sample, 12mp, 24mp, 48mp)");
}
