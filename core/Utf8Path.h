#pragma once
// Paths named by UTF-8 text (command lines, the picture set's paths). std::filesystem::path
// reads plain narrow text in the system's code page on Windows, which cannot hold Czech
// names; char8_t text is read as UTF-8 everywhere.

#include <filesystem>
#include <string>

inline std::filesystem::path PathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
