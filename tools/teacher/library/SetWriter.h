#pragma once
// The files of one change to a picture set, written one by one: each file's former bytes are
// kept before it is replaced, so a change that fails half-way can be put back whole, and one
// that succeeds goes to the undo journal. Every write is atomic (jpegkit/AtomicFile.h).

#include "jpegkit/AtomicFile.h"
#include "tools/teacher/library/SetChange.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

class TSetWriter {
public:
  // setFolder: the folder holding obr; label: the change's name in the journal.
  TSetWriter(std::filesystem::path setFolder, std::string label);

  // Writes the set's file target ("obr/3/7.jpg"). A folder or a special file standing there is
  // not replaced; Failure says why, in Czech, whenever the outcome is not a success.
  TWriteOutcome Write(const std::string& target, std::span<const std::uint8_t> bytes);
  // Gives the file from its new name target (both relative to the set), replacing nothing.
  TWriteOutcome Rename(const std::string& from, const std::string& target);

  const std::string& Failure() const { return FailureText; }
  const std::vector<std::string>& Written() const { return WrittenFiles; }

  // Puts back every file written so far (after a failure, or when cancelled).
  void PutBack();
  // Hands the change to the journal, if there is one.
  void Finish(TUndoJournal* journal);

private:
  // Keeps the file's present bytes, or that it does not exist; false when it cannot be read.
  bool Keep(const std::filesystem::path& path, const std::string& target);

  std::filesystem::path Folder;
  TRecordedChange Change;
  std::vector<std::string> WrittenFiles;
  std::string FailureText;
};

// Restores the files of a change: removes those it created, then writes the others' bytes
// back, each atomically (in that order, so a name that differs only in case on a system that
// ignores case ends as it was). Returns the Czech text of the first failure, or empty.
std::string RestoreFormerFiles(const std::vector<TFormerFile>& files);
