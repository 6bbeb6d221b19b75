#pragma once
// A picture in memory. It keeps the file's own size, which all geometry uses, and
// may hold fewer pixels when it was decoded for a smaller box.

#include <cstdint>
#include <vector>

struct TDecodedPicture {
  int NominalWidth = 0;  // the picture's size as the file states it
  int NominalHeight = 0;
  int Width = 0;         // the pixels held, after any reduction while decoding
  int Height = 0;
  std::vector<std::uint8_t> Rgb; // Width * Height * 3 bytes, rows top to bottom
  // Shown all the same, but not as the file meant it: the data ran out before the image
  // did (the rest is grey), or parts of it could not be decoded.
  bool DataEnded = false;
  bool Corrupt = false;
};
