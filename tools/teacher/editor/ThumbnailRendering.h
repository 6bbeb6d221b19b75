#pragma once
// A cell's thumbnail: the picture drawn as the game's picture box of that slot draws it, with
// the game's decoder and geometry, at a fraction of the box's size. Safe on any thread.

#include "core/ShownPart.h"

#include <QImage>
#include <QString>

#include <filesystem>

// The box of the slot in the look (its size, display mode and centring), as the quiz window
// builds it.
TBoxView SlotBoxOfLook(int look, int slot);

struct TThumbnail {
  QImage Image;  // the whole box at boxScale x deviceRatio, transparent where the picture is not
  QString Error; // the decoder's words when the file cannot be drawn; Image is then null
};

// boxScale: the thumbnail's size against the box's (0.3: a 233-pixel box in 70 logical
// pixels); deviceRatio: the screen's device pixels per logical pixel, so the thumbnail is
// decoded and drawn for the pixels it is shown on.
TThumbnail RenderThumbnail(const std::filesystem::path& file, TBoxView box, double boxScale, double deviceRatio);
