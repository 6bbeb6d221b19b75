#pragma once
// Small pictures and folders the picture tests make for themselves.

#include "DecodedPicture.h"
#include "PictureFile.h"
#include "PictureSlot.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A width x height JPEG of a colour gradient with a fine texture, so no two rows or
// columns look alike and the scan data is as substantial as a photograph's; baseline,
// or progressive when asked.
std::vector<std::uint8_t> GradientJpeg(int width, int height, bool progressive = false);

// The same JPEG with the frame header claiming another size (the pixel data stays as it is).
std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> jpeg, int width, int height);

// The marker byte of the first frame header (0xC0 baseline, 0xC2 progressive), or -1.
int FrameMarker(const std::vector<std::uint8_t>& jpeg);

// The JPEG with an "Exif" APP1 segment right after its start marker whose first directory
// holds the Orientation tag (or only another tag when orientation is 0).
std::vector<std::uint8_t> WithExifOrientation(std::vector<std::uint8_t> jpeg, int orientation, bool bigEndian);

// The first count bytes.
std::vector<std::uint8_t> FirstBytes(const std::vector<std::uint8_t>& bytes, std::size_t count);

// Where the entropy-coded data of the first scan starts.
std::size_t ScanDataStart(const std::vector<std::uint8_t>& jpeg);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// Every regular file below folder with its bytes, keyed by its path relative to folder
// (nothing when folder does not exist): to show what a tool wrote, or that it changed nothing.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder);

#ifndef _WIN32
// A Unix socket bound at path: a directory entry that is neither a file nor a folder.
bool MakeSocket(const std::string& path);
#endif

// "obr/0/7.jpg" with the host's directory separator.
std::string HostPath(std::string slashPath);

// A fresh folder under the system's temporary folder, made the working directory while
// it exists (the picture set's paths are relative to it), removed afterwards.
class TScratchFolder {
public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return Folder; }
  // Writes bytes to a path relative to the folder, making its folders.
  void Write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const;
  void Remove(const std::string& relativePath) const;

private:
  std::filesystem::path Folder;
  std::filesystem::path PreviousWorkingDirectory;
};

// What a picture box does with a picture file: decode it for its box and keep it only
// when that succeeds.
class TDecodingSlot : public IPictureSlot {
public:
  explicit TDecodingSlot(TShownPartFor shownPart = {}) : ShownPart(std::move(shownPart)) {}
  void LoadPicture(const std::string& path) override {
    Picture = LoadPictureFile(path, ShownPart);
    LoadedPath = path;
  }
  void Clear() override {
    Picture = {};
    LoadedPath.clear();
  }

  TDecodedPicture Picture;
  std::string LoadedPath;

private:
  TShownPartFor ShownPart;
};

// A width x height JPEG of a gentle colour gradient, encoded a row at a time, so that
// photographs of camera sizes cost the test little memory and a small file (about a
// megabyte at 100 megapixels). 4:2:0, baseline or progressive.
std::vector<std::uint8_t> SmoothJpeg(int width, int height, bool progressive = false);
