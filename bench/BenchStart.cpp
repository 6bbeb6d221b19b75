/*
 * Line-buffers stdout and picks the Qt platform, before any output or application object.
 */
#include "BenchStart.h"

#include <cstdio>
#include <cstdlib>

void StartBench() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0')
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}
