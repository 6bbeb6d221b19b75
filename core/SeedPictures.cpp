#include "core/SeedPictures.h"

#include "core/SeedCatalogue.h"

#include <filesystem>
#include <stdexcept>

namespace {

// The picture set's folders are named with backslashes; any host uses its own separator.
const std::string Separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
const std::string Folder = "obr";

std::string PlaceholderPath(const char* fileName) { return Folder + Separator + fileName; }

std::string OwnPicturePath(int seedIndex, int slot) {
  return Folder + Separator + std::to_string(slot) + Separator + std::to_string(seedIndex) + ".jpg";
}

} // namespace

std::string SeedPicturePath(int seedIndex, int slot) {
  const auto index = static_cast<std::size_t>(seedIndex);
  switch (slot) {
  case 0:
  case 1:
    // Only 1 means "has pictures"; any other value, not just 0, means the placeholder.
    return TSeedCatalogue::PairAvailable.at(index) == 1 ? OwnPicturePath(seedIndex, slot) : PlaceholderPath("neni.jpg");
  case 2:
    return TSeedCatalogue::Slot2Available.at(index) == 1 ? OwnPicturePath(seedIndex, slot)
                                                         : PlaceholderPath("neni2.jpg");
  case 3:
    (void)TSeedCatalogue::Name.at(index); // every seed has its own slot-3 picture
    return OwnPicturePath(seedIndex, slot);
  default: throw std::out_of_range("picture slot " + std::to_string(slot));
  }
}

void LoadSeedPictures(int seedIndex, const std::array<IPictureSlot*, 4>& slots) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    try {
      slots[slot]->LoadPicture(SeedPicturePath(seedIndex, static_cast<int>(slot)));
    } catch (...) {
      for (std::size_t rest = slot; rest < slots.size(); ++rest)
        slots[rest]->Clear();
      throw;
    }
  }
}
