#pragma once
// The elevated step of publishing for everyone on this PC (zrnovka-publish-pc, run through
// pkexec on Linux and with UAC on Windows): it copies the set named by its one argument into
// the PC's set (PcSetFolder) and does nothing else. It follows no symbolic link or junction,
// reading or writing, and writes only below the PC's set. On Linux it reads the set with the
// rights of the user who asked (PKEXEC_UID), so it copies nothing that user could not read.
// On Windows it gives the PC's set explicit rights: read for users, full control for
// administrators and the system, none inherited from %ProgramData% (where every user may add
// files). The platform's part is PcSetCopyPosix.cpp or PcSetCopyWindows.cpp; the unprivileged
// side that starts it is ElevatedCopy*.cpp.

#include <filesystem>
#include <iosfwd>
#include <string>

// Exit statuses of the step, which are all the unprivileged side hears of it on Windows.
constexpr int PcCopyDone = 0;
constexpr int PcCopyUsage = 2;
constexpr int PcCopyLinkRefused = 3; // a symbolic link or junction in the set or the PC's set
constexpr int PcCopyCannotRead = 4;  // the set, or a file of it, cannot be read
constexpr int PcCopyCannotWrite = 5; // the PC's set cannot be written

// Writes why to errors (Czech) and returns one of the statuses above.
int CopyIntoPcSet(const std::filesystem::path& set, std::ostream& errors);

// The status as a sentence for the teacher; elevation's own refusals included.
std::string PcCopyStatusText(int status);

// The step's file name, beside the program that starts it (Windows) or in
// <prefix>/libexec/zrnovka (Linux).
constexpr const char* const PcCopyProgram = "zrnovka-publish-pc";
