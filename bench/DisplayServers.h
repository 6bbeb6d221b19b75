#pragma once
// The display servers a bench runs the program on, started for the bench and ended with
// it. On Linux: Xvfb for xcb, and for wayland weston in a window of Xvfb, drawing with the
// processor (a compositor that offers only shared memory); offscreen needs none
// (DisplayServersPosix.cpp). On Windows the system is the display (DisplayServersWindows.cpp).

#include <string>
#include <utility>
#include <vector>

using TEnvironment = std::vector<std::pair<std::string, std::string>>;

// The platforms a bench may run on, the one it runs on unless told first.
std::vector<std::string> BenchPlatforms();

class TDisplayServers {
public:
  // A platform not among BenchPlatforms() ends the bench with a message.
  explicit TDisplayServers(const std::vector<std::string>& platforms);
  ~TDisplayServers();
  TDisplayServers(const TDisplayServers&) = delete;
  TDisplayServers& operator=(const TDisplayServers&) = delete;

  // What a process needs in its environment to run on the platform.
  TEnvironment EnvironmentFor(const std::string& platform) const;
  // Puts that into this process's environment.
  void Enter(const std::string& platform) const;

private:
  std::string RuntimeFolder_;
  std::string XDisplay_;
  long long XServer_ = 0; // process ids, 0 when not started
  long long Compositor_ = 0;
};
