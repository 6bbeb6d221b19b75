#pragma once
// The display servers a bench runs the program on, started for the bench and ended with
// it: Xvfb for xcb, and for wayland weston in a window of Xvfb, drawing with the processor
// (a compositor that offers only shared memory); offscreen needs none.

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

using TEnvironment = std::vector<std::pair<std::string, std::string>>;

class TDisplayServers {
public:
  // Platforms are offscreen, xcb and wayland; anything else ends the bench with a message.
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
  pid_t XServer_ = 0;
  pid_t Compositor_ = 0;
};
