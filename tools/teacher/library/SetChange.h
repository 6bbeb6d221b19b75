#pragma once
// What the teacher's window does to a picture set comes back as one of these, and every file
// a change replaces or creates is kept in the set's undo journal first. The journal belongs to
// whoever opened the set; it is not for two threads at once (the window hands it to one
// worker at a time), and nothing here is shared between journals.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TSetResult {
  bool Succeeded = false;
  bool Cancelled = false;           // stopped by the cancel flag; what was finished stays
  std::string Message;              // Czech, for the teacher: why it failed, or what was left out
  std::vector<std::string> Changed; // the set's files written, "obr/3/7.jpg" with '/' on every system
};

// One finished picture of a longer step.
struct TPictureDone {
  int Done = 0;  // pictures finished so far, this one included
  int Total = 0; // pictures the step will write
  std::string Target;
};

// How a longer step reports and is stopped. Both are used on the thread that runs the step.
struct TRunControl {
  std::function<void(const TPictureDone&)> Progress{}; // after each picture, written or left out
  const std::atomic<bool>* Cancel = nullptr;           // checked before each picture
  bool CancelAsked() const { return Cancel && Cancel->load(); }
};

// A file as it was before a change: its bytes, or nothing when the change created it.
struct TFormerFile {
  std::filesystem::path Path;
  std::string Target; // relative to the set, with '/' ("obr/3/7.jpg")
  std::optional<std::vector<std::uint8_t>> Bytes;
};

struct TRecordedChange {
  std::string Label; // Czech, e.g. "vložení fotky do obr/3/7.jpg"
  std::vector<TFormerFile> Files;
};

// The last changes of one set, newest last, kept in memory; the oldest are forgotten once they
// hold more than MaxBytes.
class TUndoJournal {
public:
  static constexpr std::size_t MaxBytes = std::size_t{256} << 20;

  bool CanUndo() const { return !Changes.empty(); }
  // The label of the change Undo would take back; empty when none.
  std::string LastLabel() const;

  // Puts back every file of the last change, each atomically, and removes those it created.
  // The change stays in the journal when a file could not be put back (Message says which).
  TSetResult UndoLast();

  // For the operations: adds a finished change (one with no files is dropped).
  void Record(TRecordedChange change);

private:
  std::vector<TRecordedChange> Changes;
};
