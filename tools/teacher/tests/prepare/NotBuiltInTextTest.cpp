// What a build without a format's library tells the teacher, for both systems on any build.

#include "tools/teacher/library/LibraryPhoto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NotBuiltInText, NamesTheFormatAndAStepTheTeachersSystemHasAndNoneOfTheOthers) {
  struct TCase {
    TLibraryFormat Format;
    TShell System;
    std::vector<std::string> Present;
    std::vector<std::string> Absent;
  };
  // Debian's converters and packages do not exist on Windows; Paint does not exist on Linux.
  const std::vector<std::string> debian = {"heif-convert", "dwebp", "balíček"};
  const std::vector<std::string> paint = {"Malování", "Microsoft"};
  // clang-format off
  const TCase cases[] = {
      {TLibraryFormat::Heif, TShell::Posix,   {"HEIC", "heif-convert FOTO.heic FOTO.jpg", "libheif-examples"}, paint},
      {TLibraryFormat::WebP, TShell::Posix,   {"WebP", "dwebp FOTO.webp -o FOTO.png", "balíček webp"},        paint},
      {TLibraryFormat::Heif, TShell::Windows, {"HEIC", "Malování", "JPEG", "rozšířeními obrázků HEIF"},      debian},
      {TLibraryFormat::WebP, TShell::Windows, {"WebP", "Malování", "PNG"},                                 debian},
  };
  // clang-format on
  for (const TCase& c : cases) {
    const std::string text = NotBuiltInText(c.Format, c.System);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find(c.Format == TLibraryFormat::Heif ? "HEIC" : "WebP"), 0u) << "not named first";
    for (const std::string& word : c.Present)
      EXPECT_NE(text.find(word), std::string::npos) << word;
    for (const std::string& word : c.Absent)
      EXPECT_EQ(text.find(word), std::string::npos) << word;
  }
}

} // namespace
