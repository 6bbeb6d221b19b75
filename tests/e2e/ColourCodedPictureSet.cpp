// Writes a picture set whose every picture is one solid colour that names its seed, so
// a test can tell which seed is on screen from a single pixel, as a person tells it from
// the picture. Prints "index<TAB>name<TAB>red<TAB>green<TAB>blue<TAB>list position" per
// seed, so the names, colours and places in the drop-down list that the test relies on
// come from the catalogue, never from a copy.
//
// Usage: e2e_picture_set FOLDER   (creates FOLDER/obr/...)

#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"
#include "jpegkit/JpegWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using TColour = std::array<std::uint8_t, 3>;

// Channel levels 85 apart survive JPEG's rounding of a solid area many times over.
// Dark colours are left out because the looks' backgrounds and backdrop pictures are
// dark (black, navy, a night sky), and white and yellow because they are the looks'
// other backgrounds: a pixel that misses the picture then matches no seed at all.
std::vector<TColour> DistinctColours() {
  constexpr std::array<int, 4> Levels = {0, 85, 170, 255};
  std::vector<TColour> colours;
  for (int red : Levels)
    for (int green : Levels)
      for (int blue : Levels) {
        const bool dark = red + green + blue < 340;
        const bool white = red == 255 && green == 255 && blue == 255;
        const bool yellow = red == 255 && green == 255 && blue == 0;
        if (!dark && !white && !yellow)
          colours.push_back(
              {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)});
      }
  return colours;
}

void WriteSolidJpeg(const std::filesystem::path& path, const TColour& colour, int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (std::size_t i = 0; i < rgb.size(); i += 3)
    std::copy(colour.begin(), colour.end(), rgb.begin() + static_cast<std::ptrdiff_t>(i));
  std::filesystem::create_directories(path.parent_path());
  WriteFileBytes(path.string(), EncodeJpeg(rgb.data(), width, height, 95));
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path root = argv[1];
    const std::vector<TColour> colours = DistinctColours();
    if (colours.size() < TSeedCatalogue::SeedCount + 2) {
      std::cerr << "not enough distinct colours\n";
      return 1;
    }

    // A path that serves more than one seed is a placeholder: it gets a colour of its
    // own, so a placeholder on screen never passes for a seed.
    std::map<std::string, std::set<int>> seedsByPath;
    for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed)
      for (int slot = 0; slot < 4; ++slot)
        seedsByPath[SeedPicturePath(seed, slot)].insert(seed);

    std::size_t nextPlaceholderColour = TSeedCatalogue::SeedCount;
    for (const auto& [path, seeds] : seedsByPath) {
      const bool placeholder = seeds.size() > 1;
      const TColour& colour =
          placeholder ? colours.at(nextPlaceholderColour++) : colours.at(static_cast<std::size_t>(*seeds.begin()));
      // Tall enough that every look's slot-3 box is filled through its middle.
      const bool slot3 = !placeholder && path == SeedPicturePath(*seeds.begin(), 3);
      WriteSolidJpeg(root / path, colour, slot3 ? 240 : 96, slot3 ? 400 : 96);
    }

    for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed) {
      const auto index = static_cast<std::size_t>(seed);
      const TColour& colour = colours.at(index);
      const auto& list = TSeedCatalogue::ChoiceList;
      const auto position = std::find(list.begin(), list.end(), TSeedCatalogue::Name.at(index)) - list.begin();
      std::cout << seed << '\t' << TSeedCatalogue::Name.at(index) << '\t' << int(colour[0]) << '\t' << int(colour[1])
                << '\t' << int(colour[2]) << '\t' << position << '\n';
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
