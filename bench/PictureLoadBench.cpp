// Loading the pictures of a whole game (39 seeds x 4 slots) into the quiz window's
// boxes: our decoder, which decodes at the DCT scale the box needs, beside the obvious
// Qt way (QImage::load, then a smooth scale down to the box). Once with the sample set,
// once with large photographs (4000x3000, made here at start-up).
//
//   picture_load_bench [Google Benchmark flags]
// Prints the usual table, then how many times faster our way is on each set.

#include "DisplayGeometry.h"
#include "JpegWriter.h"
#include "PhotographLikeJpeg.h"
#include "PictureFile.h"
#include "SeedCatalogue.h"
#include "SeedPictures.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TBox {
  TSize Size;
  TDisplayMode Mode;
};

// The quiz window's boxes: slots 0 and 1 fit and centred, slot 2 plain, slot 3 a tall fit.
constexpr std::array<TBox, 4> Boxes = {{
    {{233, 233}, TDisplayMode::Fit},
    {{233, 233}, TDisplayMode::Fit},
    {{460, 260}, TDisplayMode::Plain},
    {{169, 297}, TDisplayMode::Fit},
}};

// The file each slot of each seed is loaded from.
using TGamePaths = std::vector<std::array<std::string, 4>>;

TGamePaths SampleSetPaths() {
  const fs::path root = fs::path(ZRNOVKA_SOURCE_DIR) / "sample";
  TGamePaths paths(TSeedCatalogue::SeedCount);
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed)
    for (int slot = 0; slot < 4; ++slot)
      paths[static_cast<std::size_t>(seed)][static_cast<std::size_t>(slot)] = (root / SeedPicturePath(seed, slot)).string();
  return paths;
}

// One 4000x3000 photograph per slot, each used for all 39 seeds.
TGamePaths LargePhotographPaths(const fs::path& folder) {
  fs::create_directories(folder);
  std::array<std::string, 4> slotFiles;
  for (std::size_t slot = 0; slot < 4; ++slot) {
    slotFiles[slot] = (folder / ("photo" + std::to_string(slot) + ".jpg")).string();
    WriteFileBytes(slotFiles[slot], PhotographLikeJpeg(4000, 3000, static_cast<std::uint32_t>(slot + 1)));
  }
  return TGamePaths(TSeedCatalogue::SeedCount, slotFiles);
}

// The size the box draws a picture at, as the picture boxes ask the decoder for it.
TShownPartFor DrawSizeIn(const TBox& box) {
  return [box](int width, int height) {
    const TRect drawn = DrawnRect({width, height}, box.Size, box.Mode, true);
    return TSize{drawn.Width, drawn.Height};
  };
}

void LoadGameOurWay(benchmark::State& state, const TGamePaths& paths) {
  std::array<TShownPartFor, 4> drawSizes;
  for (std::size_t slot = 0; slot < 4; ++slot)
    drawSizes[slot] = DrawSizeIn(Boxes[slot]);
  std::int64_t bytesHeld = 0;
  for (auto _ : state) {
    for (const auto& seed : paths) {
      for (std::size_t slot = 0; slot < 4; ++slot) {
        const TDecodedPicture picture = LoadPictureFile(seed[slot], drawSizes[slot]);
        bytesHeld += static_cast<std::int64_t>(picture.Pixels.size());
        benchmark::DoNotOptimize(picture.Pixels.data());
      }
    }
  }
  state.counters["MiB_held_per_game"] =
      static_cast<double>(bytesHeld) / static_cast<double>(state.iterations()) / (1 << 20);
}

void LoadGameQtWay(benchmark::State& state, const TGamePaths& paths) {
  std::int64_t bytesHeld = 0;
  for (auto _ : state) {
    for (const auto& seed : paths) {
      for (std::size_t slot = 0; slot < 4; ++slot) {
        QImage image;
        if (!image.load(QString::fromStdString(seed[slot]))) {
          state.SkipWithError(("Qt cannot load " + seed[slot]).c_str());
          return;
        }
        const QSize box(Boxes[slot].Size.Width, Boxes[slot].Size.Height);
        const bool larger = image.width() > box.width() || image.height() > box.height();
        if (Boxes[slot].Mode == TDisplayMode::Fit && larger)
          image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        bytesHeld += image.sizeInBytes();
        benchmark::DoNotOptimize(image.constBits());
      }
    }
  }
  state.counters["MiB_held_per_game"] =
      static_cast<double>(bytesHeld) / static_cast<double>(state.iterations()) / (1 << 20);
}

// Keeps each run's time per iteration beside the usual console output.
class TRecordingReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> SecondsPerGame;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        SecondsPerGame[run.run_name.function_name] = run.GetAdjustedRealTime() / 1e3; // ms -> s
    ConsoleReporter::ReportRuns(runs);
  }
};

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv); // Qt's image plugins are found through it
  benchmark::Initialize(&argc, argv);

  const fs::path folder = fs::temp_directory_path() / ("zrnovka-bench-" + std::to_string(std::random_device{}()));
  std::printf("Making four 4000x3000 photographs in %s ...\n", folder.string().c_str());
  const TGamePaths large = LargePhotographPaths(folder);
  const TGamePaths sample = SampleSetPaths();
  for (std::size_t slot = 0; slot < 4; ++slot)
    std::printf("  slot %zu: %.2f MiB\n", slot, static_cast<double>(fs::file_size(large[0][slot])) / (1 << 20));

  benchmark::RegisterBenchmark("SampleSet/Ours", LoadGameOurWay, sample)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SampleSet/Qt", LoadGameQtWay, sample)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LargePhotographs/Ours", LoadGameOurWay, large)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LargePhotographs/Qt", LoadGameQtWay, large)->Unit(benchmark::kMillisecond);

  TRecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::remove_all(folder);

  std::printf("\nOne game's pictures (39 seeds x 4 slots), time per game:\n");
  for (const char* set : {"SampleSet", "LargePhotographs"}) {
    const auto ours = reporter.SecondsPerGame.find(std::string(set) + "/Ours");
    const auto qt = reporter.SecondsPerGame.find(std::string(set) + "/Qt");
    if (ours == reporter.SecondsPerGame.end() || qt == reporter.SecondsPerGame.end())
      continue;
    std::printf("  %-17s ours %8.1f ms, Qt %8.1f ms: ours is %.2fx faster\n", set, ours->second * 1e3,
                qt->second * 1e3, qt->second / ours->second);
  }
  return 0;
}
