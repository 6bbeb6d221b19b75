/*
 * Replaces files of a set while remembering what stood there, so that a group of writes can be
 * taken back as one. Write and Rename first call Keep, which records a file's old bytes or that it
 * was missing, and only then change the file. The user ends with PutBack, which restores from that
 * record, or with Finish, which gives it to the journal. After a refusal or an error the reason
 * waits in Failure.
 */
#include "tools/teacher/library/SetWriter.h"

#include "core/Utf8Path.h"
#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/WriteFailureText.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// "obr/3/7.jpg" on every system, as the manifest lists it.
std::string WithSlashes(const std::string& target) {
  // generic_u8string turns the host's separator into '/'. Its char8_t units are copied one by one,
  // because a std::u8string does not convert to a std::string.
  const std::u8string generic = PathFromUtf8(target).generic_u8string();
  return std::string(generic.begin(), generic.end());
}

} // namespace

TSetWriter::TSetWriter(fs::path setFolder, std::string label) : Folder(std::move(setFolder)) {
  Change.Label = std::move(label);
}

bool TSetWriter::Keep(const fs::path& path, const std::string& target) {
  // Only the first state of a path is recorded. If a file is written twice, a second record would
  // hold the bytes of the first write, not the original ones.
  const bool known =
      std::any_of(Change.Files.begin(), Change.Files.end(), [&](const TFormerFile& file) { return file.Path == path; });
  if (known)
    return true;
  const TEntry entry = LookAt(path);
  if (entry.Kind == TEntryKind::Missing) {
    // No bytes stands for a file that did not exist; restoring it means removing it.
    Change.Files.push_back({path, WithSlashes(target), std::nullopt});
    return true;
  }
  if (entry.Kind != TEntryKind::Regular) {
    FailureText = "Na místě „" + target + "“ je v sadě " +
                  (entry.Kind == TEntryKind::Folder ? std::string("složka") : std::string("něco jiného než soubor")) +
                  "; ponecháno beze změny.";
    return false;
  }
  // The limit is one byte above the size just seen, which leaves room to notice a file that has
  // grown since. Incomplete bytes must not be recorded, as PutBack would write them over the file.
  TFileStart read = ReadFileStart(path, static_cast<std::size_t>(entry.Size) + 1);
  if (read.Error || !read.WholeFile) {
    FailureText = "„" + target + "“ nelze přečíst, a tak ani bezpečně nahradit (" +
                  (read.Error ? read.Error.message() : std::string("soubor se mění")) + ").";
    return false;
  }
  Change.Files.push_back({path, WithSlashes(target), std::move(read.Bytes)});
  return true;
}

TWriteOutcome TSetWriter::Write(const std::string& target, std::span<const std::uint8_t> bytes) {
  const fs::path path = Folder / PathFromUtf8(target);
  if (!Keep(path, target))
    return {TWriteFailureKind::Other, std::make_error_code(std::errc::file_exists)};
  std::error_code unknown;
  // The error is ignored: without the folder the write below fails and gives the reason.
  fs::create_directories(path.parent_path(), unknown);
  RemoveAbandonedTemporaries(path.parent_path());
  const TWriteOutcome outcome = WriteFileAtomically(path, bytes);
  if (!outcome.Succeeded()) {
    FailureText = WriteFailureText(outcome, target);
    return outcome;
  }
  if (std::find(WrittenFiles.begin(), WrittenFiles.end(), WithSlashes(target)) == WrittenFiles.end())
    WrittenFiles.push_back(WithSlashes(target));
  return outcome;
}

TWriteOutcome TSetWriter::Rename(const std::string& from, const std::string& target) {
  const fs::path source = Folder / PathFromUtf8(from);
  const fs::path path = Folder / PathFromUtf8(target);
  // Both ends are recorded, so PutBack can write the old name back and remove the new one if it
  // was missing before.
  if (!Keep(source, from) || !Keep(path, target))
    return {TWriteFailureKind::Other, std::make_error_code(std::errc::file_exists)};
  std::error_code error;
  fs::rename(source, path, error);
  if (error) {
    const TWriteOutcome outcome{KindOfWriteError(error), error};
    FailureText = WriteFailureText(outcome, target);
    return outcome;
  }
  WrittenFiles.push_back(WithSlashes(target));
  return {};
}

// FailureText is not cleared, so callers may still read Failure afterwards. With the record
// emptied, a second call restores nothing.
void TSetWriter::PutBack() {
  RestoreFormerFiles(Change.Files);
  Change.Files.clear();
  WrittenFiles.clear();
}

void TSetWriter::Finish(TUndoJournal* journal) {
  if (journal)
    journal->Record(std::move(Change));
  // Emptied even without a journal, so PutBack has no effect after Finish. Written keeps its
  // names.
  Change = {};
}

std::string RestoreFormerFiles(const std::vector<TFormerFile>& files) {
  std::string failure;
  // Only the first text is kept, but both loops carry on past a failure and restore what they
  // still can.
  const auto note = [&](const std::string& text) {
    if (failure.empty())
      failure = text;
  };
  for (const TFormerFile& file : files) {
    std::error_code error;
    // A file already gone makes remove return false without an error, and so counts as restored.
    if (!file.Bytes && !fs::remove(file.Path, error) && error)
      note(WriteFailureText({KindOfWriteError(error), error}, Utf8FromPath(file.Path)));
  }
  for (const TFormerFile& file : files) {
    if (!file.Bytes)
      continue;
    const TWriteOutcome outcome = WriteFileAtomically(file.Path, *file.Bytes);
    if (!outcome.Succeeded())
      note(WriteFailureText(outcome, Utf8FromPath(file.Path)));
  }
  return failure;
}
