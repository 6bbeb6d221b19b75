/*
 * Goes through the files the table shows and copies those missing from the target, stopping at the
 * first that cannot be read or written.
 */
#include "tools/teacher/editor/OwnSetFromSample.h"

#include "core/Utf8Path.h"
#include "jpegkit/AtomicFile.h"
#include "tools/teacher/editor/CellPlace.h"
#include "tools/teacher/library/WriteFailureText.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

TSetResult CopySampleSet(const fs::path& sampleFolder, const fs::path& target) {
  TSetResult result;
  for (const TShownFile& file : FilesTheTableShows()) {
    const fs::path to = target / file.Path;
    std::error_code error;
    // A picture already in target is left alone, so a second run after a failure copies only the
    // rest.
    if (fs::exists(to, error))
      continue;
    std::ifstream in(sampleFolder / file.Path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened has its fail bit set without end of file, and ends here
    // before anything is written.
    if (!in.good() && !in.eof()) {
      result.Message = "Obrázek " + file.Path + " vzorové sady nejde přečíst.";
      return result;
    }
    fs::create_directories(to.parent_path(), error);
    const TWriteOutcome outcome = WriteFileAtomically(to, bytes);
    if (!outcome.Succeeded()) {
      result.Message = WriteFailureText(outcome, file.Path);
      return result;
    }
    result.Changed.push_back(file.Path);
  }
  result.Succeeded = true;
  return result;
}
