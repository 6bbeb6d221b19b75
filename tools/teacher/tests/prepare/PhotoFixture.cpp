/*
 * Draws synthetic photos and writes them out as the folders a teacher might hand in.
 * QuarteredPicture gives flat coloured corners that reveal a wrong turn or crop, and GrainPhoto
 * gives something with the weight of a real photograph. CameraJpeg stores an upright picture the
 * way a camera would, turned and tagged, and the folder writers combine these pieces. Sizes are
 * given upright throughout, so the stored width and height are swapped for orientations 6 and 8.
 * The random numbers start from fixed seeds, which also keep the photos of one folder apart.
 */
#include "tools/teacher/tests/prepare/PhotoFixture.h"

#include "core/SeedCatalogue.h"
#include "core/Utf8Path.h"
#include "jpegkit/JpegWriter.h"
#include "tests/support/JpegFixtures.h"
#include "tools/teacher/library/SlotAssignment.h"
#include "tools/teacher/tests/prepare/PhoneFormats.h"

#include <QPainter>
#include <QTransform>

#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

QImage QuarteredPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2;
      const bool bottom = y >= height / 2;
      // Runs from 0 to 23; the pixel at 1, 1 gets 20.
      const int texture = (x * 7 + y * 13) % 24;
      const QRgb quarter =
          !bottom ? (right ? qRgb(30, 200, 30) : qRgb(220, 30, 30)) : (right ? qRgb(230, 220, 30) : qRgb(30, 30, 220));
      // The texture moves red alone, away from the nearer end of its range: 220 falls to 197 at
      // the lowest and 30 rises to 53 at the highest. No value wraps, and the four quarters stay
      // easy to tell apart.
      picture.setPixel(
          x, y, qRgb(qRed(quarter) + (qRed(quarter) > 128 ? -texture : texture), qGreen(quarter), qBlue(quarter)));
    }
  }
  return picture;
}

QImage GrainPhoto(int width, int height, std::uint32_t seed) {
  QImage photo(width, height, QImage::Format_RGB32);
  QLinearGradient light(0, 0, width, height);
  light.setColorAt(0, QColor(236, 228, 210));
  light.setColorAt(1, QColor(150, 140, 120));
  QPainter painter(&photo);
  painter.fillRect(photo.rect(), light);
  painter.setRenderHint(QPainter::Antialiasing);
  std::mt19937 random(seed);
  // Scales with the shorter side: 2400 x 1800 gives 128. The floor of 8 keeps the grains visible
  // in small pictures, where 70 / 14 would leave 5.
  const int grain = std::max(8, std::min(width, height) / 14);
  for (int i = 0; i < 90; ++i) {
    const QPointF centre(random() % width, random() % height);
    QRadialGradient shade(centre - QPointF(grain / 4.0, grain / 4.0), grain);
    const QColor colour(120 + random() % 100, 80 + random() % 80, 30 + random() % 50);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour.darker(180));
    painter.setBrush(shade);
    painter.setPen(Qt::NoPen);
    // Saved and restored around each grain, otherwise the shifts and turns would add up from one
    // grain to the next.
    painter.save();
    painter.translate(centre);
    painter.rotate(random() % 180);
    painter.drawEllipse(QPointF(0, 0), grain * 0.6, grain * 0.4);
    painter.restore();
  }
  // The painter has to let go of the image before its rows are changed directly below.
  painter.end();
  // Sensor noise: what makes a photograph's data as heavy as it is.
  std::uint32_t state = seed | 1;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // A xorshift step. From zero it would yield zero for ever, which is why the state starts
      // with its lowest bit set.
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      // The remainder 0 to 12 becomes -6 to 6. One value serves all three channels, so the noise
      // changes brightness, and the clamp keeps 253 + 6 at 255 instead of wrapping.
      const int noise = static_cast<int>(state % 13) - 6;
      const auto level = [noise](int value) { return std::clamp(value + noise, 0, 255); };
      row[x] = qRgb(level(qRed(row[x])), level(qGreen(row[x])), level(qBlue(row[x])));
    }
  }
  return photo;
}

namespace {

// The turn that makes the stored pixels out of the upright ones (the tag's turn undone).
QImage StoredFor(const QImage& upright, int orientation) {
  // Only 3, 6 and 8 turn the pixels. Any other value leaves them as they are, even though
  // CameraJpeg still writes a tag for everything but 1.
  const int degrees = orientation == 3 ? 180 : orientation == 6 ? -90 : orientation == 8 ? 90 : 0;
  return degrees == 0 ? upright : upright.transformed(QTransform().rotate(degrees));
}

} // namespace

std::vector<std::uint8_t> CameraJpeg(const QImage& upright, int orientation, bool bigEndian) {
  const QImage stored = StoredFor(upright, orientation).convertToFormat(QImage::Format_RGB888);
  // EncodeJpeg is given no stride, so the rows must lie end to end. QImage pads its lines to four
  // bytes, hence the copy row by row.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(stored.width()) * stored.height() * 3);
  for (int y = 0; y < stored.height(); ++y)
    std::memcpy(&rgb[static_cast<std::size_t>(y) * stored.width() * 3], stored.constScanLine(y),
                static_cast<std::size_t>(stored.width()) * 3);
  std::vector<std::uint8_t> jpeg = EncodeJpeg(rgb.data(), stored.width(), stored.height(), 92);
  // Orientation 1 gets no tag at all, and the byte order then has no effect.
  return orientation == 1 ? jpeg : WithExifOrientation(std::move(jpeg), orientation, bigEndian);
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  WriteFileBytes(path, bytes);
}

void WritePng(const fs::path& path, const QImage& picture) {
  fs::create_directories(path.parent_path());
  // QImage reports a failed save by its return value; the exception keeps a test from going on
  // with a missing photo.
  if (!picture.save(QString::fromStdString(Utf8FromPath(path)), "PNG"))
    throw std::runtime_error("cannot write " + Utf8FromPath(path));
}

void WriteFixturePhotos(const fs::path& folder) {
  // Seed 0 has all four pictures: the tallest goes to 3, the widest to 2, the rest to 0, 1.
  const fs::path bob = folder / PathFromUtf8("Bob koňský");
  // Width over height is 1.33 for a, 1 for b, 4 for c and 0.75 for d, so d is the tallest and c
  // the widest. Read without its tag, d would be 1.33 as well and b would wrongly pass for the
  // tallest.
  WriteBytes(bob / "a_sklizen.jpg", CameraJpeg(QuarteredPicture(1200, 900), 1));
  WritePng(bob / "b_detail.png", QuarteredPicture(90, 90));
  WriteBytes(bob / "c_rada.jpg", CameraJpeg(QuarteredPicture(400, 100), 1));
  WriteBytes(bob / "d_zrno.jpg", CameraJpeg(QuarteredPicture(120, 160), 6)); // stored 160 x 120
  // Seed 4 shows placeholders in 0 and 1; a name typed without care.
  const fs::path lentil = folder / "cocka  LOUPANA";
  // Stored upside down, with the tag in big-endian order, so the reader meets both byte orders in
  // this tree.
  WriteBytes(lentil / "e.jpg", CameraJpeg(QuarteredPicture(300, 200), 3, true));
  // The format needs an alpha channel before pixels can be made transparent. The hole is 20 x 20
  // at the top edge and reaches across the middle, into both upper quarters.
  QImage translucent = QuarteredPicture(100, 220).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 20; ++y)
    for (int x = 40; x < 60; ++x)
      translucent.setPixel(x, y, qRgba(0, 0, 0, 0)); // black where it is transparent
  WritePng(lentil / "f.png", translucent);
  // Seed 7 by its index, with a slot folder pinning a wide photo to slot 3.
  WriteBytes(folder / "7" / "3" / "g.jpg", CameraJpeg(QuarteredPicture(200, 100), 1));
  // Upright this is 800 x 1000, so by shape it has the better claim to slot 3 than the 200 x 100
  // photo pinned there.
  WriteBytes(folder / "7" / "h.jpg", CameraJpeg(QuarteredPicture(800, 1000), 8));
  // Seed 38 has only the slot 3 picture: a grey PNG.
  WritePng(folder / "kramve" / "i.png", QuarteredPicture(60, 80).convertToFormat(QImage::Format_Grayscale8));
  // Seed 17 has no slot 2 picture.
  const fs::path oats = folder / PathFromUtf8("Oves pluchatý");
  // Shapes of 1.33, 0.75 and 1: the tall k is the one for slot 3, and no photo here is a wide one
  // for slot 2.
  WriteBytes(oats / "j.jpg", CameraJpeg(QuarteredPicture(640, 480), 1));
  WriteBytes(oats / "k.jpg", CameraJpeg(QuarteredPicture(480, 640), 1));
  WriteBytes(oats / "l.jpg", CameraJpeg(QuarteredPicture(500, 500), 1));
  // The teacher's own placeholder for slot 2; the other comes from the sample set.
  WritePng(folder / "neni2.png", QuarteredPicture(300, 300));
}

void WriteCompletePhotos(const fs::path& folder, int width, int height, bool shareFiles) {
  // A wide, a tall (stored on its side, as phones do), two of the camera's usual shape.
  struct TKind {
    int Width, Height, Orientation;
  };
  // For 4000 x 3000 these are 4000 x 2250, 3000 x 4000, 4000 x 3000 and 3600 x 3000. The index
  // into this table is the "kind" used below.
  const TKind kinds[] = {
      {width, height * 3 / 4, 1}, {height, width, 6}, {width, height, 1}, {width * 9 / 10, height, 1}};
  // Path of the first file written of each kind, empty until there is one.
  std::vector<fs::path> firsts(4);
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed) {
    const fs::path seedFolder =
        folder / PathFromUtf8(std::string(TSeedCatalogue::Name[static_cast<std::size_t>(seed)]));
    fs::create_directories(seedFolder);
    int photos = 0;
    for (int slot = 0; slot < 4; ++slot)
      photos += SeedHasOwnPicture(seed, slot);
    // The tall one and, with slot 2, the wide one, then the others.
    const std::vector<int> order = photos == 1   ? std::vector<int>{1}
                                   : photos == 2 ? std::vector<int>{1, 0}
                                   : photos == 3 ? std::vector<int>{1, 2, 3}
                                                 : std::vector<int>{1, 0, 2, 3};
    for (int kind : order) {
      // Ten numbers per seed leave room for the kind: seed 12 and kind 3 give IMG_123.jpg.
      const fs::path path = seedFolder / ("IMG_" + std::to_string(seed * 10 + kind) + ".jpg");
      // With sharing, each kind is drawn and encoded once and later seeds get hard links to it.
      // The links share one file's data, so changing one of them in place changes the others.
      if (shareFiles && !firsts[static_cast<std::size_t>(kind)].empty()) {
        fs::create_hard_link(firsts[static_cast<std::size_t>(kind)], path);
        continue;
      }
      const TKind& shape = kinds[kind];
      const QImage upright = GrainPhoto(shape.Width, shape.Height, 7u + static_cast<std::uint32_t>(seed * 4 + kind));
      WriteBytes(path, CameraJpeg(upright, shape.Orientation));
      // Recorded after the write, because a link needs an existing file.
      firsts[static_cast<std::size_t>(kind)] = path;
    }
  }
}

void WriteClassPhotos(const fs::path& folder, int longSide, const std::vector<std::uint8_t>& heic) {
  // Folder names as a teacher types them; Mák setý's wide photo is a WebP stored on its side.
  struct TSeedFolder {
    const char* Name;
    int Seed;
  };
  const TSeedFolder seeds[] = {
      {"Bob koňský", 0},       {"Cizrna beraní", 1},    {"Čočka jedlá", 3}, {"hrach zelenosemenny", 7},
      {"Ječmen dvouřadý", 10}, {"Kukuřice obecná", 13}, {"Psenice", 22},    {"Sezam", 24},
      {"Žito seté", 28},       {"Mák setý", 34},        {"Slunečnice", 36}, {"Kramve", 38},
  };
  // A long side of 2400 gives a short one of 1800, and the wide photos below are 2400 x 1200.
  const int Long = longSide, Short = longSide * 3 / 4;
  for (const TSeedFolder& seed : seeds) {
    const fs::path seedFolder = folder / PathFromUtf8(seed.Name);
    // Four numbers per seed keep the grain different for each photo. Seed 22 in slot 3 would get
    // 100 + 88 + 3 = 191, the number MakePhotos uses for the HEIC that takes its place.
    const auto photo = [&](int width, int height, int index) {
      return GrainPhoto(width, height, 100u + static_cast<std::uint32_t>(seed.Seed * 4 + index));
    };
    for (int slot = 3; slot >= 0; --slot) {
      if (!SeedHasOwnPicture(seed.Seed, slot))
        continue;
      const std::string name = "IMG_" + std::to_string(1000 + seed.Seed * 4 + slot);
      // The special cases must come before the general ones for slots 3 and 2, which would
      // otherwise take them. With no HEIC bytes, or without libwebp, those two photos fall through
      // and are written as ordinary JPEGs.
      if (seed.Seed == 24) // its only photo, for the tall slot, taken across
        WriteBytes(seedFolder / (name + ".jpg"), CameraJpeg(photo(Long, Short, slot), 1));
      else if (seed.Seed == 22 && slot == 3 && !heic.empty())
        WriteBytes(seedFolder / (name + ".heic"), heic);
#ifdef ZRNOVKA_WITH_LIBWEBP
      else if (seed.Seed == 34 && slot == 2)
        WriteBytes(seedFolder / (name + ".webp"), WebpBytes(photo(Long, Short * 2 / 3, slot), 6));
#endif
      else if (slot == 3)
        WriteBytes(seedFolder / (name + ".jpg"), CameraJpeg(photo(Short, Long, slot), 6)); // stored on its side
      else if (slot == 2)
        WriteBytes(seedFolder / (name + ".jpg"), CameraJpeg(photo(Long, Short * 2 / 3, slot), 1));
      else
        WriteBytes(seedFolder / (name + ".jpg"), CameraJpeg(photo(Long, Short, slot), 1));
    }
  }
}
