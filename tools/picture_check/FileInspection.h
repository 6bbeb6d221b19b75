#pragma once
// Everything a teacher should know about one file a game asks for: whether the programs
// can load it at all, and whether it will look or behave other than intended.

#include "DisplayBoxes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class TFinding {
  // The game stops with an error report at this file.
  Missing,
  NotJpeg,
  Empty,
  Refused, // anything else the programs' loader refuses; LoadError says what
  // The game shows it, but not as intended.
  BreaksOff,
  Damaged,
  NotBaseline,
  Rotated,
  Oversized,
};

bool StopsTheGame(TFinding finding);

struct TFileInspection {
  std::vector<TFinding> Findings; // empty: the file is fine
  std::string LoadError;          // the message the programs would report
  std::optional<std::string> SameNameOtherCase; // for a missing file: "7.JPG" beside it
  std::optional<std::uint8_t> FrameMarker;
  int ExifOrientation = 1;
  TSize Picture;                  // the size the file states
  std::int64_t TimesTheShownPixels = 0;

  bool IsFine() const { return Findings.empty(); }
  bool CanBeLoaded() const;
};

// A picture holding more than this many times the pixels its box shows is flagged: even
// decoded at libjpeg's smallest scale (1/8 each way) it is more than the box can show, so
// the time spent reading it is wasted on every question.
constexpr std::int64_t OversizedFactor = 64;

// path is the file as the programs open it; box is the box of the slot it is shown in.
TFileInspection InspectPictureFile(const std::filesystem::path& path, const TSlotBox& box);
