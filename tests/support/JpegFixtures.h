#pragma once
// Small JPEG files the picture tests make for themselves, and the changes made to them:
// another claimed size, metadata before the picture, a file cut short.

#include <cstddef>
#include <cstdint>
#include <vector>

// How much of the colour a JPEG keeps: half across and down (libjpeg's default), half
// across only, or all.
enum class TChroma { Half2x2, Half2x1, Full };

// A width x height JPEG of a colour gradient with a fine texture, so no two rows or
// columns look alike and the scan data is as substantial as a photograph's; baseline,
// or progressive when asked.
std::vector<std::uint8_t> GradientJpeg(int width, int height, bool progressive = false,
                                       TChroma chroma = TChroma::Half2x2);

// The same JPEG with the frame header claiming another size (the pixel data stays as it is).
std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> jpeg, int width, int height);

// The marker byte of the first frame header (0xC0 baseline, 0xC2 progressive), or -1.
int FrameMarker(const std::vector<std::uint8_t>& jpeg);

// The JPEG with an "Exif" APP1 segment right after its start marker whose first directory
// holds the Orientation tag (or only another tag when orientation is 0).
std::vector<std::uint8_t> WithExifOrientation(std::vector<std::uint8_t> jpeg, int orientation, bool bigEndian);

// The JPEG with metadata segments of exactly this many bytes in all (at least 4) right
// after its start marker, as a camera writes them: an "Exif" APP1 block first, then as many
// further APPn blocks as the size needs, each up to the 64 KiB a segment can hold, their
// contents noise that holds marker-like bytes.
std::vector<std::uint8_t> WithMetadataBefore(std::vector<std::uint8_t> jpeg, std::size_t bytes);

// The first count bytes.
std::vector<std::uint8_t> FirstBytes(const std::vector<std::uint8_t>& bytes, std::size_t count);

// Where the entropy-coded data of the first scan starts.
std::size_t ScanDataStart(const std::vector<std::uint8_t>& jpeg);

// A width x height JPEG of a gentle colour gradient, encoded a row at a time, so that
// photographs of camera sizes cost the test little memory and a small file (about a
// megabyte at 100 megapixels). 4:2:0, baseline or progressive.
std::vector<std::uint8_t> SmoothJpeg(int width, int height, bool progressive = false);
