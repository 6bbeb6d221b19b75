#pragma once
// The checker's findings that one click mends, in place: the window shows a button for each
// fix FixesFor gives and runs ApplyFix when it is pressed. A remade picture is made as
// zrnovka-prepare makes one from a photo (upright, scaled for its box, baseline RGB JPEG, the
// middle of it for a box that draws its picture at its own size), written atomically and
// kept in the undo journal.

#include "tools/teacher/library/SetChange.h"
#include "tools/teacher/library/SetInspection.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class TFix {
  TurnUpright,   // Rotated: the camera's orientation tag applied to the pixels
  MakeBaseline,  // NotBaseline, PrintColours, NotJpeg (a picture in another format): a baseline RGB JPEG
  ScaleDown,     // Oversized, TooManyPixels: scaled for its box
  TakeMiddle,    // PartlyShown, BoxLeftEmpty: the box's size, cut from the middle
  Rename,        // Missing with "7.JPG" beside it: given the name the game asks for
  FromSampleSet, // the sample set's picture put back
};

// The fixes for the picture's findings, one per button, in the order of its findings, each
// once. FromSampleSet comes last whenever sampleSet (a sample set's obr folder, see
// FindSampleSet) holds the picture.
std::vector<TFix> FixesFor(const TInspectedPicture& picture, const std::optional<std::filesystem::path>& sampleSet);

// The button's caption, Czech ("Narovnat").
std::string FixLabel(TFix fix);

// Applies the fix to the picture of the set in setFolder (the folder holding obr).
TSetResult ApplyFix(const std::filesystem::path& setFolder, const TInspectedPicture& picture, TFix fix,
                    const std::optional<std::filesystem::path>& sampleSet, TUndoJournal* journal = nullptr);
