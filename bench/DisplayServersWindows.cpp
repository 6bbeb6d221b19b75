/*
 * Windows needs no display server here, so the class only checks the platform names and hands on
 * QT_QPA_PLATFORM; its folder, display and process id members keep their defaults.
 */
#include "bench/DisplayServers.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

std::vector<std::string> BenchPlatforms() { return {"windows", "offscreen"}; }

TDisplayServers::TDisplayServers(const std::vector<std::string>& platforms) {
  for (const std::string& platform : platforms)
    if (platform != "windows" && platform != "offscreen") {
      std::fprintf(stderr, "a platform here is windows or offscreen, not %s\n", platform.c_str());
      std::exit(1);
    }
}

TDisplayServers::~TDisplayServers() = default;

TEnvironment TDisplayServers::EnvironmentFor(const std::string& platform) const {
  return {{"QT_QPA_PLATFORM", platform}};
}

void TDisplayServers::Enter(const std::string& platform) const {
  // Qt reads this when the application object is constructed, so Enter has to come before that.
  qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
}
