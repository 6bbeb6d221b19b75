/*
 * Works out which picture file each cell of the table shows and answers from tables built once.
 * The list of needed pictures feeds the grid, and FileOfCell and CellsShowing read the grid. Both
 * tables are built on first use and never change afterwards.
 */
#include "tools/teacher/editor/CellPlace.h"

#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"

// Seeds count from 0, so a row's number is its seed's number and the first number past the seeds
// is free for the placeholders.
int PlaceholderRow() { return TSeedCatalogue::SeedCount; }
int RowCount() { return TSeedCatalogue::SeedCount + 1; }

std::optional<int> SlotOfColumn(int column) {
  // Columns 1 to 4 give slots 0 to 3; a column of -1 gives nothing, like the seed's column.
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
  // Only a placeholder's first slot counts: one that serves slots 0 and 1 is found for 0, while 1
  // gets nullptr and its cell stays empty.
  for (const TNeededPicture& picture : Needed())
    if (picture.IsPlaceholder() && picture.Slots.front() == slot)
      return &picture;
  return nullptr;
}

// Runs while Grid() is being built, so it must not call FileOfCell, which would enter that
// unfinished initialisation again.
TCellFile WorkOutFileOfCell(const TCellPlace& place) {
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

// Asked for on every paint of every cell: worked out once.
const std::vector<TCellFile>& Grid() {
  static const std::vector<TCellFile> grid = [] {
    std::vector<TCellFile> cells;
    // The order of these loops is what FileOfCell's index relies on: row 2, slot 3 is entry 2 * 4
    // + 3 = 11.
    for (int row = 0; row < RowCount(); ++row)
      for (int slot = 0; slot < SlotCount; ++slot)
        cells.push_back(WorkOutFileOfCell({row, slot}));
    return cells;
  }();
  return grid;
}

} // namespace

TCellFile FileOfCell(const TCellPlace& place) {
  // There is no range check: Row must be below RowCount(), Slot below SlotCount, and neither
  // negative.
  return Grid()[static_cast<std::size_t>(place.Row * SlotCount + place.Slot)];
}

std::vector<TCellPlace> CellsShowing(const std::string& path) {
  std::vector<TCellPlace> cells;
  for (int row = 0; row < RowCount(); ++row)
    for (int slot = 0; slot < SlotCount; ++slot)
      if (FileOfCell({row, slot}).Path == path)
        cells.push_back({row, slot});
  return cells;
}

const std::vector<TShownFile>& FilesTheTableShows() {
  static const std::vector<TShownFile> files = [] {
    std::vector<TShownFile> shown;
    for (const TNeededPicture& picture : Needed())
      shown.push_back({picture.Path, picture.Slots.front()});
    return shown;
  }();
  return files;
}
