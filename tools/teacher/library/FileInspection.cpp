#include "tools/teacher/library/FileInspection.h"

#include "core/CaseInsensitiveName.h"
#include "core/ErrorReportText.h"
#include "core/JpegErrorManager.h"
#include "core/JpegMarkers.h"
#include "core/PictureError.h"
#include "core/PictureFile.h"
#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/ForeignFormat.h"

#include <jerror.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Enough for the segments in front of the image data of any photograph (EXIF and colour
// profiles included); more is read only when the header really goes on.
constexpr std::array<std::size_t, 3> HeaderReadSteps = {std::size_t{64} << 10, std::size_t{1} << 20,
                                                        std::size_t{16} << 20};

struct THeaderRead {
  TFileStart Start;
  TJpegHeader Header;
};

THeaderRead ReadHeader(const fs::path& path) {
  THeaderRead read;
  for (const std::size_t bytes : HeaderReadSteps) {
    read.Start = ReadFileStart(path, bytes);
    read.Header = ReadJpegHeader(read.Start.Bytes);
    if (read.Start.Error || read.Start.WholeFile || read.Header.End != TJpegWalkEnd::BytesRanOut)
      break;
  }
  return read;
}

// Pictures copied from another system often arrive as "7.JPG": the programs look for
// "7.jpg" only, and on this system the two are different files.
std::optional<std::string> SameNameOtherCase(const fs::path& path) {
  const std::string wanted = path.filename().string();
  std::error_code cannotList;
  for (fs::directory_iterator it(path.parent_path(), cannotList), end; !cannotList && it != end;
       it.increment(cannotList)) {
    const std::string name = it->path().filename().string();
    if (name != wanted && EqualIgnoringCase(name, wanted))
      return name;
  }
  return std::nullopt;
}

// Coding processes the programs' decoder knows: sequential and progressive, with
// Huffman or arithmetic coding.
bool DecoderKnows(std::uint8_t frameMarker) {
  return frameMarker == 0xC0 || frameMarker == 0xC1 || frameMarker == 0xC2 || frameMarker == 0xC9 ||
         frameMarker == 0xCA;
}

void NoteReadError(const std::error_code& error, TFileInspection& inspection) {
  const bool forbidden = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
  inspection.Findings.push_back(forbidden ? TFinding::Unreadable : TFinding::ReadError);
  inspection.SystemError = error.message();
}

// The game names the file as it opened it, relative to where it was started.
std::string AsTheGameShowsIt(std::string message, const std::string& checkedPath, const std::string& gamePath) {
  const std::size_t at = message.find(checkedPath);
  if (at != std::string::npos)
    message.replace(at, checkedPath.size(), gamePath);
  return ErrorReportText(std::move(message));
}

// The loader's verdict came first, so the checker and the programs never disagree about
// whether a file loads; this says why, reading no more than the header.
void ExplainRefusal(const fs::path& path, const TEntry& entry, TFileInspection& inspection) {
  switch (entry.Kind) {
  case TEntryKind::Missing:
    inspection.Findings.push_back(TFinding::Missing);
    inspection.SameNameOtherCase = SameNameOtherCase(path);
    return;
  case TEntryKind::DanglingLink:
  case TEntryKind::LinkLoop:
    inspection.Findings.push_back(entry.Kind == TEntryKind::LinkLoop ? TFinding::LinkLoop : TFinding::DanglingLink);
    inspection.LinkTarget = entry.LinkTarget;
    return;
  case TEntryKind::NoAccess: inspection.Findings.push_back(TFinding::NoAccess); return;
  case TEntryKind::Folder: inspection.Findings.push_back(TFinding::Folder); return;
  case TEntryKind::Special: inspection.Findings.push_back(TFinding::SpecialFile); return;
  case TEntryKind::Unknown: NoteReadError(entry.Error, inspection); return;
  case TEntryKind::Regular: break;
  }
  const THeaderRead read = ReadHeader(path);
  if (read.Start.Error) {
    NoteReadError(read.Start.Error, inspection);
    return;
  }
  if (read.Start.Bytes.empty()) {
    inspection.Findings.push_back(TFinding::Empty);
    return;
  }
  const TJpegHeader& header = read.Header;
  if (header.End == TJpegWalkEnd::NotJpeg) {
    inspection.Findings.push_back(TFinding::NotJpeg);
    inspection.ForeignFormat = ForeignFormat(read.Start.Bytes);
    return;
  }
  if (header.Frame) {
    inspection.FrameMarker = header.Frame->Marker;
    inspection.Precision = header.Frame->Precision;
    inspection.Picture = {header.Frame->Width, header.Frame->Height};
  }
  if (header.Frame && header.Frame->Components == 4)
    inspection.Findings.push_back(TFinding::PrintColours);
  else if (header.Frame && header.Frame->Precision != 8)
    inspection.Findings.push_back(TFinding::UnusualPrecision);
  else if (header.Frame && !DecoderKnows(header.Frame->Marker))
    inspection.Findings.push_back(TFinding::UnsupportedCoding);
  // A progressive picture's coefficients past the memory bound are libjpeg's "out of memory".
  else if (inspection.LoadError == ErrorReportText(JpegErrorText(JERR_IMAGE_TOO_BIG)) ||
           inspection.LoadError == ErrorReportText(JpegErrorText(JERR_OUT_OF_MEMORY)))
    inspection.Findings.push_back(TFinding::TooManyPixels);
  else if (header.End == TJpegWalkEnd::BytesRanOut && read.Start.WholeFile)
    inspection.Findings.push_back(TFinding::HeaderCut);
  else
    inspection.Findings.push_back(TFinding::Refused);
}

// libjpeg fills what a file no longer holds with zero coefficients: mid-grey pixels. A
// baseline file that breaks off ends in rows of it; a progressive one mostly ends after its
// first rough scans and shows whole but blurred.
bool EndsInGrey(const TDecodedPicture& picture) {
  if (picture.Height <= 0)
    return false;
  constexpr std::uint8_t Grey = 0x80;
  const std::size_t rowBytes = std::size_t(picture.Width) * 4;
  const auto lastRow = picture.Pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * std::size_t(picture.Height - 1));
  for (std::size_t i = 0; i < rowBytes; i += 4)
    if (lastRow[i] != Grey || lastRow[i + 1] != Grey || lastRow[i + 2] != Grey)
      return false;
  return true;
}

bool AtLeastShare(std::int64_t part, std::int64_t whole) {
  return part * PlainBoxShareDenominator >= whole * PlainBoxShareNumerator;
}

void JudgeSizeForBox(const TSlotBox& box, TFileInspection& inspection) {
  const TSize picture = inspection.Picture;
  if (box.Mode == TDisplayMode::Plain) {
    if (!AtLeastShare(box.Size.Width, picture.Width) || !AtLeastShare(box.Size.Height, picture.Height))
      inspection.Findings.push_back(TFinding::PartlyShown);
    else if (!AtLeastShare(picture.Width, box.Size.Width) || !AtLeastShare(picture.Height, box.Size.Height))
      inspection.Findings.push_back(TFinding::BoxLeftEmpty);
    return;
  }
  const std::int64_t shown = ShownPixels(picture, box);
  const std::int64_t held = std::int64_t{picture.Width} * picture.Height;
  inspection.TimesTheShownPixels = shown > 0 ? held / shown : 0;
  if (inspection.TimesTheShownPixels > OversizedFactor)
    inspection.Findings.push_back(TFinding::Oversized);
}

void InspectLoadedPicture(const fs::path& path, const TDecodedPicture& picture, const TSlotBox& box,
                          TFileInspection& inspection) {
  inspection.Picture = {picture.NominalWidth, picture.NominalHeight};
  inspection.GreyBelow = picture.DataEnded && EndsInGrey(picture);
  if (picture.DataEnded)
    inspection.Findings.push_back(TFinding::BreaksOff);
  else if (picture.Corrupt)
    inspection.Findings.push_back(TFinding::Damaged);

  const THeaderRead read = ReadHeader(path);
  if (read.Start.Error) {
    NoteReadError(read.Start.Error, inspection); // it changed since the game's loader read it
    return;
  }
  if (read.Header.Frame) {
    inspection.FrameMarker = read.Header.Frame->Marker;
    if (*inspection.FrameMarker != BaselineFrameMarker)
      inspection.Findings.push_back(TFinding::NotBaseline);
  }
  inspection.ExifOrientation = read.Header.ExifOrientation.value_or(1);
  if (inspection.ExifOrientation != 1)
    inspection.Findings.push_back(TFinding::Rotated);

  JudgeSizeForBox(box, inspection);
}

TFileInspection Inspect(const fs::path& folder, const std::string& relativePath, const TSlotBox& box) {
  TFileInspection inspection;
  const fs::path path = folder / relativePath;
  const TEntry entry = LookAt(path);
  // The game's loader would wait on a pipe or read a device without end: not handed over.
  if (entry.Kind == TEntryKind::Special) {
    ExplainRefusal(path, entry, inspection);
    return inspection;
  }
  try {
    // Decoded for the box exactly as the programs' picture box does, only the shown part of
    // a plain box's picture included: the same limits and work budget then apply.
    const TDecodedPicture picture = LoadPictureFile(path.string(), [&](int width, int height) {
      return ShownPartInBox({width, height}, box);
    });
    InspectLoadedPicture(path, picture, box, inspection);
  } catch (const TPictureError& error) {
    inspection.LoadError = AsTheGameShowsIt(error.what(), path.string(), relativePath);
    ExplainRefusal(path, entry, inspection);
  }
  return inspection;
}

} // namespace

bool StopsTheGame(TFinding finding) { return finding < TFinding::BreaksOff; }

bool TFileInspection::CanBeLoaded() const { return std::none_of(Findings.begin(), Findings.end(), StopsTheGame); }

TFileInspection InspectPictureFile(const fs::path& folder, const std::string& relativePath, const TSlotBox& box) {
  try {
    return Inspect(folder, relativePath, box);
  } catch (const std::exception& failure) {
    // Out of memory, mostly: the one file goes unchecked, the rest of the set does not.
    TFileInspection inspection;
    inspection.Findings.push_back(TFinding::CouldNotCheck);
    inspection.SystemError = failure.what();
    return inspection;
  }
}
