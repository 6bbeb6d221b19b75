// Writes a teacher's photo folder to try zrnovka-prepare on: the tests' fixture tree, all 39
// seeds in 12-megapixel photos (4000 x 3000, the tall ones stored on their side), or a class's
// folder of 12 seeds with a HEIC and a WebP among them (2400 x 1800; the HEIC needs an HEVC
// encoder, which the Windows build lacks).

#include "tools/teacher/tests/prepare/PhoneFormats.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind == "fixture") {
    WriteFixturePhotos(argv[2]);
  } else if (kind == "phone") {
    WriteCompletePhotos(argv[2], 4000, 3000, true);
  } else if (kind == "class") {
#ifdef ZRNOVKA_WITH_LIBHEIF
    WriteClassPhotos(argv[2], 2400, HeicBytes(GrainPhoto(1800, 2400, 191))); // grained like the others
#else
    WriteClassPhotos(argv[2], 2400, {});
#endif
  } else {
    std::cerr << "usage: zrnovka_prepare_photos fixture|phone|class FOLDER\n";
    return 2;
  }
  return 0;
}
