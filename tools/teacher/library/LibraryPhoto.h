#pragma once
// Photos in the formats phones write that Qt's own image readers do not read: HEIC (the
// default of current iPhones) and WebP. Each is read through its format's own library when
// the tool was built with it; without it, the photo is reported with what converts it.

#include "tools/teacher/library/FixCommands.h"

#include <QImage>

#include <filesystem>
#include <string>

enum class TLibraryFormat { None, Heif, WebP };

// By the file's first bytes, whatever its name says.
TLibraryFormat LibraryFormatOf(const std::filesystem::path& path);

struct TLibraryPhoto {
  QImage Upright;    // turned as the file says, its colour space set; null when not read
  std::string Error; // why not
};

// The whole photo, upright and with its colour profile.
TLibraryPhoto ReadLibraryPhoto(const std::filesystem::path& path, TLibraryFormat format);

// Why a build without the format's library leaves the photo out, and a way to convert it that
// the teacher's system has: a command on Linux, Paint on Windows.
std::string NotBuiltInText(TLibraryFormat format, TShell system = HostShell);

// Each library's reader; defined only when the tool is built with that library.
TLibraryPhoto ReadHeifPhoto(const std::filesystem::path& path);
TLibraryPhoto ReadWebpPhoto(const std::filesystem::path& path);

// The colour space a profile names: an ICC profile's bytes, or the primaries code of the
// numeric form (ITU-T H.273), sRGB when it says nothing more.
QColorSpace ColourSpaceOf(const QByteArray& iccProfile, int primaries = 1);

// The picture as it stands once an EXIF orientation tag (1-8) is applied.
QImage TurnedByOrientation(const QImage& stored, int orientation);
