#pragma once
// One of the four places a question shows a picture in; the quiz window's picture
// boxes implement it.

#include <string>

class IPictureSlot {
public:
  virtual ~IPictureSlot() = default;
  // Replaces the slot's picture with the file at path, or throws TPictureError and
  // keeps the picture it had.
  virtual void LoadPicture(const std::string& path) = 0;
  // Shows nothing until the next successful load.
  virtual void Clear() = 0;
};
