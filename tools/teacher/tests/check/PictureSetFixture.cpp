#include "tools/teacher/tests/check/PictureSetFixture.h"

#include "jpegkit/JpegWriter.h"
#include "tests/support/JpegFixtures.h"
#include "tools/teacher/library/NeededPictures.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

void WriteCompleteSet(const TScratchFolder& folder) {
  // A box that fits its picture in takes any size; the one that draws it at its own size
  // (obr/2 and its placeholder) gets its own.
  const std::vector<std::uint8_t> small = GradientJpeg(48, 36);
  const std::vector<std::uint8_t> boxSized = GradientJpeg(460, 260);
  for (const TNeededPicture& picture : PicturesAGameNeeds())
    folder.Write(picture.Path, picture.Slots.front() == 2 ? boxSized : small);
}

std::vector<std::uint8_t> CutHalfwayThroughTheData(const std::vector<std::uint8_t>& jpeg) {
  const std::size_t start = ScanDataStart(jpeg);
  return FirstBytes(jpeg, start + (jpeg.size() - start) / 2);
}
