/*
 * Starts the copying step elevated through the shell's "runas" verb, waits for it without a time
 * limit and returns its exit status. A cancelled UAC prompt becomes ElevationRefused; other
 * failures to start become ElevationUnavailable. Errors stays empty on every path.
 */
#include "tools/teacher/library/ElevatedCopy.h"

#include "tools/teacher/library/PcSetCopy.h"
#include "tools/teacher/library/ProgramLocation.h"

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>

namespace fs = std::filesystem;

// The step is installed beside the teacher's programs. UAC passes no output back, so all
// that comes back is its exit status.
TElevatedRun RunPcSetCopy(const fs::path& set) {
  TElevatedRun run;
  const std::optional<fs::path> program = RunningProgramFile();
  std::error_code unknown;
  // Resolved here, because the elevated process may start in another folder.
  const fs::path absoluteSet = fs::absolute(set, unknown);
  if (!program || unknown) {
    run.Status = ElevationUnavailable;
    return run;
  }
  const fs::path step = program->parent_path() / (std::string(PcCopyProgram) + ".exe");
  std::wstring setText = absoluteSet.wstring();
  // A trailing backslash would escape the closing quote.
  while (setText.size() > 3 && (setText.back() == L'\\' || setText.back() == L'/'))
    setText.pop_back();
  // The quotes keep a path with blanks together as one argument.
  const std::wstring parameters = L"\"" + setText + L"\"";
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof execute;
  // The first flag asks for the process handle, which the wait and the exit status need and which
  // must be closed here; the second keeps the shell from showing its own error box.
  execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = L"runas";
  execute.lpFile = step.c_str();
  execute.lpParameters = parameters.c_str();
  execute.nShow = SW_HIDE;
  if (!::ShellExecuteExW(&execute) || execute.hProcess == nullptr) {
    run.Status = ::GetLastError() == ERROR_CANCELLED ? ElevationRefused : ElevationUnavailable;
    return run;
  }
  ::WaitForSingleObject(execute.hProcess, INFINITE);
  DWORD status = 0;
  run.Status = ::GetExitCodeProcess(execute.hProcess, &status) ? static_cast<int>(status) : ElevationUnavailable;
  ::CloseHandle(execute.hProcess);
  return run;
}
