#pragma once
// The elevated step's two halves, one per system (PcSetCopyPosix.cpp, PcSetCopyWindows.cpp):
// reading the set whole, then writing it into the PC's set; CopyIntoPcSet (PcSetCopy.cpp)
// runs them in that order, so nothing is written from a set that could not be read whole.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct TPcCopyFailure {
  int Status; // PcSetCopy.h's
  std::string Text;
};

struct TSetFile {
  std::string Name;                 // as SetFileNames gives it
  std::optional<std::string> Bytes; // none: the set lacks it, and the PC's set loses it
};

std::variant<std::vector<TSetFile>, TPcCopyFailure> ReadSetFiles(const std::filesystem::path& set);

std::optional<TPcCopyFailure> WritePcSetFiles(const std::vector<TSetFile>& files);
