// One measurement per process, for startup_bench: the program (or a minimal Qt Widgets
// program beside it) runs until the moment measured and prints one number.
//
//   zrnovka_probe startup-program | startup-minimal   -> CLOCK_MONOTONIC ns at the first paint
//   zrnovka_probe memory-game | memory-minimal        -> peak resident memory in KiB

#include "Application.h"
#include "HeadlessProgram.h"
#include "Looks.h"
#include "ProcessMemory.h"
#include "Program.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Reports the first paint of the window named windowName and ends the process at once:
// what follows the first paint is not part of the measurement.
class TFirstPaintProbe : public QObject {
public:
  explicit TFirstPaintProbe(const char* windowName) : WindowName(windowName) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window()->objectName() == WindowName) {
        std::printf("%lld\n", MonotonicNanoseconds());
        std::fflush(stdout);
        _exit(0);
      }
    return false;
  }

private:
  QString WindowName;
};

// The smallest Qt Widgets program that shows a window of the start page's size.
int MinimalProgram(int& argc, char** argv, bool measureMemory) {
  QApplication application(argc, argv);
  TFirstPaintProbe probe("Minimal");
  if (!measureMemory) application.installEventFilter(&probe);
  QWidget window;
  window.setObjectName("Minimal");
  window.resize(411, 178);
  window.show();
  if (!measureMemory) return application.exec();
  for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
  std::printf("%ld\n", PeakMemoryKiB());
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  QDir::setCurrent(ZRNOVKA_SOURCE_DIR "/sample");
  if (std::strcmp(mode, "startup-minimal") == 0) return MinimalProgram(argc, argv, false);
  if (std::strcmp(mode, "memory-minimal") == 0) return MinimalProgram(argc, argv, true);
  if (std::strcmp(mode, "startup-program") == 0) {
    TFirstPaintProbe probe("Form2");
    return RunProgram(argc, argv, SplashLook().QuizWindow, SplashLook().StartPage,
                      [&probe](TApplication& application) { application.installEventFilter(&probe); });
  }
  if (std::strcmp(mode, "memory-game") == 0) {
    TApplication application(argc, argv);
    THeadlessProgram program(SplashLook());
    program.PressOk();
    program.PlayGame(4);
    std::printf("%ld\n", PeakMemoryKiB());
    return 0;
  }
  std::fprintf(stderr, "usage: zrnovka_probe startup-program|startup-minimal|memory-game|memory-minimal\n");
  return 2;
}
