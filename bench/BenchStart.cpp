#include "bench/BenchStart.h"

#include "bench/DisplayServers.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

void StartBench() {
#ifdef _WIN32
  // Its C library has no line buffering: every write goes out as it is made.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
#else
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
#endif
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(BenchPlatforms().front()));
}
