/*
 * Builds the candidate list from the account's folder, the share named in the machine's policy
 * key, the folder under ProgramData and finally the sample set. A place the system cannot name is
 * left out, while the sample set is added regardless.
 */
#include "tools/teacher/library/SetLocations.h"

#include "tools/teacher/library/TeachersSetFolder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

const wchar_t* const PolicyKey = L"Software\\Policies\\Zrnovka";
const wchar_t* const ShareValue = L"SetFolder";

// A UNC path (\\server\zrnovka) or a mapped drive's; REG_EXPAND_SZ is expanded.
std::optional<fs::path> ConfiguredShare() {
  DWORD size = 0;
  const DWORD types = RRF_RT_REG_SZ; // REG_EXPAND_SZ too, expanded
  // The first call passes no buffer and only asks for the size, which is in bytes, not characters.
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, PolicyKey, ShareValue, types, nullptr, nullptr, &size) != ERROR_SUCCESS)
    return std::nullopt;
  // One character more than reported: 20 bytes make 10 characters, so 11 are allocated and 22
  // bytes offered to the second call.
  std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, PolicyKey, ShareValue, types, nullptr, value.data(), &size) != ERROR_SUCCESS)
    return std::nullopt;
  // Cuts at the first terminator, since the buffer is longer than the text and the path must not
  // carry the zeros.
  value.resize(value.find(L'\0'));
  while (!value.empty() && value.back() == L' ')
    value.pop_back();
  // A value that is empty or only blanks counts as no share named.
  if (value.empty())
    return std::nullopt;
  return fs::path(value);
}

} // namespace

std::vector<TSetCandidate> SetCandidates(const fs::path& sampleFolder) {
  std::vector<TSetCandidate> candidates;
  if (const fs::path own = TeachersSetFolder(); !own.empty())
    candidates.push_back({TSetPlace::Own, own});
  if (const std::optional<fs::path> share = ConfiguredShare())
    candidates.push_back({TSetPlace::Share, *share, "SetFolder v HKLM\\Software\\Policies\\Zrnovka"});
  if (const fs::path pc = PcSetFolder(); !pc.empty())
    candidates.push_back({TSetPlace::Pc, pc});
  candidates.push_back({TSetPlace::Sample, sampleFolder});
  return candidates;
}

fs::path PcSetFolder() {
  PWSTR programData = nullptr;
  fs::path folder;
  // The system allocates the string, so it is copied into folder before being freed; on failure
  // folder stays empty, which SetCandidates takes as no PC set.
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &programData)))
    folder = fs::path(programData) / L"Zrnovka";
  ::CoTaskMemFree(programData);
  return folder;
}
