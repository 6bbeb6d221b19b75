#pragma once
// A whole picture set, as the programs see it from a working directory.

#include "FileInspection.h"
#include "NeededPictures.h"

#include <filesystem>
#include <string>
#include <vector>

struct TInspectedPicture {
  TNeededPicture Needed;
  TFileInspection Inspection;
};

struct TSetInspection {
  std::filesystem::path Folder;     // the working directory the set was checked from
  bool HasPictureFolder = false;    // Folder holds "obr"
  bool LooksLikePictureFolder = false; // Folder is itself an "obr" (a common mix-up)
  std::vector<TInspectedPicture> Pictures;
  std::vector<std::string> UnusedFiles; // files below obr that no game asks for

  bool EveryPictureLoads() const;
};

// Only reads: no file is ever changed.
TSetInspection InspectPictureSet(const std::filesystem::path& folder);
