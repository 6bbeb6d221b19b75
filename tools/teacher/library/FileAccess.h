#pragma once
// Looking at a file the way a careful reader does: what stands at the path before anything
// is opened, then at most the first bytes. Nothing here throws; every failure is an answer.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

enum class TEntryKind {
  Regular,
  Folder,
  Special, // a pipe, a device or a socket: reading it could block or never end
  Missing,
  DanglingLink, // a link whose target does not exist
  LinkLoop,     // links that lead back to themselves
  NoAccess,     // a folder on the way may not be entered
  Unknown,      // any other failure to look; Error says which
};

struct TEntry {
  TEntryKind Kind = TEntryKind::Unknown;
  std::uintmax_t Size = 0; // for a regular file
  std::string LinkTarget;  // for a link that leads nowhere
  std::error_code Error;   // for NoAccess and Unknown
};

TEntry LookAt(const std::filesystem::path& path);

struct TFileStart {
  std::vector<std::uint8_t> Bytes; // at most the bytes asked for
  bool WholeFile = false;          // the file ended within them
  std::error_code Error;           // opening or reading failed; Bytes holds what came before
};

// Never follows into anything but a regular file, so a pipe swapped in meanwhile cannot block.
TFileStart ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes);
