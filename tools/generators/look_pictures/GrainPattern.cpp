#include "tools/generators/look_pictures/GrainPattern.h"

namespace {

constexpr int Cell = 18; // the lattice repeats every Cell pixels both ways

int Wrap(int value) { return ((value % Cell) + Cell) % Cell; }

// A grain stands upright at every diamond's centre: an ellipse with a crease down its middle.
bool InGrain(int x, int y) {
  const int dx = Wrap(x + Cell / 2) - Cell / 2;
  const int dy = Wrap(y + Cell / 2) - Cell / 2;
  const bool inside = 16 * dx * dx + 5 * dy * dy <= 80; // about 2.2 by 4 pixels
  const bool crease = dx == 0 && dy > -3 && dy < 3;
  return inside && !crease;
}

bool OnLattice(int x, int y) { return Wrap(x + y + Cell / 2) == 0 || Wrap(x - y + Cell / 2) == 0; }

} // namespace

QImage DrawGrainPattern(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size.width(); ++x)
      line[x] = InGrain(x, y) || OnLattice(x, y) ? PatternLightYellow : PatternYellow;
  }
  return picture;
}
