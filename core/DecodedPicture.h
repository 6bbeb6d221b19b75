#pragma once
// A picture in memory. It keeps the file's own size, which all geometry uses, and holds
// only the part that is shown, possibly reduced while decoding for a smaller box.

#include <cstdint>
#include <vector>

struct TDecodedPicture {
  int NominalWidth = 0; // the picture's size as the file states it
  int NominalHeight = 0;
  int ScaledWidth = 0; // the whole picture at the scale it was decoded at
  int ScaledHeight = 0;
  int Left = 0; // where the held pixels lie in the scaled picture
  int Top = 0;
  int Width = 0; // the pixels held
  int Height = 0;
  // Width * Height pixels of 4 bytes, rows top to bottom, in the byte order of a 32-bit
  // 0xffRRGGBB word on this machine, so the pixels can be drawn as they are.
  std::vector<std::uint8_t> Pixels;
  bool DataEnded = false; // the data breaks off: the rest is grey
  bool Corrupt = false;   // damaged scan data was skipped or guessed at
};
