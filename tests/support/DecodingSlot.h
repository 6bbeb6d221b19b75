#pragma once
// A picture slot that decodes as the programs do, for tests of what is loaded.

#include "core/DecodedPicture.h"
#include "core/PictureFile.h"
#include "core/PictureSlot.h"

#include <string>
#include <utility>

// What a picture box does with a picture file: decode it for its box and keep it only
// when that succeeds.
class TDecodingSlot : public IPictureSlot {
public:
  explicit TDecodingSlot(TShownPartFor shownPart = {}) : ShownPart(std::move(shownPart)) {}
  void LoadPicture(const std::string& path) override {
    Picture = LoadPictureFile(path, ShownPart);
    LoadedPath = path;
  }
  void Clear() override {
    Picture = {};
    LoadedPath.clear();
  }

  TDecodedPicture Picture;
  std::string LoadedPath;

private:
  TShownPartFor ShownPart;
};
