// Writes a teacher's photo folder to try zrnovka-prepare on: the tests' fixture tree, or all
// 39 seeds in 12-megapixel photos (4000 x 3000, the tall ones stored on their side).

#include "PhotoFixture.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind == "fixture") {
    WriteFixturePhotos(argv[2]);
  } else if (kind == "phone") {
    WriteCompletePhotos(argv[2], 4000, 3000, true);
  } else {
    std::cerr << "usage: zrnovka_prepare_photos fixture|phone FOLDER\n";
    return 2;
  }
  return 0;
}
