#pragma once
// A whole picture set, as the programs see it from a working directory.

#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/FileInspection.h"
#include "tools/teacher/library/NeededPictures.h"

#include <filesystem>
#include <string>
#include <vector>

struct TInspectedPicture {
  TNeededPicture Needed;
  TFileInspection Inspection;
};

// A folder the pictures live in that cannot be used as one: its files all share its fate.
struct TFolderProblem {
  std::string Path; // "obr/2"
  TEntry Entry;
};

struct TSetInspection {
  std::filesystem::path Folder;        // the working directory the set was checked from
  TEntry PictureFolder;                // what "obr" is; a folder when all is well
  bool LooksLikePictureFolder = false; // Folder is itself an "obr" (a common mix-up)
  std::vector<TFolderProblem> SlotFolderProblems;
  std::vector<TInspectedPicture> Pictures;
  std::vector<std::string> UnusedFiles; // files below obr that no game asks for

  bool HasPictureFolder() const { return PictureFolder.Kind == TEntryKind::Folder; }
  bool EveryPictureLoads() const;
  // The problem of the folder the picture lies in, if it has one.
  const TFolderProblem* FolderProblemOf(const TInspectedPicture& picture) const;
};

// Only reads: no file is ever changed.
TSetInspection InspectPictureSet(const std::filesystem::path& folder);
