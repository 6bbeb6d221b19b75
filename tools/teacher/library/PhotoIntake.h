#pragma once
// What a teacher hands over (a dropped file or folder) looked at before anything is read:
// whether a file is a photo the tool reads, and what a folder holds. Nothing opened here can
// block: a pipe or a device is refused by its type before it is read.

#include "tools/teacher/library/SlotAssignment.h"

#include <filesystem>
#include <string>
#include <vector>

// A folder's entries in the order of their names, without what systems leave in folders by
// themselves (hidden files, Thumbs.db, desktop.ini); empty when it cannot be listed.
std::vector<std::filesystem::directory_entry> FolderEntries(const std::filesystem::path& folder);

// The slot a subfolder named "0" to "3" pins its photos to, or -1.
int SlotFolderNumber(const std::string& name);

// Why the file cannot be taken as a photo, in Czech ("„x.pdf“ je dokument PDF, ne fotografie."),
// or empty when the tool reads it. Reads the file's first bytes only.
std::string PhotoRefusal(const std::filesystem::path& path);

struct TGatheredPhotos {
  std::vector<std::filesystem::path> Photos; // readable photos, folders' photos in the order of their names
  std::vector<TShapedPhoto> Shapes;          // for each photo: its name, upright size and slot folder
  std::vector<std::string> Refused;          // one Czech line for each file that is no photo or unreadable
  std::string Message;                       // Czech, when there is no photo at all; empty otherwise
};

// The photos among the given files and folders: a folder's own files, and those of its slot
// folders 0-3 (pinned to that slot, as zrnovka-prepare reads a seed's folder).
TGatheredPhotos GatherPhotos(const std::vector<std::filesystem::path>& filesAndFolders);

enum class TDroppedFolderKind {
  SeedFolder,  // named for one seed: its photos go to that seed
  ClassFolder, // holds folders named for seeds: the plan of a whole set
  NoPhotos,    // holds neither
  UnknownName, // holds photos, but its name fits no seed
  AmbiguousName,
};

struct TDroppedFolder {
  TDroppedFolderKind Kind = TDroppedFolderKind::NoPhotos;
  int Seed = -1;       // for SeedFolder
  std::string Message; // Czech, for NoPhotos, UnknownName and AmbiguousName
};

// What a folder dropped on the window (not on a seed's row) is.
TDroppedFolder ClassifyDroppedFolder(const std::filesystem::path& folder);
