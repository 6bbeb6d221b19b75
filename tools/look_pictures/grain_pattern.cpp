#include "grain_pattern.h"

namespace looks {
namespace {

constexpr int kCell = 18;  // the lattice repeats every kCell pixels both ways

int wrap(int value)
{
    return ((value % kCell) + kCell) % kCell;
}

// A grain stands upright at every diamond's centre: an ellipse with a crease down its middle.
bool inGrain(int x, int y)
{
    const int dx = wrap(x + kCell / 2) - kCell / 2;
    const int dy = wrap(y + kCell / 2) - kCell / 2;
    const bool inside = 16 * dx * dx + 5 * dy * dy <= 80;  // about 2.2 by 4 pixels
    const bool crease = dx == 0 && dy > -3 && dy < 3;
    return inside && !crease;
}

bool onLattice(int x, int y)
{
    return wrap(x + y + kCell / 2) == 0 || wrap(x - y + kCell / 2) == 0;
}

}  // namespace

QImage drawGrainPattern(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = inGrain(x, y) || onLattice(x, y) ? kPatternLightYellow : kPatternYellow;
    }
    return picture;
}

}  // namespace looks
