// One question's latency, from the confirm press to the next question's four pictures
// decoded and painted, beside two references measured on the same four files in the
// same run: libjpeg-turbo's bare decode at the same DCT scale (the floor), and the
// obvious Qt way (QImage::load, then a smooth scale to the drawn size).
// Once on the sample set, once on a set of 4000 x 3000 photographs made here.
//
//   question_latency_bench [sample|large]     (both sets when none is named)

#include "Application.h"
#include "HeadlessProgram.h"
#include "JpegScale.h"
#include "JpegWriter.h"
#include "PhotographLikeJpeg.h"
#include "SeedPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The floor: read the file and decode every row at the scale the box needs, nothing else.
void BareDecode(const std::string& path, const TShownPartFor& drawSize) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), bytes.size());
  jpeg_read_header(&info, TRUE);
  const TSize nominal{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  info.scale_num = static_cast<unsigned>(
      ScaleNumeratorFor(nominal, drawSize ? drawSize(nominal.Width, nominal.Height).Drawn : TSize{}));
  info.scale_denom = 8;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
  std::vector<unsigned char> pixels(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

// The obvious way with Qt alone: load the whole picture, scale it smoothly to its box.
void QtWay(const std::string& path, const TShownPartFor& drawSize) {
  QImage image(QString::fromStdString(path));
  if (!drawSize) return; // drawn at its own size
  const TSize drawn = drawSize(image.width(), image.height()).Drawn;
  if (drawn.Width > 0 && QSize(drawn.Width, drawn.Height) != image.size())
    image = image.scaled(drawn.Width, drawn.Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Measure(const char* setName, THeadlessProgram& program) {
  std::vector<double> ours, floor, qt;
  TPictureBox* boxes[] = {program.Form1->Image1, program.Form1->Image2, program.Form1->Image3, program.Form1->Image4};
  program.PressOk();
  for (int question = 1; question < 39; ++question) {
    program.PickAnswer(true);
    auto start = TClock::now();
    program.Form1->BitBtn1->click();
    // Paints what the press changed, as the event loop does next, and flushes it.
    QCoreApplication::processEvents();
    ours.push_back(MillisecondsSince(start));

    const int next = program.Form1->Game.CurrentSeed;
    start = TClock::now();
    for (int slot = 0; slot < 4; ++slot) BareDecode(SeedPicturePath(next, slot), boxes[slot]->ShownPartFor());
    floor.push_back(MillisecondsSince(start));
    start = TClock::now();
    for (int slot = 0; slot < 4; ++slot) QtWay(SeedPicturePath(next, slot), boxes[slot]->ShownPartFor());
    qt.push_back(MillisecondsSince(start));
  }
  const double o = Median(ours), f = Median(floor), q = Median(qt);
  std::printf("%-22s ours %8.2f ms   floor %8.2f ms   Qt way %8.2f ms   ours/floor %.2fx   Qt/ours %.2fx\n", setName,
              o, f, q, o / f, q / o);
}

// One photograph per slot, linked under every name a game asks for.
void MakeLargeSet(const fs::path& folder) {
  const fs::path photos = folder / "photos";
  fs::create_directories(photos);
  for (int slot = 0; slot < 4; ++slot)
    WriteFileBytes((photos / ("slot" + std::to_string(slot) + ".jpg")).string(),
                   PhotographLikeJpeg(4000, 3000, static_cast<std::uint32_t>(slot + 1)));
  for (int seed = 0; seed < 39; ++seed)
    for (int slot = 0; slot < 4; ++slot) {
      const fs::path link = folder / SeedPicturePath(seed, slot);
      fs::create_directories(link.parent_path());
      if (!fs::exists(link)) fs::create_symlink(photos / ("slot" + std::to_string(slot) + ".jpg"), link);
    }
}

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  TApplication application(argc, argv);
  std::printf("median per question over 38 questions (platform %s)\n", qPrintable(QGuiApplication::platformName()));

  const std::string only = argc > 1 ? argv[1] : "";
  if (only != "large") {
    QDir::setCurrent(ZRNOVKA_SOURCE_DIR "/sample");
    THeadlessProgram program(BackdropLook());
    Measure("sample set", program);
  }
  if (only == "sample") return 0;
  QTemporaryDir large;
  MakeLargeSet(large.path().toStdString());
  QDir::setCurrent(large.path());
  {
    THeadlessProgram program(BackdropLook());
    Measure("4000x3000 photographs", program);
  }
  return 0;
}
