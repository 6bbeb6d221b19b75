/*
 * Walks the candidates in the caller's order and returns the first that holds obr, with a Czech
 * reason built from its place. Each share passed over on the way adds a sentence to that reason,
 * whichever later candidate wins.
 */
#include "tools/teacher/library/SetChoice.h"

#include "tools/teacher/library/BoundedWait.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::string ReasonFor(const TSetCandidate& chosen) {
  switch (chosen.Place) {
  case TSetPlace::Own: return "Vlastní sada tohoto účtu.";
  case TSetPlace::Share: return "Sada školy ve sdílené složce (" + chosen.NamedBy + ").";
  case TSetPlace::Pc: return "Sada pro všechny účty tohoto počítače.";
  case TSetPlace::Sample: break;
  }
  return "Ukázková sada: žádná jiná složka nemá obr.";
}

// Whole seconds are shown as such: 1000 ms gives "1 s", 1500 ms gives "1500 ms".
std::string Duration(std::chrono::milliseconds span) {
  return span.count() % 1000 == 0 ? std::to_string(span.count() / 1000) + " s" : std::to_string(span.count()) + " ms";
}

} // namespace

bool HoldsObrFolder(const fs::path& folder) {
  std::error_code unknown;
  return fs::is_directory(folder / "obr", unknown);
}

TSetChoice ChooseSet(const std::vector<TSetCandidate>& candidates, const std::function<bool(const fs::path&)>& holdsObr,
                     std::chrono::milliseconds limit) {
  // An administrator who named a share wants to hear why it was passed over.
  std::string passedShares;
  for (const TSetCandidate& candidate : candidates) {
    // Returned before holdsObr is called, so any candidate listed after the sample set would never
    // be reached.
    if (candidate.Place == TSetPlace::Sample)
      return {candidate.Folder, ReasonFor(candidate) + passedShares};
    // Only the share is across the network; the others are asked plainly.
    const std::optional<bool> holds =
        candidate.Place == TSetPlace::Share
            ? AnswerWithin([holdsObr, folder = candidate.Folder] { return holdsObr(folder); }, limit)
            : std::optional<bool>(holdsObr(candidate.Folder));
    // Empty means that no answer came within the limit, false that the share answered without obr;
    // both pass it over, but the sentence below tells them apart.
    if (holds == true)
      return {candidate.Folder, ReasonFor(candidate) + passedShares};
    if (candidate.Place == TSetPlace::Share)
      passedShares += " Sdílená složka „" + Utf8(candidate.Folder) + "“ (" + candidate.NamedBy + ") " +
                      (holds ? "nemá složku obr." : "neodpověděla do " + Duration(limit) + ".");
  }
  // Reached only when the list has no sample set and nothing in it holds obr; folder and reason
  // are then both empty.
  return {};
}
