// What a teacher brings to the teacher's window, for the scenarios that try it as one would:
//
// - loose SET: photos copied straight into a set with a file manager, unprepared, each under
//   the name of a picture the set needs: on its side, progressive, a photo much larger than
//   its box, in printing colours, and one named as a camera names it ("5.JPG"), which takes
//   the place of the picture of that name. Prints each one's path in the set ("obr/1/5.jpg")
//   and the button that fixes it, tab-separated, a line each;
// - class FOLDER: a class's folder of phone photos, a folder per seed (the class folder of
//   the preparation tool's tests: HEIC and WebP among them, a landscape photo for a tall
//   slot, photos stored on their side), with one photo of a seed in printing colours (CMYK),
//   one progressive, and one photo too many for a seed.
//
// Usage: e2e_class_photos loose|class FOLDER

#include "core/Utf8Path.h"
#include "jpegkit/JpegWriter.h"
#include "tools/teacher/library/PictureFixes.h"
#include "tools/teacher/library/SlotAssignment.h"
#include "tools/teacher/tests/prepare/PhoneFormats.h"
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include <QImage>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Encode(const QImage& picture, J_COLOR_SPACE space, bool progressive) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  std::vector<std::uint8_t> pixels;
  const int components = space == JCS_CMYK ? 4 : 3;
  pixels.reserve(static_cast<std::size_t>(rgb.width() * rgb.height() * components));
  for (int y = 0; y < rgb.height(); ++y) {
    const uchar* row = rgb.constScanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      const uchar* pixel = row + x * 3;
      if (space == JCS_CMYK) // inks as a printing program stores them, no black
        pixels.insert(pixels.end(),
                      {static_cast<std::uint8_t>(255 - pixel[0]), static_cast<std::uint8_t>(255 - pixel[1]),
                       static_cast<std::uint8_t>(255 - pixel[2]), 0});
      else
        pixels.insert(pixels.end(), pixel, pixel + 3);
    }
  }
  TJpegEncoding encoding{.Quality = 88, .InputSpace = space};
  if (progressive)
    encoding.Tune = [](jpeg_compress_struct& compressor) { jpeg_simple_progression(&compressor); };
  return EncodeJpeg(pixels.data(), rgb.width(), rgb.height(), encoding);
}

// The first photo of a seed's folder, by name.
fs::path FirstPhoto(const fs::path& seedFolder) {
  std::set<fs::path> photos;
  for (const fs::directory_entry& entry : fs::directory_iterator(seedFolder))
    if (entry.path().extension() == ".jpg")
      photos.insert(entry.path());
  if (photos.empty())
    throw std::runtime_error("no JPEG photo in " + Utf8FromPath(seedFolder));
  return *photos.begin();
}

void WriteClassFolder(const fs::path& folder) {
  constexpr int LongSide = 2400;
  // The HEIC is one made once, as the Windows build's libheif cannot encode.
  WriteClassPhotos(folder, LongSide, QuarteredHeic());
  const QImage wide = GrainPhoto(LongSide, LongSide * 3 / 4, 777);
  WriteBytes(FirstPhoto(folder / PathFromUtf8("Slunečnice")), Encode(wide, JCS_CMYK, false));
  WriteBytes(FirstPhoto(folder / PathFromUtf8("Kukuřice obecná")), Encode(wide, JCS_RGB, true));
  WriteBytes(folder / PathFromUtf8("Žito seté") / "IMG_2000.jpg",
             CameraJpeg(GrainPhoto(LongSide, LongSide * 3 / 4, 778), 1));
}

// The slots of seeds the class folder leaves alone, so the loose photos never meet its photos.
std::vector<std::string> FreePaths(int slot) {
  constexpr std::array ClassSeeds = {0, 1, 3, 7, 10, 13, 22, 24, 28, 34, 36, 38};
  std::vector<std::string> paths;
  for (int seed = 0; seed < 39; ++seed)
    if (std::find(ClassSeeds.begin(), ClassSeeds.end(), seed) == ClassSeeds.end() && SeedHasOwnPicture(seed, slot))
      paths.push_back("obr/" + std::to_string(slot) + "/" + std::to_string(seed) + ".jpg");
  return paths;
}

void WriteLoosePhoto(const fs::path& folder, const std::string& path, const std::vector<std::uint8_t>& bytes, TFix fix,
                const std::string& shownPath = {}) {
  WriteBytes(folder / PathFromUtf8(path), bytes);
  std::cout << (shownPath.empty() ? path : shownPath) << '\t' << FixLabel(fix) << '\n';
}

void WriteLoose(const fs::path& folder) {
  const QImage tall = GrainPhoto(240, 320, 901);
  const QImage wide = GrainPhoto(480, 360, 902);
  WriteLoosePhoto(folder, FreePaths(0).at(0), CameraJpeg(wide, 6), TFix::TurnUpright);
  WriteLoosePhoto(folder, FreePaths(1).at(0), Encode(GrainPhoto(400, 300, 903), JCS_RGB, true), TFix::MakeBaseline);
  WriteLoosePhoto(folder, FreePaths(2).at(0), CameraJpeg(GrainPhoto(920, 520, 904), 1), TFix::TakeMiddle);
  WriteLoosePhoto(folder, FreePaths(3).at(0), Encode(tall, JCS_CMYK, false), TFix::MakeBaseline);
  // Named as a camera names it, in place of the picture the set needs in lower case.
  const std::string lower = FreePaths(1).at(1);
  const std::string upper = lower.substr(0, lower.size() - 3) + "JPG";
  fs::remove(folder / PathFromUtf8(lower));
  WriteLoosePhoto(folder, upper, CameraJpeg(GrainPhoto(400, 300, 905), 1), TFix::Rename, lower);
}

} // namespace

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind != "loose" && kind != "class") {
    std::cerr << "usage: e2e_class_photos loose|class FOLDER\n";
    return 2;
  }
  try {
    if (kind == "loose")
      WriteLoose(PathFromUtf8(argv[2]));
    else
      WriteClassFolder(PathFromUtf8(argv[2]));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
