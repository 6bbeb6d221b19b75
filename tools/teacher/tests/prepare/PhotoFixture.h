#pragma once
// Teachers' photo folders made up for the tests, the worked example and the timing: pictures
// in several shapes and formats, some standing upright only by a camera's orientation tag.

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <vector>

// Four coloured quarters (red, green / blue, yellow from the top) over a fine texture, so the
// way a picture was turned shows in its corners.
QImage QuarteredPicture(int width, int height);

// A photo-like picture: a lit background, scattered shaded grains and sensor noise.
QImage GrainPhoto(int width, int height, std::uint32_t seed);

// The upright picture stored turned, as a camera stores it, with an "Exif" APP1 segment whose
// Orientation tag (1, 3, 6 or 8) turns it back; tag 1 writes no segment.
std::vector<std::uint8_t> CameraJpeg(const QImage& upright, int orientation, bool bigEndian = false);

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void WritePng(const std::filesystem::path& path, const QImage& picture);

// The fixture tree: a few seed folders named by exact name, forgiving name and index, with a
// pinned slot, a teacher's placeholder, and nothing else.
void WriteFixturePhotos(const std::filesystem::path& folder);

// Every seed's folder with as many photos as it has pictures of its own: a wide, a tall and
// square-ish ones of width x height (the tall one stored on its side with orientation 6).
// Photos are hard links to a few distinct ones when shareFiles, to spare the disk.
void WriteCompletePhotos(const std::filesystem::path& folder, int width, int height, bool shareFiles);

// A class's folder: 12 of the 39 seeds, each with a photo for every slot it has a picture of
// its own in, folders named "Psenice" and "hrach zelenosemenny", the HEIC given as Psenice's
// tall photo (a JPEG when none is), one WebP (when built with libwebp), and Sezam's only
// photo, for the tall slot, taken across. The other photos are longSide pixels on their long
// side, in the camera's 4:3 shape.
void WriteClassPhotos(const std::filesystem::path& folder, int longSide, const std::vector<std::uint8_t>& heic);
