/*
 * Tells HEIC and WebP photos by their first bytes and hands each to its reader, if the build has
 * one. LibraryFormatOf gives the format that ReadLibraryPhoto then expects; without the reader the
 * answer is an empty picture and advice on converting the file. ColourSpaceOf and
 * TurnedByOrientation serve decoded pictures, the first being what the HEIC reader ends with.
 */
#include "tools/teacher/library/LibraryPhoto.h"

#include <QColorSpace>
#include <QTransform>

#include <array>
#include <fstream>
#include <string_view>

namespace {

// ISO base media brands of HEIF still images (HEVC, and the generic ones phones write).
bool IsHeifBrand(std::string_view brand) {
  return brand == "heic" || brand == "heix" || brand == "heim" || brand == "heis" || brand == "mif1" || brand == "msf1";
}

} // namespace

TLibraryFormat LibraryFormatOf(const std::filesystem::path& path) {
  std::array<char, 12> start{};
  std::ifstream in(path, std::ios::binary);
  // Fails for a file that cannot be opened or has fewer than twelve bytes; both count as None.
  // Past this point the offsets 4 and 8 are within the view.
  if (!in.read(start.data(), start.size()))
    return TLibraryFormat::None;
  const std::string_view bytes(start.data(), start.size());
  if (bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP")
    return TLibraryFormat::WebP;
  if (bytes.substr(4, 4) == "ftyp" && IsHeifBrand(bytes.substr(8, 4)))
    return TLibraryFormat::Heif;
  return TLibraryFormat::None;
}

// Call it with a format LibraryFormatOf recognised. None matches no reader and would end in the
// text below, which speaks of WebP for anything that is not HEIC.
TLibraryPhoto ReadLibraryPhoto(const std::filesystem::path& path, TLibraryFormat format) {
#ifdef ZRNOVKA_WITH_LIBHEIF
  if (format == TLibraryFormat::Heif)
    return ReadHeifPhoto(path);
#endif
#ifdef ZRNOVKA_WITH_LIBWEBP
  if (format == TLibraryFormat::WebP)
    return ReadWebpPhoto(path);
#endif
  // Uses the parameter in a build with neither reader, where the compiler would otherwise warn
  // about it.
  static_cast<void>(path);
  return {{}, NotBuiltInText(format)};
}

std::string NotBuiltInText(TLibraryFormat format, TShell system) {
  const bool heif = format == TLibraryFormat::Heif;
  const std::string unread = std::string(heif ? "HEIC" : "WebP") + ", který tato sestava nástroje neumí přečíst; ";
  if (system == TShell::Windows) {
    // No converter to type there: Paint saves what Windows opens, HEIC once the Store's HEIF
    // and HEVC extensions are installed.
    return unread + (heif ? "otevřete ho v Malování a uložte jako obrázek JPEG (Soubor → Uložit jako); HEIC Malování "
                            "otevře s rozšířeními obrázků HEIF a videa HEVC z Microsoft Storu"
                          : "otevřete ho v Malování a uložte jako obrázek PNG (Soubor → Uložit jako)");
  }
  return unread + (heif ? "převeďte ho na JPEG, např. heif-convert FOTO.heic FOTO.jpg (balíček libheif-examples)"
                        : "převeďte ho na PNG, např. dwebp FOTO.webp -o FOTO.png (balíček webp)");
}

// A profile Qt cannot use does not end the search: it falls through to the primaries. There 12
// gives Display P3, while 1 or 9 gives sRGB.
QColorSpace ColourSpaceOf(const QByteArray& iccProfile, int primaries) {
  if (!iccProfile.isEmpty()) {
    const QColorSpace fromProfile = QColorSpace::fromIccProfile(iccProfile);
    if (fromProfile.isValid())
      return fromProfile;
  }
  // SMPTE EG 432-1: the Display P3 of phone cameras; anything else is taken for sRGB's BT.709.
  constexpr int DisplayP3Primaries = 12;
  return QColorSpace(primaries == DisplayP3Primaries ? QColorSpace::DisplayP3 : QColorSpace::SRgb);
}

// Applies the EXIF orientation, so that the result is upright without the tag. Values 5 to 8 swap
// the sides: 4000 × 3000 becomes 3000 × 4000. 1 and anything out of range return the picture as
// stored.
QImage TurnedByOrientation(const QImage& stored, int orientation) {
  const QTransform clockwise = QTransform().rotate(90);
  switch (orientation) {
  case 2: return stored.mirrored(true, false);
  // Mirroring along both axes is a half turn.
  case 3: return stored.mirrored(true, true);
  case 4: return stored.mirrored(false, true);
  // The turn has to come first. In a 4 × 3 picture the pixel (3, 0) goes to (2, 3) and, mirrored
  // across the new width of 3, to (0, 3): its coordinates swapped.
  case 5: return stored.transformed(clockwise).mirrored(true, false); // transposed
  case 6: return stored.transformed(clockwise);
  // The same pixel (3, 0) goes to (2, 3) and, mirrored across the new height of 4, to (2, 0).
  case 7: return stored.transformed(clockwise).mirrored(false, true); // transversed
  case 8: return stored.transformed(QTransform().rotate(270));
  default: return stored;
  }
}
