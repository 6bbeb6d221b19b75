#pragma once
// Which file each of a seed's four pictures comes from, and loading them.

#include "core/PictureSlot.h"

#include <array>
#include <string>

// Slot 0-3 of seed 0-38: "obr/<slot>/<seed>.jpg", or a placeholder by the catalogue's
// flags, with the host's directory separator.
std::string SeedPicturePath(int seedIndex, int slot);

// Loads slots 0, 1, 2, 3 in that order; the first failure stops it and propagates. That
// slot and the later ones are cleared: a previous seed's picture under this seed's
// question would teach the wrong seed.
void LoadSeedPictures(int seedIndex, const std::array<IPictureSlot*, 4>& slots);
