#include "PhotographLikeJpeg.h"

#include "JpegWriter.h"

#include <algorithm>
#include <cmath>
#include <random>

std::vector<std::uint8_t> PhotographLikeJpeg(int width, int height, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  const double fx = 6.2832 * (2 + seed % 3) / width, fy = 6.2832 * (3 + seed % 2) / height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double shape = std::sin(x * fx + std::sin(y * fy * 3) * 2) * std::cos(y * fy + x * fx * 0.5);
      const double detail = std::sin(x * 0.05 + y * 0.031) * std::sin(y * 0.07 - x * 0.013);
      std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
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
