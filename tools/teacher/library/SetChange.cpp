/*
 * Keeps a stack of finished changes in memory: recording appends at the back and trims from the
 * front, undoing restores the change at the back and then drops it.
 */
#include "tools/teacher/library/SetChange.h"

#include "tools/teacher/library/SetWriter.h"

#include <numeric>

namespace {

std::size_t BytesOf(const TRecordedChange& change) {
  return std::accumulate(
      change.Files.begin(), change.Files.end(), std::size_t{0},
      [](std::size_t sum, const TFormerFile& file) { return sum + (file.Bytes ? file.Bytes->size() : 0); });
}

} // namespace

std::string TUndoJournal::LastLabel() const { return Changes.empty() ? std::string() : Changes.back().Label; }

TSetResult TUndoJournal::UndoLast() {
  if (Changes.empty())
    return {false, false, "Není co vrátit.", {}};
  // A reference into Changes, so the entry is removed only after its targets are copied to the
  // result; returning early on failure leaves it there for another try.
  const TRecordedChange& last = Changes.back();
  const std::string failure = RestoreFormerFiles(last.Files);
  if (!failure.empty())
    return {false, false, "Změnu „" + last.Label + "“ nelze vrátit celou: " + failure, {}};
  TSetResult result{true, false, {}, {}};
  for (const TFormerFile& file : last.Files)
    result.Changed.push_back(file.Target);
  Changes.pop_back();
  return result;
}

void TUndoJournal::Record(TRecordedChange change) {
  if (change.Files.empty())
    return;
  Changes.push_back(std::move(change));
  std::size_t total = 0;
  for (const TRecordedChange& kept : Changes)
    total += BytesOf(kept);
  // The newest change stays even when it alone exceeds MaxBytes. Three changes of 100 MiB make
  // 300, over 256, so the oldest goes and 200 remain.
  while (Changes.size() > 1 && total > MaxBytes) {
    total -= BytesOf(Changes.front());
    Changes.erase(Changes.begin());
  }
}
