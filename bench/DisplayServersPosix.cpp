#include "bench/DisplayServers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

constexpr char WaylandSocket[] = "zrnovka-bench";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(1);
}

// The server ends with the bench, however the bench ends (a crash, a timeout's kill).
pid_t Start(std::vector<std::string> command) {
  std::vector<char*> argv;
  for (std::string& word : command)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t bench = getpid();
  const pid_t child = fork();
  if (child < 0)
    Fail("cannot start " + command[0]);
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != bench)
      _exit(1);
    // Their chatter is not the bench's.
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

void Stop(long long child) {
  if (child == 0)
    return;
  kill(static_cast<pid_t>(child), SIGTERM);
  waitpid(static_cast<pid_t>(child), nullptr, 0);
}

// The X server writes its display number to the pipe once it takes clients.
std::string StartXServer(long long* server) {
  int ready[2];
  if (pipe(ready) != 0)
    Fail("cannot make a pipe");
  *server = Start({"Xvfb", "-displayfd", std::to_string(ready[1]), "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
  close(ready[1]);
  pollfd end{ready[0], POLLIN, 0};
  std::string number;
  char buffer[16];
  ssize_t n = 0;
  // The server keeps the pipe open: its line ends the number.
  while (number.find('\n') == std::string::npos && poll(&end, 1, 10000) > 0 &&
         (n = read(ready[0], buffer, sizeof buffer)) > 0)
    number.append(buffer, static_cast<std::size_t>(n));
  close(ready[0]);
  while (!number.empty() && number.back() == '\n')
    number.pop_back();
  if (number.empty())
    Fail("Xvfb did not start");
  return ":" + number;
}

} // namespace

std::vector<std::string> BenchPlatforms() { return {"offscreen", "xcb", "wayland"}; }

TDisplayServers::TDisplayServers(const std::vector<std::string>& platforms) {
  char folder[] = "/tmp/zrnovka-bench.XXXXXX";
  if (mkdtemp(folder) == nullptr)
    Fail("cannot make a runtime folder");
  RuntimeFolder_ = folder;
  for (const std::string& platform : platforms) {
    if ((platform == "xcb" || platform == "wayland") && XServer_ == 0)
      XDisplay_ = StartXServer(&XServer_);
    if (platform == "wayland" && Compositor_ == 0) {
      // In a window of the X server, whose keyboard is its seat: with no seat (its
      // headless backend) weston activates no window.
      setenv("XDG_RUNTIME_DIR", RuntimeFolder_.c_str(), 1);
      setenv("DISPLAY", XDisplay_.c_str(), 1);
      Compositor_ = Start({"weston", "--backend=x11-backend.so", std::string("--socket=") + WaylandSocket,
                           "--width=1024", "--height=768", "--use-pixman", "--idle-time=0", "--no-config"});
      const auto socket = std::filesystem::path(RuntimeFolder_) / WaylandSocket;
      for (int waited = 0; !std::filesystem::exists(socket); ++waited) {
        if (waited == 1000)
          Fail("weston did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    } else if (platform != "offscreen" && platform != "xcb" && platform != "wayland") {
      Fail("a platform here is offscreen, xcb or wayland, not " + platform);
    }
  }
}

TDisplayServers::~TDisplayServers() {
  Stop(Compositor_);
  Stop(XServer_);
  std::error_code ignored;
  std::filesystem::remove_all(RuntimeFolder_, ignored);
}

TEnvironment TDisplayServers::EnvironmentFor(const std::string& platform) const {
  // Qt wants a runtime folder on every platform, and says so when there is none.
  TEnvironment environment{{"QT_QPA_PLATFORM", platform}, {"XDG_RUNTIME_DIR", RuntimeFolder_}};
  if (platform == "xcb")
    environment.emplace_back("DISPLAY", XDisplay_);
  if (platform == "wayland")
    environment.emplace_back("WAYLAND_DISPLAY", WaylandSocket);
  return environment;
}

void TDisplayServers::Enter(const std::string& platform) const {
  for (const auto& [name, value] : EnvironmentFor(platform))
    setenv(name.c_str(), value.c_str(), 1);
}
