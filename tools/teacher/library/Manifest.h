#pragma once
// The list of files the tool made in an output folder, so that a later run with --update
// replaces those and never a file someone else put there.

#include <filesystem>
#include <set>
#include <string>

constexpr const char* const ManifestName = ".zrnovka-prepare";

// Paths relative to the output folder, with '/' ("obr/3/7.jpg"); empty when there is no list.
std::set<std::string> ReadManifest(const std::filesystem::path& outputFolder);

// The list's file as it is written.
std::string ManifestText(const std::set<std::string>& madeFiles);

// Written atomically; throws TWriteFailure (jpegkit/AtomicFile.h) when it cannot be.
void WriteManifest(const std::filesystem::path& outputFolder, const std::set<std::string>& madeFiles);
