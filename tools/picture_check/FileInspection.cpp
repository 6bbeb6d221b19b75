/*
 * Judges one picture file in two stages. The loader is tried first: if it refuses, the file system
 * and the leading bytes supply a single reason; if it accepts, the raw bytes are read again for
 * flaws that loading does not reveal, and several findings can add up. Both paths fill the same
 * TFileInspection, whose loadability is derived from its findings rather than stored.
 */
#include "FileInspection.h"

#include "ImageDataCheck.h"
#include "JpegHeaderScan.h"
#include "PictureError.h"
#include "PictureFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool StartsLikeJpeg(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  // Passing both ends makes names of different length unequal. The casts are needed because
  // tolower is undefined for negative char values, which bytes outside ASCII can be.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Pictures copied from another system often arrive as "7.JPG": the programs look for
// "7.jpg" only, and on this system the two are different files.
std::optional<std::string> SameNameOtherCase(const fs::path& path) {
  std::error_code cannotList;
  // If the folder cannot be opened, the iterator starts at its end and the result is empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), cannotList)) {
    const std::string name = entry.path().filename().string();
    if (EqualIgnoringCase(name, path.filename().string()))
      return name;
  }
  return std::nullopt;
}

// The loader's verdict comes first, so the checker and the programs never disagree about
// whether a file loads; the bytes then tell why it was refused.
void ClassifyRefusal(const fs::path& path, TFileInspection& inspection) {
  std::error_code unknown;
  if (!fs::exists(path, unknown)) {
    inspection.Findings.push_back(TFinding::Missing);
    inspection.SameNameOtherCase = SameNameOtherCase(path);
    return;
  }
  // Must precede ReadBytes, which expects something it can read as a file.
  if (!fs::is_regular_file(path, unknown)) {
    inspection.Findings.push_back(TFinding::Refused); // a folder by that name, say
    return;
  }
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  if (bytes.empty())
    inspection.Findings.push_back(TFinding::Empty);
  else if (!StartsLikeJpeg(bytes))
    inspection.Findings.push_back(TFinding::NotJpeg);
  else
    inspection.Findings.push_back(TFinding::Refused);
}

// Needs inspection.Picture already set, since the size comparison at the end uses it.
void InspectLoadedPicture(const std::vector<std::uint8_t>& bytes, const TSlotBox& box, TFileInspection& inspection) {
  switch (CheckImageData(bytes)) {
  case TImageData::BreaksOff:
    inspection.Findings.push_back(TFinding::BreaksOff);
    break;
  case TImageData::Damaged:
    inspection.Findings.push_back(TFinding::Damaged);
    break;
  case TImageData::Complete:
  case TImageData::Undecodable: // the loader took it; its verdict stands
    break;
  }

  const TJpegHeaderFacts header = ScanJpegHeader(bytes);
  inspection.FrameMarker = header.FrameMarker;
  // A header without a recognised frame marker adds no finding here.
  if (header.FrameMarker && *header.FrameMarker != BaselineFrameMarker)
    inspection.Findings.push_back(TFinding::NotBaseline);
  // No recorded orientation counts as 1, upright as stored.
  inspection.ExifOrientation = header.ExifOrientation.value_or(1);
  if (inspection.ExifOrientation != 1)
    inspection.Findings.push_back(TFinding::Rotated);

  const std::int64_t shown = ShownPixels(inspection.Picture, box);
  // Widened to 64 bits before multiplying, so large dimensions cannot overflow an int.
  const std::int64_t held = std::int64_t{inspection.Picture.Width} * inspection.Picture.Height;
  // Whole-number division: with 460 x 260 pixels shown, a 3680 x 2080 picture gives exactly 64 and
  // passes, while 4000 x 2250 gives 75 and is flagged. If nothing is shown, 0 avoids dividing by
  // zero and raises no finding.
  inspection.TimesTheShownPixels = shown > 0 ? held / shown : 0;
  if (inspection.TimesTheShownPixels > OversizedFactor)
    inspection.Findings.push_back(TFinding::Oversized);
}

} // namespace

// Separates failures from mere warnings. A new TFinding value counts as a warning until it is
// listed here.
bool StopsTheGame(TFinding finding) {
  return finding == TFinding::Missing || finding == TFinding::NotJpeg || finding == TFinding::Empty ||
         finding == TFinding::Refused;
}

// An empty list gives true, so a file without findings is loadable.
bool TFileInspection::CanBeLoaded() const { return std::none_of(Findings.begin(), Findings.end(), StopsTheGame); }

TFileInspection InspectPictureFile(const fs::path& path, const TSlotBox& box) {
  TFileInspection inspection;
  try {
    // Decoded for the box, like the programs do: the same size limits apply.
    const TDecodedPicture picture =
        LoadPictureFile(path.string(), [&](int width, int height) { return DrawnSize({width, height}, box); });
    // The nominal size is kept because the decoded one may be smaller, which would hide an
    // oversized file.
    inspection.Picture = {picture.NominalWidth, picture.NominalHeight};
  } catch (const TPictureError& error) {
    // Only TPictureError is treated as a refusal; other exceptions pass to the caller.
    inspection.LoadError = error.what();
    ClassifyRefusal(path, inspection);
    return inspection;
  }
  InspectLoadedPicture(ReadBytes(path), box, inspection);
  return inspection;
}
