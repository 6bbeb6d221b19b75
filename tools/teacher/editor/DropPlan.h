#pragma once
// What a drop asks for, decided from where it lands and what it holds, before anything is
// read: a photo on a cell goes to that slot, photos or a folder on a seed's row are
// distributed over its slots, a class folder anywhere is the plan of the whole set.

#include "tools/teacher/editor/CellPlace.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class TDropKind { PlaceInSlot, Distribute, ClassFolder, Refused };

struct TDropAction {
  TDropKind Kind = TDropKind::Refused;
  std::string Target; // PlaceInSlot: the file as the game names it, "obr/3/7.jpg"
  int Seed = -1;      // Distribute
  std::vector<std::filesystem::path> Paths;
  QString Message; // Refused: why, in Czech
};

// The place a drop lands on: a cell (slot set), a row's seed column (slot empty) or neither.
struct TDropPlace {
  std::optional<int> Row;
  std::optional<int> Slot;
};

// The file the game asks for in that cell, or empty for a cell that takes no photo.
std::string TargetOfCell(const TCellPlace& place);

TDropAction ActionForDrop(const std::vector<std::filesystem::path>& paths, const TDropPlace& place);
