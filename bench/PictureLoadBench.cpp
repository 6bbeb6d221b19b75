// One picture at a time, from its file to its painted box, slot by slot: where a question's
// time goes. The four ways side by side in interleaved rounds, as question_latency_bench
// does them (see ReferenceLoaders.h), on the sample set and on 12, 24 and 48-megapixel
// photographs made here.
//
//   picture_load_bench [--rounds=N] [--look=NAME|all] [sample|12mp|24mp|48mp ...]
// Prints whether ours is within 1.1x the floor and as fast as fair Qt per box; it never
// fails on them.

#include "bench/BenchOptions.h"
#include "bench/BenchStart.h"
#include "bench/HeadlessProgram.h"
#include "bench/PictureSets.h"
#include "bench/PictureStage.h"
#include "bench/WayComparison.h"
#include "core/SeedCatalogue.h"
#include "desktop/forms/Application.h"
#include "layouts/LookBoxes.h"

#include <QDir>

#include <cstdio>

namespace {

std::string DescribeBox(const TControlRow& row) {
  const char* mode = row.Mode == TDisplayMode::Plain ? "plain" : row.Mode == TDisplayMode::Fit ? "fit" : "stretch";
  return std::string(row.Name) + ", " + std::to_string(row.Width) + "x" + std::to_string(row.Height) + " " + mode +
         (row.Centred ? " centred" : "");
}

} // namespace

int main(int argc, char** argv) {
  StartBench();
  const TBenchOptions options = ParseBenchOptions(argc, argv, 9);
  TApplication application(argc, argv);
  std::vector<TPictureSet> sets;
  for (const std::string& name : options.Sets)
    sets.push_back(PictureSetNamed(name)); // photographs are made before anything is timed

  for (const TNamedLook& look : options.Looks()) {
    QDir::setCurrent(QString::fromStdString(PictureSetNamed("sample").Folder.string()));
    THeadlessProgram program(look.Look);
    program.PressOk();
    TPictureStage stage(look.Look, program);
    std::printf("one picture, file to painted box (look %s, platform %s, %d rounds)\n\n",
                std::string(look.Name).c_str(), qPrintable(QGuiApplication::platformName()), options.Rounds);
    for (const TPictureSet& set : sets)
      for (int slot = 0; slot < 4; ++slot) {
        const auto pictureOf = [&set, slot](int question) {
          return std::vector<TSlotFile>{{slot, set.PathOf(question % TSeedCatalogue::SeedCount, slot)}};
        };
        const TComparison comparison = CompareWays(stage, options.Rounds, set.QuestionsPerRound, pictureOf);
        const std::string box = DescribeBox(QuizPictureRow(look.Look, slot));
        PrintComparison(set.Name + " slot " + std::to_string(slot) + " (" + box + ")", comparison);
      }
  }
  return 0;
}
