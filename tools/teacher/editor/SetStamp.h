#pragma once
// What the files of a set look like from outside (kind, size, time of the last change), cheap
// enough to take every half second: a change made by another program shows as a difference.

#include <QString>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct TFileStamp {
  int Kind = 0; // std::filesystem::file_type
  std::uintmax_t Size = 0;
  std::int64_t Changed = 0; // the file time's ticks
  friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// By path as the game names it, the picture folders included (a folder made or removed).
using TSetStamp = std::map<std::string, TFileStamp>;

// Never throws; a file that cannot be looked at has its own stamp.
TSetStamp StampOfSet(const std::filesystem::path& setFolder);
