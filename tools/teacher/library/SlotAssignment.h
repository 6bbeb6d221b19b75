#pragma once
// Which of a seed's photos goes to which picture slot: a photo in a slot folder (0-3) stays
// there; the others go by shape to the slots the catalogue gives the seed a picture of.

#include "core/DisplayGeometry.h"
#include "tools/teacher/library/Problem.h"

#include <array>
#include <string>
#include <vector>

enum class TSlotChoice { None, Pinned, Tallest, Widest, Remaining };

struct TShapedPhoto {
  std::string Name;    // as reported, e.g. "3/zrno.jpg"
  TSize Upright;       // after the camera's orientation tag
  int PinnedSlot = -1; // the slot folder it lies in, or -1
};

struct TSlotAssignment {
  std::array<int, 4> PhotoOfSlot{-1, -1, -1, -1}; // index into the photos, -1 when none
  std::array<TSlotChoice, 4> Choice{};
  std::vector<TProblem> Problems; // when not empty, nothing is assigned
  std::vector<int> LeftOver;      // with moreAllowed: the photos no slot was left for, in name order
};

// Whether the seed shows a picture of its own in slot (otherwise a placeholder).
bool SeedHasOwnPicture(int seed, int slot);

// photos in the order of their names; the remaining ones fill slots 0 and 1 in that order.
// Problems name subject as the seed's folder. fewerAllowed: fewer photos than free slots fill
// slots 3, 2, 0, 1 in that order and leave the rest (the sample set fills them), instead of
// being refused. moreAllowed: more photos than free slots fill them as usual and the rest are
// left over for the teacher to place, instead of the seed being refused.
TSlotAssignment AssignSlots(int seed, const std::vector<TShapedPhoto>& photos, const std::string& subject,
                            bool fewerAllowed = false, bool moreAllowed = false);
