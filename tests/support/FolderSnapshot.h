#pragma once
// What is on disk, read back: a file's bytes, or every file below a folder.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// Every regular file below folder with its bytes, keyed by its path relative to folder
// (nothing when folder does not exist): to show what a tool wrote, or that it changed nothing.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder);
