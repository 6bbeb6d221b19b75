#include "bench/PhotographLikeJpeg.h"

#include "jpegkit/JpegWriter.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// sin and cos of k * i for every i below count: the waves below are sums of such angles,
// so a pixel costs a few products instead of four calls to the trigonometric functions.
struct TWave {
  std::vector<double> Sin, Cos;
  TWave(int count, double k) : Sin(static_cast<std::size_t>(count)), Cos(static_cast<std::size_t>(count)) {
    for (int i = 0; i < count; ++i) {
      Sin[static_cast<std::size_t>(i)] = std::sin(k * i);
      Cos[static_cast<std::size_t>(i)] = std::cos(k * i);
    }
  }
};

} // namespace

std::vector<std::uint8_t> PhotographLikeJpeg(int width, int height, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  const double fx = 6.2832 * (2 + seed % 3) / width, fy = 6.2832 * (3 + seed % 2) / height;
  // shape  = sin(x fx + 2 sin(3 y fy)) * cos(y fy + x fx / 2)
  // detail = sin(0.05 x + 0.031 y) * sin(0.07 y - 0.013 x)
  const TWave shapeX(width, fx), halfShapeX(width, fx / 2), detailX(width, 0.05), slantX(width, 0.013);
  const TWave shapeY(height, fy), detailY(height, 0.031), slantY(height, 0.07);
  for (int y = 0; y < height; ++y) {
    const auto row = static_cast<std::size_t>(y);
    const double bend = 2 * std::sin(3 * fy * y), sinBend = std::sin(bend), cosBend = std::cos(bend);
    for (int x = 0; x < width; ++x) {
      const auto column = static_cast<std::size_t>(x);
      const double shape = (shapeX.Sin[column] * cosBend + shapeX.Cos[column] * sinBend) *
                           (shapeY.Cos[row] * halfShapeX.Cos[column] - shapeY.Sin[row] * halfShapeX.Sin[column]);
      const double detail = (detailX.Sin[column] * detailY.Cos[row] + detailX.Cos[column] * detailY.Sin[row]) *
                            (slantY.Sin[row] * slantX.Cos[column] - slantY.Cos[row] * slantX.Sin[column]);
      std::uint8_t* p = &rgb[(row * static_cast<std::size_t>(width) + column) * 3];
      const int grain = static_cast<int>(random() % 17) - 8;
      const auto channel = [&](double base, double a, double b) {
        return static_cast<std::uint8_t>(std::clamp(base + a * shape + b * detail + grain, 0.0, 255.0));
      };
      p[0] = channel(130, 70, 25);
      p[1] = channel(120, 50, 30);
      p[2] = channel(90, 40, 20);
    }
  }
  return EncodeJpeg(rgb.data(), width, height, 90);
}
