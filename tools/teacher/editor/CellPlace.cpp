#include "tools/teacher/editor/CellPlace.h"

#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"

int PlaceholderRow() { return TSeedCatalogue::SeedCount; }
int RowCount() { return TSeedCatalogue::SeedCount + 1; }

std::optional<int> SlotOfColumn(int column) {
  if (column < FirstSlotColumn || column >= ColumnCount)
    return std::nullopt;
  return column - FirstSlotColumn;
}

namespace {

// The placeholders are what the game shows for a seed without a picture of its own.
const std::vector<TNeededPicture>& Needed() {
  static const std::vector<TNeededPicture> pictures = PicturesAGameNeeds();
  return pictures;
}

const TNeededPicture* PlaceholderShownIn(int slot) {
  for (const TNeededPicture& picture : Needed())
    if (picture.IsPlaceholder() && picture.Slots.front() == slot)
      return &picture;
  return nullptr;
}

} // namespace

TCellFile FileOfCell(const TCellPlace& place) {
  if (place.IsPlaceholderRow()) {
    const TNeededPicture* placeholder = PlaceholderShownIn(place.Slot);
    return placeholder ? TCellFile{placeholder->Path, true} : TCellFile{};
  }
  const std::string path = SeedPicturePath(place.Seed(), place.Slot);
  for (const TNeededPicture& picture : Needed())
    if (picture.Path == path)
      return {path, picture.IsPlaceholder()};
  return {path, false};
}

std::vector<TShownFile> FilesTheTableShows() {
  std::vector<TShownFile> files;
  for (const TNeededPicture& picture : Needed())
    files.push_back({picture.Path, picture.Slots.front()});
  return files;
}
