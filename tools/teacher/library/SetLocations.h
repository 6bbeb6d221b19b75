#pragma once
// Where the picture sets live on this system, in the order the launchers look: the account's
// own set (TeachersSetFolder), the school's share an administrator names for the whole
// machine, the PC's set for every account, the sample set. The platform's part is
// SetLocationsPosix.cpp or SetLocationsWindows.cpp; SetChoice picks among them.
//
// Linux: the share is a line "SetFolder=PATH" in /etc/zrnovka.conf (for tests only, the
// variable ZRNOVKA_CONFIG names another file); the PC's set is zrnovka in each folder of
// $XDG_DATA_DIRS (/usr/local/share/zrnovka first).
// Windows: the share is the string value SetFolder under HKLM\Software\Policies\Zrnovka,
// which Group Policy and the MSI's SETFOLDER set; the PC's set is %ProgramData%\Zrnovka.

#include "tools/teacher/library/SetChoice.h"

#include <filesystem>
#include <vector>

// sampleFolder: the installed sample set's folder (the one holding obr), always the last.
std::vector<TSetCandidate> SetCandidates(const std::filesystem::path& sampleFolder);

// The PC's set that publishing for everyone writes; empty when the system does not say.
std::filesystem::path PcSetFolder();
