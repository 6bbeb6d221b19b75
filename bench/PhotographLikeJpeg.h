#pragma once
// Large test pictures with the decoding cost of real photographs, made on the spot.

#include <cstdint>
#include <vector>

// Smooth light over the frame, shapes of every scale, and sensor grain, which is what
// makes real photographs expensive to decode. The same seed gives the same bytes.
std::vector<std::uint8_t> PhotographLikeJpeg(int width, int height, std::uint32_t seed);
