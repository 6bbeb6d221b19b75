#pragma once
// Everything a teacher should know about one file a game asks for: whether the programs
// can load it at all, why not, and whether it will look or behave other than intended.

#include "tools/teacher/library/DisplayBoxes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class TFinding {
  // The game stops with an error report at this file.
  Missing,
  DanglingLink,
  LinkLoop,
  NoAccess,    // a folder on the way may not be entered
  Unreadable,  // the file may not be read
  ReadError,   // reading failed (a disk error, say); SystemError says how
  Folder,      // a folder stands at the path
  SpecialFile, // a pipe, a device or a socket stands at the path
  Empty,
  NotJpeg,      // ForeignFormat names what it is, when known
  PrintColours, // CMYK, made for a printer
  UnusualPrecision,
  UnsupportedCoding,
  HeaderCut, // the file ends before the description of the image does
  TooManyPixels,
  Refused,       // anything else the programs' loader refuses; LoadError says what
  CouldNotCheck, // the check itself failed (out of memory); SystemError says how
  // The game shows it, but not as intended.
  BreaksOff,
  Damaged,
  NotBaseline,
  Rotated,
  Oversized,    // a box that fits its picture in: far more pixels than it shows
  PartlyShown,  // a box that draws its picture at its own size: shows little of it
  BoxLeftEmpty, // ... or is left mostly empty by a small one
};

// Every finding before BreaksOff.
bool StopsTheGame(TFinding finding);

struct TFileInspection {
  std::vector<TFinding> Findings;               // empty: the file is fine
  std::string LoadError;                        // the game's error report, word for word; empty when it loads
  std::optional<std::string> SameNameOtherCase; // for a missing file: "7.JPG" beside it
  std::string LinkTarget;                       // where a link that leads nowhere points
  std::string ForeignFormat;                    // "PNG", "GIF"... for a file that is not a JPEG
  std::string SystemError;                      // the system's words for a read error
  std::optional<std::uint8_t> FrameMarker;
  int Precision = 8;
  int ExifOrientation = 1;
  TSize Picture; // the size the file states
  std::int64_t TimesTheShownPixels = 0;
  bool GreyBelow = false; // for a file that breaks off: the shown part ends in libjpeg's grey fill

  bool IsFine() const { return Findings.empty(); }
  bool CanBeLoaded() const;
};

// A picture holding more than this many times the pixels its box shows is flagged: even
// decoded at libjpeg's smallest scale (1/8 each way) it is more than the box can show, so
// the time spent reading it is wasted on every question.
constexpr std::int64_t OversizedFactor = 64;

// A box that draws its picture at its own size from its corner is judged to show the picture
// as meant while it shows at least this share of the picture's width and height, and the
// picture covers at least this share of the box's: a drawing a fifth larger or smaller than
// its box (as the sample set's are, by design) is fine, a photograph of which the box shows
// a corner is not.
constexpr int PlainBoxShareNumerator = 3;
constexpr int PlainBoxShareDenominator = 4;

// folder: where the game is started; relativePath: the file as the game names it
// ("obr/0/7.jpg"); box: the box of the slot it is shown in.
TFileInspection InspectPictureFile(const std::filesystem::path& folder, const std::string& relativePath,
                                   const TSlotBox& box);
