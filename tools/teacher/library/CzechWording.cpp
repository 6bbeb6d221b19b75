/*
 * Picks noun forms by count and pads UTF-8 text by characters instead of bytes.
 */
#include "tools/teacher/library/CzechWording.h"

#include <algorithm>

// The whole number decides, not its last digit: 22 takes the many form.
std::string CountedNoun(std::int64_t count, const char* one, const char* twoToFour, const char* many) {
  if (count == 1)
    return one;
  if (count >= 2 && count <= 4)
    return twoToFour;
  return many;
}

std::string Counted(std::int64_t count, const char* one, const char* twoToFour, const char* many) {
  return std::to_string(count) + " " + CountedNoun(count, one, twoToFour, many);
}

std::size_t DisplayWidth(const std::string& utf8) {
  // Continuation bytes (10xxxxxx) do not start a character.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// "kůň" is five bytes but three characters: width 6 adds three blanks, width 3 still one.
std::string PaddedTo(const std::string& utf8, std::size_t width) {
  const std::size_t shown = DisplayWidth(utf8);
  return utf8 + std::string(shown < width ? width - shown : 1, ' ');
}
