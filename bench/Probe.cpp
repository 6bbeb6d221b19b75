// One measurement per process, for startup_bench: the program (or a minimal Qt Widgets
// program beside it) runs until the moment measured and prints one number.
//
//   zrnovka_probe startup-program | startup-minimal[-text][-qt]   -> CLOCK_MONOTONIC ns at the first paint
//   zrnovka_probe memory-game [folder [look]] | memory-program | memory-minimal[-text][-qt]
//                                                     -> peak resident memory in KiB
// memory-program: the program's start up to the start page's first paint.
//   zrnovka_probe startup-phases   -> the start-up's phases (PhaseNames), in ns
// memory-game plays one game of the look (splash unless named) on the picture set in the
// folder (the sample set unless named).
// The "-text" minimal program puts one line of text in its window: any window with text
// pays for loading the font database, which a blank window never does. The minimal program
// gets the program's settings for the window system's client; "-qt" leaves Qt's own.

#include "bench/HeadlessProgram.h"
#include "bench/ProbeRun.h"
#include "bench/ProcessMemory.h"
#include "desktop/controls/PictureBox.h"
#include "desktop/forms/Application.h"
#include "desktop/platforms/Platform.h"
#include "layouts/LookBoxes.h"
#include "windows/Program.h"
#include "windows/ProgramIdentity.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace {

// Calls `then` at the first paint of the window named windowName, which ends the process:
// what follows the first paint is not part of the measurement.
class TCallOnFirstPaint : public QObject {
public:
  TCallOnFirstPaint(const char* windowName, std::function<void()> then)
      : WindowName(windowName), Then(std::move(then)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window()->objectName() == WindowName)
        Then();
    return false;
  }

private:
  QString WindowName;
  std::function<void()> Then;
};

// Reports the first paint of the window named windowName and ends the process at once.
class TFirstPaintProbe : public TCallOnFirstPaint {
public:
  explicit TFirstPaintProbe(const char* windowName)
      : TCallOnFirstPaint(windowName, [] {
          std::printf("%lld\n", MonotonicNanoseconds());
          std::fflush(stdout);
          std::_Exit(0);
        }) {}
};

// Ends the process at once: the tear-down is not measured, and under Wayland Qt 6.4's
// can hang.
[[noreturn]] void PrintAndEnd(long long number) {
  std::printf("%lld\n", number);
  std::fflush(stdout);
  std::_Exit(0);
}

// The smallest Qt Widgets program that shows a window of the start page's size.
int MinimalProgram(int& argc, char** argv, bool measureMemory, bool withText, bool qtSettings) {
  if (!qtSettings)
    PrepareWindowSystemClients();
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
  PrintAndEnd(PeakMemoryKiB());
}

// The start-up's phases, in the program's order, in one process; each stamp is taken as
// the phase ends. Two costs are hidden inside the windows' phases and are timed again
// afterwards, the same way: seed 0's four pictures (loaded as the quiz window is made)
// and the start page's decorative pictures (decoded as it is first shown).
int StartupPhases(int& argc, char** argv, long long entered) {
  TApplication application(argc, argv);
  const long long platform = MonotonicNanoseconds();
  ApplyProgramIdentity(application, argv[0]);
  const long long identity = MonotonicNanoseconds();
  // The font database, which the first text of a window would otherwise load.
  (void)QFontDatabase::families();
  (void)QFontMetrics(application.font()).height();
  const long long fonts = MonotonicNanoseconds();
  const TLook& look = SplashLook();
  auto quizWindow = std::make_unique<TForm1>(look.QuizWindow);
  const long long quiz = MonotonicNanoseconds();
  std::unique_ptr<TForm2> startPage;
  long long opened = 0;
  TCallOnFirstPaint painted("Form2", [&] {
    const long long paint = MonotonicNanoseconds();
    const long long seedStart = MonotonicNanoseconds();
    quizWindow->ShowSeedPictures(0);
    const long long seed = MonotonicNanoseconds() - seedStart;
    const long long decorativeStart = MonotonicNanoseconds();
    QWidget scratch;
    for (const TControlRow& row : look.StartPage.Controls)
      if (row.Kind == TControlKind::PictureBox && row.Picture != nullptr) {
        auto* box = new TPictureBox(row, &scratch);
        box->LoadEmbeddedPicture(QString::fromUtf8(row.Picture));
        (void)box->HasPicture();
      }
    const long long decorative = MonotonicNanoseconds() - decorativeStart;
    std::printf("%lld %lld %lld %lld %lld %lld %lld %lld %lld\n", entered, platform, identity, fonts, quiz, opened,
                paint, seed, decorative);
    std::fflush(stdout);
    std::_Exit(0);
  });
  application.installEventFilter(&painted);
  startPage = std::make_unique<TForm2>(look.StartPage, *quizWindow);
  quizWindow->StartPage = startPage.get();
  opened = MonotonicNanoseconds();
  return application.exec();
}

} // namespace

int main(int argc, char** argv) {
  const long long entered = MonotonicNanoseconds();
  const char* mode = argc > 1 ? argv[1] : "";
  QDir::setCurrent(ZRNOVKA_SOURCE_DIR "/sample");
  const std::string_view modeName(mode);
  if (modeName.starts_with("startup-minimal") || modeName.starts_with("memory-minimal"))
    return MinimalProgram(argc, argv, modeName.starts_with("memory"), modeName.find("-text") != modeName.npos,
                          modeName.ends_with("-qt"));
  if (modeName == "startup-phases")
    return StartupPhases(argc, argv, entered);
  if (std::strcmp(mode, "memory-program") == 0) {
    TCallOnFirstPaint probe("Form2", [] { PrintAndEnd(PeakMemoryKiB()); });
    return RunProgram(argc, argv, SplashLook(),
                      [&probe](TApplication& application) { application.installEventFilter(&probe); });
  }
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
    PrintAndEnd(PeakMemoryKiB());
  }
  std::fprintf(stderr, "usage: zrnovka_probe startup-program|startup-minimal[-text][-qt]|startup-phases|"
                       "memory-game [folder [look]]|memory-program|memory-minimal[-text][-qt]\n");
  return 2;
}
