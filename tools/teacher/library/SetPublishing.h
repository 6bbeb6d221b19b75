#pragma once
// Publishing a teacher's set: a copy of it where others play it. To a folder (a USB stick to
// take home, the school's share) it is copied with the teacher's own rights; for everyone on
// this PC into the PC's set (PcSetFolder), which only an administrator may write, through the
// elevated step zrnovka-publish-pc (pkexec on Linux, UAC on Windows; PcSetCopy.h). Either way
// only the set's files (SetFiles.h) are written, each atomically; a picture the set lacks is
// removed from the copy, so that the copy shows what the set shows; and the verdict is the
// checker's on what was written. Both block until done: call them off the window's thread.

#include "tools/teacher/library/FolderCheck.h"

#include <filesystem>
#include <string>

struct TPublishResult {
  bool Copied = false;           // every file of the set is in the target
  std::string Message;           // Czech, for the teacher: why not; empty when copied
  int Verdict = ExitCannotCheck; // the checker's exit status on the target (FolderCheck.h)
  std::string Report;            // the checker's report on the target, as zrnovka-check prints it
};

// set and target: the folders holding obr. Whatever else the target holds stays.
TPublishResult PublishSetToFolder(const std::filesystem::path& set, const std::filesystem::path& target);

// Only a set in which every picture a game needs loads goes to every account; otherwise
// nothing is copied and Report is the checker's on the set.
TPublishResult PublishSetForEveryone(const std::filesystem::path& set);
