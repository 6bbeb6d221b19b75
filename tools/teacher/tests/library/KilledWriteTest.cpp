// A writer killed while it writes into a set, as a power cut or the task manager ends it:
// each picture stays old or new, and whole, and what a killed writer left is cleared up.

#include "core/Utf8Path.h"
#include "jpegkit/AtomicFile.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/ScratchFolder.h"
#include "tools/teacher/prepare/PrepareCommandLine.h"
#include "tools/teacher/tests/library/SetFixture.h"
#include "tools/teacher/tests/library/SetOnDiskFixture.h"
#include "tools/teacher/tests/library/WritePattern.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace {

// The write helper, started with its output thrown away, and killed or awaited.
class THelperProcess {
public:
  explicit THelperProcess(const std::vector<std::string>& arguments) {
#ifdef _WIN32
    std::wstring line = L"\"" + PathFromUtf8(ZRNOVKA_WRITE_HELPER).wstring() + L"\"";
    for (const std::string& argument : arguments)
      line += L" \"" + PathFromUtf8(argument).wstring() + L"\"";
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE nowhere =
        ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = nowhere;
    start.hStdError = nowhere;
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                                 &start, &process));
    ::CloseHandle(nowhere);
    ::CloseHandle(process.hThread);
    Process = process.hProcess;
#else
    std::vector<std::string> all = {ZRNOVKA_WRITE_HELPER};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
      argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    EXPECT_EQ(::posix_spawn(&Process, argv[0], &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
#endif
  }
  THelperProcess(const THelperProcess&) = delete;
  THelperProcess& operator=(const THelperProcess&) = delete;

  // Kills it after delay; false when it had ended by itself before.
  bool KillAfter(std::chrono::microseconds delay) {
    std::this_thread::sleep_for(delay);
#ifdef _WIN32
    ::TerminateProcess(Process, KilledStatus);
    ::WaitForSingleObject(Process, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(Process, &status);
    ::CloseHandle(Process);
    return status == KilledStatus;
#else
    ::kill(Process, SIGKILL);
    int status = 0;
    ::waitpid(Process, &status, 0);
    return WIFSIGNALED(status);
#endif
  }

  // Waits for it to end by itself; false when it failed.
  bool Wait() {
#ifdef _WIN32
    ::WaitForSingleObject(Process, INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(Process, &status);
    ::CloseHandle(Process);
    return status != KilledStatus;
#else
    int status = 0;
    ::waitpid(Process, &status, 0);
    return WIFEXITED(status);
#endif
  }

private:
#ifdef _WIN32
  static constexpr DWORD KilledStatus = 0xDEAD;
  HANDLE Process = nullptr;
#else
  pid_t Process = -1;
#endif
};

TEST(KilledWriter, LeavesTheOldBytesOrTheNewWholeAndNoTemporaryFile) {
  const TScratchFolder scratch;
  const fs::path file = scratch.Path() / "7.jpg";
  constexpr std::size_t Bytes = 3 << 20;
  const std::vector<std::uint8_t> patterns[] = {WritePattern(Bytes, 0), WritePattern(Bytes, 1)};
  ASSERT_TRUE(WriteFileAtomically(file, patterns[0]).Succeeded());
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    THelperProcess writer({"loop", Utf8FromPath(file), std::to_string(Bytes)});
    EXPECT_TRUE(writer.KillAfter(std::chrono::microseconds(2000 + 1700 * round))) << "the writer ended by itself";
    const std::vector<std::uint8_t> now = ReadBytes(file);
    EXPECT_TRUE(now == patterns[0] || now == patterns[1]) << "the file holds " << now.size() << " bytes of neither";
  }
  // A kill between naming the whole file and the rename may leave it; the next write's
  // clearing-up removes what a process that is gone left.
  RemoveAbandonedTemporaries(scratch.Path());
  EXPECT_TRUE(TemporariesBelow(scratch.Path()).empty());
}

TEST_F(TOldAndNewPhotos, AnUpdateKilledMidWayLeavesEachPictureOldOrNewAndWhole) {
  const fs::path set = Scratch.Path() / "sada";
  ASSERT_NE(Prepare({Utf8FromPath(OldPhotos), Utf8FromPath(set)}).Status, ExitNothingDone);
  const std::map<std::string, std::string> old = FilesBelow(set);
  const std::map<std::string, std::string> fresh = FilesBelow(Fresh);
  const auto update = [&](const fs::path& work) {
    fs::copy(set, work, fs::copy_options::recursive);
    return std::make_unique<THelperProcess>(std::vector<std::string>{"prepare", "--sample-set",
                                                                     Utf8FromPath(SourceSampleSet()), "--update",
                                                                     Utf8FromPath(NewPhotos), Utf8FromPath(work)});
  };
  // How long a whole update takes here, so the kills fall within one.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(update(Scratch.Path() / "sada-cela")->Wait());
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  int mixed = 0;
  for (const int percent : {15, 35, 55, 75, 90}) {
    SCOPED_TRACE(percent);
    const fs::path work = Scratch.Path() / ("sada-" + std::to_string(percent));
    // A late kill may find it done (a busy machine times the first run slower); the count of
    // updates caught half-way below tells whether the kills met any.
    update(work)->KillAfter(whole * percent / 100);
    int changed = 0, kept = 0;
    ExpectEachFileOldOrNew(FilesBelow(work), old, fresh, changed, kept);
    mixed += changed > 0 && kept > 0;
    for (const fs::directory_entry& folder : fs::recursive_directory_iterator(work))
      if (folder.is_directory())
        RemoveAbandonedTemporaries(folder.path());
    EXPECT_TRUE(TemporariesBelow(work).empty());
  }
  EXPECT_GT(mixed, 0) << "no kill came in the middle of an update; the delays need adjusting";
}

} // namespace
