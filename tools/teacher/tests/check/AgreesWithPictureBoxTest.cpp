// The checker's verdict on a file against what the programs' own picture box does with it,
// in every slot of every look: the verdict is only worth anything if they never differ.

#include "core/ErrorReportText.h"
#include "core/PictureError.h"
#include "desktop/controls/PictureBox.h"
#include "layouts/LookBoxes.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/JpegFixtures.h"
#include "tools/teacher/library/FileInspection.h"
#include "tools/teacher/tests/check/PictureSetFixture.h"

#include <QTest>

#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace {

// What a picture box does with a file: nothing to say when it shows it, else the error
// report's text.
std::string WhatTheBoxSays(const TControlRow& row, const std::string& path) {
  TPictureBox box(row, nullptr);
  try {
    box.LoadPicture(path);
    return {};
  } catch (const TPictureError& error) {
    return ErrorReportText(error.what());
  }
}

constexpr const char* Shows = "";

struct TRow {
  std::string What;
  std::vector<std::uint8_t> Bytes;
  std::vector<int> Slots;
  // What a picture box does with it, the same in every look: "" shows it, else the report.
  std::map<int, std::string> BoxSays;
  // The checker's findings where they tell what the game shows, by slot.
  std::map<int, std::vector<TFinding>> Findings{};
};

const std::vector<int> EverySlot = {0, 1, 2, 3};

} // namespace

class AgreesWithPictureBoxTest : public QObject {
  Q_OBJECT

private slots:
  void EveryFileInEverySlotGetsTheVerdictOfTheProgramsPictureBox();
};

void AgreesWithPictureBoxTest::EveryFileInEverySlotGetsTheVerdictOfTheProgramsPictureBox() {
  const std::string tooBig = "JPEG error #40.";
  const std::vector<std::uint8_t> small = GradientJpeg(96, 64);
  const std::vector<std::uint8_t> smallProgressive = GradientJpeg(96, 64, true);
  std::vector<TRow> rows = {
      {"box-sized for obr/2", GradientJpeg(460, 260), EverySlot, {{0, Shows}, {1, Shows}, {2, Shows}, {3, Shows}}},
      {"a photo whose subject is outside the corner",
       SmoothJpeg(2560, 1600),
       EverySlot,
       {{0, Shows}, {1, Shows}, {2, Shows}, {3, Shows}},
       {{2, {TFinding::PartlyShown}}, {3, {TFinding::Oversized}}}},
      {"small in the plain box", small, {2}, {{2, Shows}}, {{2, {TFinding::BoxLeftEmpty}}}},
      {"18 megapixels", SmoothJpeg(5640, 3172), EverySlot, {{0, Shows}, {1, Shows}, {2, Shows}, {3, Shows}}},
      {"24 MP baseline", SmoothJpeg(6000, 4000), {2}, {{2, Shows}}, {{2, {TFinding::PartlyShown}}}},
      {"24 MP progressive",
       SmoothJpeg(6000, 4000, true),
       {2},
       {{2, Shows}},
       {{2, {TFinding::NotBaseline, TFinding::PartlyShown}}}},
      {"48 MP baseline", SmoothJpeg(8000, 6000), {2}, {{2, Shows}}, {{2, {TFinding::PartlyShown}}}},
      {"48 MP progressive",
       SmoothJpeg(8000, 6000, true),
       {2},
       {{2, Shows}},
       {{2, {TFinding::NotBaseline, TFinding::PartlyShown}}}},
      {"192 MP baseline", SmoothJpeg(16000, 12000), {2}, {{2, Shows}}, {{2, {TFinding::PartlyShown}}}},
      {"baseline cut halfway",
       CutHalfwayThroughTheData(small),
       EverySlot,
       {{0, Shows}, {1, Shows}, {2, Shows}, {3, Shows}},
       {{3, {TFinding::BreaksOff}}}},
      {"progressive cut halfway",
       CutHalfwayThroughTheData(smallProgressive),
       EverySlot,
       {{0, Shows}, {1, Shows}, {2, Shows}, {3, Shows}},
       {{3, {TFinding::BreaksOff, TFinding::NotBaseline}}}},
      // The plain box decodes only its corner's rows, which the work budget allows.
      {"65500 x 65500 claimed",
       WithClaimedSize(small, 65500, 65500),
       EverySlot,
       {{0, tooBig}, {1, tooBig}, {2, Shows}, {3, tooBig}},
       {{3, {TFinding::TooManyPixels}}}},
      // Every coefficient of a progressive file is held, whatever the box shows of it.
      {"progressive, 65500 x 65500 claimed",
       WithClaimedSize(smallProgressive, 65500, 65500),
       {2},
       {{2, "JPEG error #53."}},
       {{2, {TFinding::TooManyPixels}}}},
      {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 1, 0}, {1}, {{1, "JPEG error #52."}}},
      {"empty", {}, {1}, {{1, "JPEG error #41."}}},
  };
  const fs::path hostile = fs::path(ZRNOVKA_SOURCE_DIR) / "tests" / "core" / "fuzz_regressions";
  for (const fs::directory_entry& entry : fs::directory_iterator(hostile))
    if (entry.path().extension() == ".jpg")
      rows.push_back({entry.path().filename().string(), ReadBytes(entry.path()), EverySlot, {}});

  for (const TRow& row : rows) {
    for (const int slot : row.Slots) {
      const std::string where = row.What + " in obr/" + std::to_string(slot);
      const std::string path = "obr/" + std::to_string(slot) + "/0.jpg";
      TScratchFolder folder;
      folder.Write(path, row.Bytes);
      const TFileInspection inspection = InspectPictureFile(folder.Path(), path, LargestBoxOfSlot(slot));
      for (const TNamedLook& look : AllLooks()) {
        const std::string box = WhatTheBoxSays(QuizPictureRow(look.Look, slot), path);
        if (const auto expected = row.BoxSays.find(slot); expected != row.BoxSays.end())
          QVERIFY2(box == expected->second,
                   (where + " in " + std::string(look.Name) + ": the box says " + box).c_str());
        QVERIFY2(inspection.LoadError == box, (where + " in " + std::string(look.Name) + ": the checker says " +
                                               inspection.LoadError + ", the box " + box)
                                                  .c_str());
        QVERIFY2(inspection.CanBeLoaded() == box.empty(), where.c_str());
      }
      if (const auto findings = row.Findings.find(slot); findings != row.Findings.end())
        QVERIFY2(inspection.Findings == findings->second, (where + ": other findings").c_str());
    }
  }
}

QTEST_MAIN(AgreesWithPictureBoxTest)
#include "AgreesWithPictureBoxTest.moc"
