// How fast the teacher's window is on a set: the time until it appears and answers a key,
// the longest it takes to answer one while its thumbnails fill in, and the time until every
// thumbnail is drawn, beside the floor: decoding just those thumbnails, at thumbnail size,
// on every core, with nothing else to do.
//   zrnovka_editor_bench [--rounds=N] [SET...]   (SET: sample, 12mp, 24mp, 48mp)

#include "bench/BenchStart.h"
#include "bench/PictureSets.h"
#include "bench/RoundFigures.h"
#include "core/PictureFile.h"
#include "core/Utf8Path.h"
#include "tools/teacher/editor/CellPlace.h"
#include "tools/teacher/editor/EditorWindow.h"
#include "tools/teacher/editor/SetModel.h"
#include "tools/teacher/editor/SetTable.h"
#include "tools/teacher/editor/ThumbnailRendering.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

void ProcessEventsUntil(const std::function<bool()>& done) {
  while (!done())
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

// Counts the table's paints, so "appeared" means drawn.
class TPaintCounter : public QObject {
public:
  int Paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++Paints;
    return false;
  }
};

// Time from a key press on the table until the table has handled it.
double KeyResponse(TEditorWindow& window) {
  TSetTable* table = window.Table();
  const QModelIndex before = table->currentIndex();
  QElapsedTimer timer;
  timer.start();
  QKeyEvent press(QEvent::KeyPress, before.row() + 1 < table->model()->rowCount() ? Qt::Key_Down : Qt::Key_Up,
                  Qt::NoModifier);
  QApplication::sendEvent(table, &press);
  // What the key brings about (the details pane, the actions) is drawn before it counts.
  QApplication::processEvents();
  return Milliseconds(timer);
}

struct TRoundFigures {
  double Appeared = 0;     // constructed, opened, shown and the table drawn once
  double FirstAnswer = 0;  // then a key answered
  double WorstAnswer = -1; // the slowest key answered while thumbnails fill in; -1: they were in before one came
  double AllDrawn = 0;     // every thumbnail in and the table drawn again
  double Filling = 0;      // the same from the moment the set was opened, when they were asked for
  double Verdicts = 0;     // the checker's verdicts shown
  double Reopened = 0;     // the set opened again in the window already shown: all thumbnails drawn
};

TRoundFigures WindowRound(const fs::path& folder) {
  TRoundFigures figures;
  QElapsedTimer timer;
  timer.start();
  TEditorWindow window;
  TPaintCounter paints;
  window.Table()->viewport()->installEventFilter(&paints);
  bool verdicts = false;
  QObject::connect(&window, &TEditorWindow::SetShown, [&] {
    if (!verdicts)
      figures.Verdicts = Milliseconds(timer);
    verdicts = true;
  });
  const double opening = Milliseconds(timer);
  window.OpenSet({folder, false});
  window.show();
  ProcessEventsUntil([&] { return paints.Paints > 0; });
  figures.Appeared = Milliseconds(timer);
  figures.FirstAnswer = KeyResponse(window);
  // Keys every 20 ms while the thumbnails fill in.
  QTimer keys;
  QObject::connect(&keys, &QTimer::timeout,
                   [&] { figures.WorstAnswer = std::max(figures.WorstAnswer, KeyResponse(window)); });
  keys.start(20);
  ProcessEventsUntil([&] { return window.Model()->ThumbnailsMissing() == 0; });
  keys.stop();
  window.Table()->viewport()->repaint();
  figures.AllDrawn = Milliseconds(timer);
  figures.Filling = figures.AllDrawn - opening;
  ProcessEventsUntil([&] { return verdicts; });
  // What the thumbnails cost without the window's own start around them.
  verdicts = false;
  QElapsedTimer reopening;
  reopening.start();
  window.OpenSet({folder, false});
  ProcessEventsUntil([&] { return window.Model()->ThumbnailsMissing() == 0; });
  window.Table()->viewport()->repaint();
  figures.Reopened = Milliseconds(reopening);
  ProcessEventsUntil([&] { return verdicts; });
  return figures;
}

// The floor: each file the table shows decoded once for its thumbnail, on every core.
double DecodingFloor(const fs::path& folder) {
  const double ratio = ThumbnailScale * qApp->devicePixelRatio();
  QThreadPool pool;
  pool.setMaxThreadCount(QThread::idealThreadCount());
  QElapsedTimer timer;
  timer.start();
  for (const TShownFile& file : FilesTheTableShows())
    pool.start([path = Utf8FromPath(folder / file.Path), box = SlotBoxOfLook(0, file.Slot), ratio]() mutable {
      box.DevicePixelRatio = ratio;
      LoadPictureFile(path, [&](int width, int height) { return ShownPartIn({width, height}, box); });
    });
  pool.waitForDone();
  return Milliseconds(timer);
}

} // namespace

int main(int argc, char** argv) {
  StartBench();
  QApplication application(argc, argv);
  int rounds = 5;
  std::vector<std::string> sets;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--rounds=", 0) == 0)
      rounds = std::max(1, std::stoi(argument.substr(9)));
    else
      sets.push_back(argument);
  }
  if (sets.empty())
    sets = {"sample", "12mp"};
  std::printf("zrnovka-editor, %d rounds after a warm-up, %d worker threads, %zu files a set\n", rounds,
              QThread::idealThreadCount(), FilesTheTableShows().size());
  for (const std::string& name : sets) {
    const TPictureSet set = PictureSetNamed(name);
    WindowRound(set.Folder); // files into the page cache, code into memory
    DecodingFloor(set.Folder);
    TRounds appeared, first, worst, drawn, filling, reopened, verdicts, floor;
    for (int round = 0; round < rounds; ++round) {
      const TRoundFigures figures = WindowRound(set.Folder);
      appeared.Add(figures.Appeared);
      first.Add(figures.FirstAnswer);
      worst.Add(figures.WorstAnswer);
      drawn.Add(figures.AllDrawn);
      filling.Add(figures.Filling);
      reopened.Add(figures.Reopened);
      verdicts.Add(figures.Verdicts);
      floor.Add(DecodingFloor(set.Folder));
    }
    // The median is what a teacher meets on a busy machine, the minimum what the work costs.
    const auto line = [](const char* what, const TRounds& rounds) {
      std::printf("  %-36s %8.1f %8.1f\n", what, rounds.Median(), rounds.Minimum());
    };
    const auto ratio = [](const char* what, const TRounds& part, const TRounds& whole) {
      std::printf("  %-36s %8.2f %8.2f\n", what, part.Median() / whole.Median(), part.Minimum() / whole.Minimum());
    };
    std::printf("\n%s (%s), ms:                median  minimum\n", name.c_str(), set.Description.c_str());
    line("window appears (table drawn)", appeared);
    line("first key answered", first);
    if (worst.Median() < 0)
      std::printf("  %-36s (filled in before the first key)\n", "slowest key while filling in");
    else
      line("slowest key while filling in", worst);
    line("all thumbnails drawn", drawn);
    line("  of which since the set opened", filling);
    line("floor: decoding them, all cores", floor);
    ratio("since opened / floor", filling, floor);
    line("opened again in the shown window", reopened);
    ratio("opened again / floor", reopened, floor);
    line("checker's verdicts shown", verdicts);
  }
  return 0;
}
