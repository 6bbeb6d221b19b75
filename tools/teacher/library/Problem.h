#pragma once
// What the tool will not guess about a teacher's folder: each is reported and its seed, file
// or folder left out, while everything else goes ahead.

#include <string>

enum class TProblemKind {
  UnknownFolderName,   // no seed has that name or index
  AmbiguousFolderName, // a forgiving match fits more than one seed
  SeedTwice,           // a second folder for a seed that already has one
  StrayFile,           // a file beside the seed folders that is no placeholder
  UnknownSubfolder,    // a folder inside a seed folder that is not 0-3
  Unreadable,          // no image reader takes the file
  PinnedToPlaceholder, // a slot folder where the seed shows a placeholder
  PinnedTwice,         // more than one photo in a slot folder
  TooManyPhotos,
  TooFewPhotos,
  NoPlaceholder,    // neither the teacher nor a sample set gave one
  NoSampleSet,      // the sample set to fill the rest from was not found
  NotConverted,     // the photo could not be read or converted
  NotWritten,       // the picture could not be written; Detail says why, naming the file
  TeachersFileKept, // the output already has that file and the tool did not make it
};

struct TProblem {
  TProblemKind Kind;
  std::string Subject;  // the folder or file, relative to the folder it was found in
  std::string Detail{}; // the other folder, the reader's message, the slot...
  int Photos = 0;       // for too many / too few: photos found and photos needed
  int Needed = 0;
};

// One line of Czech, without a line break.
std::string ProblemText(const TProblem& problem);
