/*
 * Makes text fit for a terminal in one pass from left to right. Printable ASCII is copied byte by
 * byte; from 0x80 up, SequenceLength decides whether a whole UTF-8 character can be copied, and
 * what is left is escaped one byte at a time.
 */
#include "tools/teacher/library/PrintableText.h"

#include <cstdint>

namespace {

// One hex digit for each half of the byte: 0x1B becomes "\x1B".
std::string Escaped(unsigned char byte) {
  const char* const digits = "0123456789ABCDEF";
  return std::string("\\x") + digits[byte >> 4] + digits[byte & 0xF];
}

// Bytes of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t SequenceLength(std::string_view text) {
  // Reads byte 0 at once, so text must not be empty; Printable calls it only with at least one
  // byte left.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t point = 0;
  // Leads 0xC0 and 0xC1 could only start overlong forms of ASCII, and those above 0xF4 would pass
  // 0x10FFFF, so none of them is accepted.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length)
    return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80)
      return 0;
    point = point << 6 | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  // C1 controls are well-formed UTF-8 but still controls: C2 9B decodes to 0x9B, gets 0 here, and
  // ends up as "\xC2\x9B".
  const bool c1Control = point >= 0x80 && point <= 0x9F;
  return overlong || surrogate || c1Control || point > 0x10FFFF ? 0 : length;
}

} // namespace

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += text[at++];
      continue;
    }
    const std::size_t length = byte >= 0x80 ? SequenceLength(text.substr(at)) : 0;
    // Steps over one byte only, so a valid character right behind a broken lead byte is still
    // recognised.
    if (length == 0) {
      shown += Escaped(byte);
      ++at;
      continue;
    }
    shown += text.substr(at, length);
    at += length;
  }
  return shown;
}
