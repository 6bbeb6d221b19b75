/*
 * Pairs the stamp and the inspection of one folder, stamp first.
 */
#include "tools/teacher/editor/SetSnapshot.h"

TSetSnapshot TakeSnapshot(const std::filesystem::path& setFolder) {
  TSetSnapshot snapshot;
  // Separate statements fix the order: a braced initialiser would run Inspection first, as the
  // struct declares it first.
  snapshot.Stamp = StampOfSet(setFolder);
  snapshot.Inspection = InspectPictureSet(setFolder);
  return snapshot;
}
