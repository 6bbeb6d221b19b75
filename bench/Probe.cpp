// One measurement per process, for startup_bench: the program (or a minimal Qt Widgets
// program beside it) runs until the moment measured and prints one number.
//
//   zrnovka_probe startup-program | startup-minimal[-text]   -> CLOCK_MONOTONIC ns at the first paint
//   zrnovka_probe memory-game [folder [look]] | memory-minimal[-text]  -> peak resident memory in KiB
// memory-game plays one game of the look (splash unless named) on the picture set in the
// folder (the sample set unless named).
// The "-text" minimal program puts one line of text in its window: any window with text
// pays for loading the font database, which a blank window never does.

#include "Application.h"
#include "HeadlessProgram.h"
#include "LookBoxes.h"
#include "ProbeRun.h"
#include "ProcessMemory.h"
#include "Program.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace {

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
int MinimalProgram(int& argc, char** argv, bool measureMemory, bool withText) {
  QApplication application(argc, argv);
  TFirstPaintProbe probe("Minimal");
  if (!measureMemory)
    application.installEventFilter(&probe);
  QWidget window;
  window.setObjectName("Minimal");
  window.resize(411, 178);
  if (withText)
    (new QLabel("Obtížnost", &window))->move(24, 24);
  window.show();
  if (!measureMemory)
    return application.exec();
  for (int i = 0; i < 50; ++i)
    QCoreApplication::processEvents();
  std::printf("%ld\n", PeakMemoryKiB());
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  QDir::setCurrent(ZRNOVKA_SOURCE_DIR "/sample");
  const std::string_view modeName(mode);
  if (modeName.starts_with("startup-minimal") || modeName.starts_with("memory-minimal"))
    return MinimalProgram(argc, argv, modeName.starts_with("memory"), modeName.ends_with("-text"));
  if (std::strcmp(mode, "startup-program") == 0) {
    TFirstPaintProbe probe("Form2");
    return RunProgram(argc, argv, SplashLook(),
                      [&probe](TApplication& application) { application.installEventFilter(&probe); });
  }
  if (std::strcmp(mode, "memory-game") == 0) {
    if (argc > 2)
      QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    const TLook& look = argc > 3 ? LookNamed(argv[3]) : SplashLook();
    TApplication application(argc, argv);
    THeadlessProgram program(look);
    program.PressOk();
    program.PlayGame(4);
    std::printf("%ld\n", PeakMemoryKiB());
    return 0;
  }
  std::fprintf(stderr, "usage: zrnovka_probe startup-program|startup-minimal[-text]|memory-game [folder [look]]|"
                       "memory-minimal[-text]\n");
  return 2;
}
