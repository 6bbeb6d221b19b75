/*
 * Copies the source tree's sample pictures into a scratch folder for each fixture, so tests change
 * a copy and never the original.
 */
#include "tools/teacher/tests/library/SetFixture.h"

namespace fs = std::filesystem;

fs::path SourceSampleSet() { return fs::path(ZRNOVKA_SOURCE_DIR) / "sample" / "obr"; }

TSetFixture::TSetFixture() : SetFolder(Scratch.Path() / "sada"), PhotoFolder(Scratch.Path() / "fotky") {
  fs::create_directories(SetFolder);
  fs::create_directories(PhotoFolder);
  fs::copy(SourceSampleSet(), SetFolder / "obr", fs::copy_options::recursive);
}
