/*
 * Fills a scratch folder with one small gradient JPEG, written again at every path the list of
 * needed pictures gives.
 */
#include "PictureSetFixture.h"

#include "JpegFixtures.h"
#include "JpegWriter.h"
#include "NeededPictures.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

void WriteCompleteSet(const TScratchFolder& folder) {
  const std::vector<std::uint8_t> small = GradientJpeg(48, 36);
  for (const TNeededPicture& picture : PicturesAGameNeeds())
    folder.Write(picture.Path, small);
}
