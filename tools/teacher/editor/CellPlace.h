#pragma once
// The table's grid: one row per seed and a last row for the two placeholders, one column for
// the seed and one per slot. Which file of the set each cell shows, as the game picks it.

#include "tools/teacher/library/NeededPictures.h"

#include <optional>
#include <string>
#include <vector>

constexpr int SeedColumn = 0;
constexpr int FirstSlotColumn = 1;
constexpr int SlotCount = 4;
constexpr int ColumnCount = FirstSlotColumn + SlotCount;
int PlaceholderRow();
int RowCount();

struct TCellPlace {
  int Row = 0;
  int Slot = 0; // 0-3

  bool IsPlaceholderRow() const { return Row == PlaceholderRow(); }
  int Seed() const { return IsPlaceholderRow() ? -1 : Row; }
};

// The slot of a table column, or nothing for the seed's column.
std::optional<int> SlotOfColumn(int column);

// The file the cell shows (as the game names it, with the host's separator) and whether it is
// a placeholder. The placeholder row shows the first placeholder in slot 0 and the second in
// slot 2; its other cells show nothing.
struct TCellFile {
  std::string Path; // empty: the cell shows nothing
  bool Placeholder = false;
};
TCellFile FileOfCell(const TCellPlace& place);

// The cells that show the file: one, or every seed's that shows a placeholder.
std::vector<TCellPlace> CellsShowing(const std::string& path);

// Every distinct file the table shows, with the slot whose box draws it.
struct TShownFile {
  std::string Path;
  int Slot = 0;
};
const std::vector<TShownFile>& FilesTheTableShows();
