// The teacher's window on a scratch copy of the sample set, driven as the teacher drives it:
// drops arrive as Qt drop events, keys through the window's actions, and the disk is changed
// behind its back. What counts is what the window then shows and what is on disk.

#include "tools/teacher/editor/EditorWindow.h"
#include "core/Utf8Path.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/JpegFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tools/teacher/editor/SetModel.h"
#include "tools/teacher/editor/SetTable.h"
#include "tools/teacher/editor/ThumbnailRendering.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// Opens a real TEditorWindow on a scratch copy of the sample set and checks its texts, cells and
// files after each step. TOpenCopy holds the copy, the window and the TAnswers that reply to the
// window's prompts, so no dialog has to be clicked. The window works in the background: a test
// acts, lets WAIT_SETTLED run the event loop until work and thumbnails are done, and only then
// looks. Files are compared through snapshots taken before and after a step. This constant bounds
// each such wait, so a step that never finishes fails the test instead of hanging it.
constexpr int Patience = 30000; // milliseconds a step may take on a busy machine

// This is the sample in the source tree itself, so a test may read and compare it but must write
// only to a copy.
fs::path SampleObr() { return PathFromUtf8(ZRNOVKA_SOURCE_DIR) / "sample" / "obr"; }

// Replaces the whole file, and the stream closes on return, so the bytes are there for the window
// to read. The parent folder must exist already, as a stream creates none.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The format is named outright, so the file holds a PNG whatever its extension says; that is how a
// test gets a PNG under a .jpg name. One flat colour lets a test recognise the picture again after
// it was scaled and compressed.
void WritePng(const fs::path& path, QColor colour, QSize size = {1600, 1200}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QVERIFY(image.save(QString::fromStdString(Utf8FromPath(path)), "PNG"));
}

// What the tests answer in place of the teacher.
struct TAnswers {
  // Read when the prompt comes, not when the window is made, so a test can change its mind between
  // two drops.
  bool ApplyPlan = true;
  QString PlanShown;
  // The last distribution offered to the teacher. It stays empty until the window asks, which is
  // how a test knows that the question was put.
  std::optional<TDistribution> Proposal;
  // Left empty, it stands for a teacher who cancels the choice.
  std::function<TPhotoOfSlot(const TDistribution&)> Pick;
  QString ReportVerdict, Report;
};

// The prompts share ownership of the answers, so the lambdas stay valid for as long as the window
// keeps them, and the test reads and changes the same object through its own pointer. The three
// lambdas fill TEditorPrompts by position: plan, photos, report.
TEditorPrompts PromptsAnswering(const std::shared_ptr<TAnswers>& answers) {
  return {[answers](QWidget*, const QString& plan) {
            answers->PlanShown = plan;
            return answers->ApplyPlan;
          },
          [answers](QWidget*, int, const TDistribution& proposal) -> std::optional<TPhotoOfSlot> {
            // Noted before the cancel check, so a cancelled choice still shows what was offered.
            answers->Proposal = proposal;
            if (!answers->Pick)
              return std::nullopt;
            return answers->Pick(proposal);
          },
          [answers](QWidget*, const QString& verdict, const QString& report, bool) {
            answers->ReportVerdict = verdict;
            answers->Report = report;
          }};
}

// A scratch copy of the sample set open in the window, every thumbnail and verdict in.
struct TOpenCopy {
  // The order of the members matters: Set is built from Scratch, and Window, declared last, is
  // destroyed first, while the folder and the answers still exist.
  TScratchFolder Scratch;
  fs::path Set = Scratch.Path() / "set";
  std::shared_ptr<TAnswers> Answers = std::make_shared<TAnswers>();
  std::unique_ptr<TEditorWindow> Window;

  // The copy must be complete before the window opens it. The constructor does not wait for the
  // loading to end, so a test calls WAIT_SETTLED before it trusts a verdict or a thumbnail.
  explicit TOpenCopy(bool asSampleSet = false) {
    fs::create_directories(Set);
    fs::copy(SampleObr(), Set / "obr", fs::copy_options::recursive);
    Window = std::make_unique<TEditorWindow>(PromptsAnswering(Answers));
    Window->OpenSet({Set, asSampleSet});
    Window->show();
  }
  TSetModel& Model() const { return *Window->Model(); }
  // Takes the seed's row and the slot number and asks the set's own model, so a filter on the
  // table does not shift the answer.
  TVerdict VerdictAt(int row, int slot) const {
    return static_cast<TVerdict>(Model().data(Model().IndexOf({row, slot}), VerdictRole).toInt());
  }
  // The cell as the table shows it, in the viewport's coordinates.
  QPoint CellCentre(int row, int column) const {
    // Row and column are those of the table as shown, filter included and the seed's name column
    // counted. With only seed 5 left in view, its slot 2 is row 0, column FirstSlotColumn + 2.
    TSetTable* table = Window->Table();
    const QModelIndex index = table->model()->index(row, column);
    // Scrolling comes first, because visualRect depends on the scroll position and a cell out of
    // view would give a point outside the viewport.
    table->scrollTo(index);
    return table->visualRect(index).center();
  }
  // Plays a whole drag in the order Qt sends it: enter, move, drop. sendEvent handles each event
  // before it returns, so the mime data can live on the stack; what the drop starts in the
  // background may still be running afterwards.
  void Drop(QWidget* target, QPoint at, const std::vector<fs::path>& paths) const {
    QMimeData data;
    QList<QUrl> urls;
    for (const fs::path& path : paths)
      urls << QUrl::fromLocalFile(QString::fromStdString(Utf8FromPath(path)));
    data.setUrls(urls);
    // As a drag from another program comes: entering makes the widget the drop's target.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
  // Goes to the viewport and not to the table, since CellCentre gives the viewport's coordinates.
  // The column counts the seed's name, unlike the slot that Select takes.
  void DropOnCell(int row, int column, const std::vector<fs::path>& paths) const {
    Drop(Window->Table()->viewport(), CellCentre(row, column), paths);
  }
  // Makes the cell current, which is what the details text and the fix actions go by. The row is
  // the one shown, so it equals the seed only while no filter is on.
  void Select(int row, int slot) const {
    Window->Table()->setCurrentIndex(Window->Table()->model()->index(row, FirstSlotColumn + slot));
  }
};

// Both halves are needed: a window with no job running may still lack thumbnails. It says nothing
// of a change on disk that the window has yet to notice.
bool Settled(const TOpenCopy& open) { return !open.Window->IsBusy() && open.Model().ThumbnailsMissing() == 0; }

// A macro and not a function, so that a timeout fails and leaves the test itself instead of a
// helper. The wait keeps the event loop running, which lets results from the background reach the
// window.
#define WAIT_SETTLED(open) QTRY_VERIFY_WITH_TIMEOUT(Settled(open), Patience)

// Reads the cell the way assistive technology does, through the table's accessibility interface. A
// missing interface or cell gives an empty name, so the comparison fails readably instead of
// crashing.
QString AccessibleCellName(TEditorWindow& window, int row, int column) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Table());
  if (!table || !table->tableInterface())
    return {};
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  return cell ? cell->text(QAccessible::Name) : QString();
}

} // namespace

// Qt Test runs the private slots as tests. Each one makes its own TOpenCopy, so what one test does
// to its files is not seen by another, and none relies on the order.
class EditorWindowTest : public QObject {
  Q_OBJECT

private slots:
  void ShowsEachCellsVerdictAndSaysItToAScreenReader();
  void APhotoDroppedOnACellReplacesItsPictureAndUndoTakesItBack();
  void AChangeOnDiskShowsWithoutBeingAskedAndOnRefresh();
  void TheFilterShowsOnlyTheRowsThatNeedFixing();
  void AFixButtonMendsTheFinding();
  void MorePhotosThanSlotsLetTheTeacherPick();
  void AClassFolderShowsItsPlanFirstAndIsAppliedOnlyWhenConfirmed();
  void BadDropsAreRefusedInCzechAndChangeNothing();
  void TheSampleSetIsOnlyReadUntilTheTeacherMakesTheirOwn();
  void TheLookChoiceDrawsEachCellInThatLooksBox();
  void AScreenReaderHearsTheSummaryChange();
  void CancelKeepsWhatIsFinishedAndLeavesTheRest();
  void PublishingToAFolderCopiesTheSetAndShowsTheCheckersVerdict();
  void PublishingAsAWebPageCopiesTheWebVersionWithTheSet();
};

void EditorWindowTest::ShowsEachCellsVerdictAndSaysItToAScreenReader() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  QCOMPARE(open.Window->windowTitle(), QStringLiteral("Zrnovka – sada obrázků"));
  QCOMPARE(open.Window->SummaryText(),
           QStringLiteral("Všechny obrázky jsou v pořádku. Celkem 126 souborů: 126 v pořádku, "
                          "0 s upozorněním, 0 nelze načíst."));
  QCOMPARE(open.VerdictAt(0, 0), TVerdict::Fine);
  // The table's cells as a screen reader has them: seed, slot and verdict.
  QCOMPARE(AccessibleCellName(*open.Window, 0, FirstSlotColumn),
           QStringLiteral("0 Bob koňský, místo 0 (obr/0): v pořádku"));
  // The place read out is the cell's own, obr/1, while the file is the placeholder it shows, so a
  // listener can tell that the seed has no picture there.
  QCOMPARE(AccessibleCellName(*open.Window, 4, FirstSlotColumn + 1),
           QStringLiteral("4 Čočka loupaná, místo 1 (obr/1): zástupný obrázek %1, v pořádku")
               .arg(QString::fromStdString(HostPath("obr/neni.jpg"))));
  QVERIFY(open.Model().data(open.Model().IndexOf({4, 1}), PlaceholderRole).toBool());
  // Being a placeholder belongs to the cell and not to the seed: the same row has its own picture
  // in slot 2.
  QVERIFY(!open.Model().data(open.Model().IndexOf({4, 2}), PlaceholderRole).toBool());
  // Every cell that shows a file has its thumbnail; the placeholder row's unused ones none.
  for (int row = 0; row < RowCount(); ++row)
    for (int slot = 0; slot < SlotCount; ++slot) {
      const QModelIndex cell = open.Model().IndexOf({row, slot});
      // The comparison holds both ways: a cell with a path must have a picture, and a cell with an
      // empty path must have none.
      const bool shows = !open.Model().data(cell, PathRole).toString().isEmpty();
      QCOMPARE(!open.Model().data(cell, ThumbnailRole).value<QImage>().isNull(), shows);
    }
}

void EditorWindowTest::APhotoDroppedOnACellReplacesItsPictureAndUndoTakesItBack() {
  TOpenCopy open;
  // Seed 7's tall picture is a PNG under a .jpg name: the game stops there.
  WritePng(open.Set / "obr/3/7.jpg", Qt::red, {300, 400});
  // Kept so that undo can be held to the exact bytes, not merely to the same verdict.
  const std::vector<std::uint8_t> broken = ReadBytes(open.Set / "obr/3/7.jpg");
  WAIT_SETTLED(open);
  QCOMPARE(open.VerdictAt(7, 3), TVerdict::Stops);
  open.Select(7, 3);
  QVERIFY2(open.Window->DetailsText().contains(QStringLiteral("PNG")), qPrintable(open.Window->DetailsText()));
  QVERIFY(open.Window->SummaryText().startsWith(QStringLiteral("Hra se u 1 souboru zastaví")));

  const fs::path photo = open.Scratch.Path() / "fotka.jpg";
  // The photo is progressive, which stored as it is would earn a warning, as the filter's test
  // shows. The verdict Fine below therefore means that the drop converted it and did not just copy
  // it.
  WriteBytes(photo, GradientJpeg(1200, 1600, true));
  open.DropOnCell(7, FirstSlotColumn + 3, {photo});
  WAIT_SETTLED(open);
  QVERIFY2(open.VerdictAt(7, 3) == TVerdict::Fine, qPrintable(open.Window->MessageText()));
  QVERIFY(open.Window->SummaryText().startsWith(QStringLiteral("Všechny obrázky jsou v pořádku.")));
  QVERIFY(ReadBytes(open.Set / "obr/3/7.jpg") != broken);
  QCOMPARE(ReadBytes(photo), GradientJpeg(1200, 1600, true)); // the teacher's photo is only read

  QVERIFY(open.Window->Actions().Undo->isEnabled());
  open.Window->Actions().Undo->trigger();
  WAIT_SETTLED(open);
  // Undo brings back the earlier file byte for byte, even though the game stops at it.
  QCOMPARE(ReadBytes(open.Set / "obr/3/7.jpg"), broken);
  QCOMPARE(open.VerdictAt(7, 3), TVerdict::Stops);
}

void EditorWindowTest::AChangeOnDiskShowsWithoutBeingAskedAndOnRefresh() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  const QImage before = open.Model().data(open.Model().IndexOf({0, 0}), ThumbnailRole).value<QImage>();
  // Another program empties a picture; the window notices by itself.
  { std::ofstream(open.Set / "obr/0/0.jpg", std::ios::trunc); }
  // Waits for the verdict before settling: right after the write the window may not have noticed
  // the change, and it would pass for settled with the old verdict still in place.
  QTRY_COMPARE_WITH_TIMEOUT(open.VerdictAt(0, 0), TVerdict::Stops, Patience);
  WAIT_SETTLED(open);
  QVERIFY(!open.Model().data(open.Model().IndexOf({0, 0}), ThumbnailErrorRole).toString().isEmpty());

  // A picture put back shows on F5 even when nothing else noticed it.
  fs::copy_file(SampleObr() / "0" / "0.jpg", open.Set / "obr/0/0.jpg", fs::copy_options::overwrite_existing);
  open.Window->Actions().Refresh->trigger();
  QTRY_COMPARE_WITH_TIMEOUT(open.VerdictAt(0, 0), TVerdict::Fine, Patience);
  WAIT_SETTLED(open);
  // The same file in the same box must give the same pixels, so nothing of the failed load may be
  // left in the cell.
  QCOMPARE(open.Model().data(open.Model().IndexOf({0, 0}), ThumbnailRole).value<QImage>(), before);
}

void EditorWindowTest::TheFilterShowsOnlyTheRowsThatNeedFixing() {
  TOpenCopy open;
  WriteBytes(open.Set / "obr/2/5.jpg", GradientJpeg(460, 260, true)); // progressive: a warning
  WAIT_SETTLED(open);
  QCOMPARE(open.VerdictAt(5, 2), TVerdict::Warning);
  // This is the table's model, which the filter narrows; open.Model() keeps all the rows
  // throughout.
  QAbstractItemModel* shown = open.Window->Table()->model();
  QCOMPARE(shown->rowCount(), RowCount());
  open.Window->Actions().OnlyNeedingFix->trigger();
  // Read straight after the trigger, without a wait: the filter has to take effect at once.
  QCOMPARE(shown->rowCount(), 1);
  QCOMPARE(shown->index(0, SeedColumn).data().toString(), QStringLiteral("5 Fazol obecný"));
  // A drop on the one row shown lands on seed 5, not on the model's first row.
  QCOMPARE(open.Window->Table()->PlaceAt(open.CellCentre(0, FirstSlotColumn + 2)).Row, std::optional<int>(5));
  open.Window->Actions().OnlyNeedingFix->trigger();
  QCOMPARE(shown->rowCount(), RowCount());
}

void EditorWindowTest::AFixButtonMendsTheFinding() {
  TOpenCopy open;
  WriteBytes(open.Set / "obr/2/5.jpg", GradientJpeg(460, 260, true));
  WAIT_SETTLED(open);
  open.Select(5, 2);
  // Looked up by the fix it makes. An action is shown only when the selected cell's finding calls
  // for it, so the one for turning upright must stay hidden on a picture whose only trouble is
  // being progressive.
  QAction* baseline = FixAction(open.Window->Actions(), TFix::MakeBaseline);
  QVERIFY(baseline->isVisible() && baseline->isEnabled());
  QVERIFY(!FixAction(open.Window->Actions(), TFix::TurnUpright)->isVisible());
  baseline->trigger();
  WAIT_SETTLED(open);
  QCOMPARE(open.VerdictAt(5, 2), TVerdict::Fine);
  // 0xC0 is the frame marker of a baseline JPEG, so this looks at the file itself and does not
  // rest on the window's verdict alone.
  QCOMPARE(FrameMarker(ReadBytes(open.Set / "obr/2/5.jpg")), 0xC0);
  // The selection has not moved, so the action must go away because the finding is gone.
  QVERIFY(!baseline->isVisible());
}

void EditorWindowTest::MorePhotosThanSlotsLetTheTeacherPick() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  // Five colours for the four slots of seed 0, so at least one photo is left over and the teacher
  // has to be asked.
  const std::vector<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
  std::vector<fs::path> photos;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    photos.push_back(open.Scratch.Path() / ("foto" + std::to_string(i) + ".png"));
    WritePng(photos.back(), colours[i], {1200, 1600});
  }
  const auto before = FilesBelow(open.Set);
  // The teacher puts the magenta one in slot 3 and keeps slot 2's picture.
  open.Answers->Pick = [&](const TDistribution& proposal) {
    TPhotoOfSlot chosen = proposal.PhotoOfSlot;
    // An empty entry means that the slot keeps the picture it has; its file is compared below byte
    // for byte.
    chosen[2].reset();
    chosen[3] = photos[4];
    return chosen;
  };
  // On the seed's name and not on a slot's cell, so the photos are meant for the seed as a whole.
  open.DropOnCell(0, SeedColumn, photos);
  WAIT_SETTLED(open);
  QVERIFY(open.Answers->Proposal.has_value());
  QVERIFY(!open.Answers->Proposal->LeftOver.empty());
  const auto after = FilesBelow(open.Set);
  QCOMPARE(after.at("obr/2/0.jpg"), before.at("obr/2/0.jpg"));
  QImage tall(QString::fromStdString(Utf8FromPath(open.Set / "obr/3/0.jpg")));
  const QColor middle = tall.pixelColor(tall.width() / 2, tall.height() / 2);
  // JPEG is lossy, so magenta, 255, 0, 255 when it was drawn, is accepted within wide limits. The
  // other four colours each miss at least one of them.
  QVERIFY2(middle.red() > 200 && middle.green() < 60 && middle.blue() > 200, qPrintable(middle.name()));

  // Cancelled by the teacher: nothing is written.
  open.Answers->Pick = {};
  // Taken afresh, because the first drop has changed the set since the earlier snapshot.
  const auto beforeCancel = FilesBelow(open.Set);
  open.DropOnCell(1, SeedColumn, photos);
  WAIT_SETTLED(open);
  QCOMPARE(FilesBelow(open.Set), beforeCancel);
}

void EditorWindowTest::AClassFolderShowsItsPlanFirstAndIsAppliedOnlyWhenConfirmed() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  const fs::path classFolder = open.Scratch.Path() / "trida";
  fs::create_directories(classFolder / "Sezam");
  WritePng(classFolder / "Sezam" / "sezam.png", Qt::blue, {900, 1600});
  const auto before = FilesBelow(open.Set);

  open.Answers->ApplyPlan = false;
  // Sent to the window itself near its corner, not to the table's viewport, so it counts as a drop
  // off the table.
  open.Drop(open.Window.get(), {5, 5}, {classFolder});
  WAIT_SETTLED(open);
  QVERIFY2(open.Answers->PlanShown.contains(QStringLiteral("Sezam")), qPrintable(open.Answers->PlanShown));
  QCOMPARE(FilesBelow(open.Set), before);

  open.Answers->ApplyPlan = true;
  // Emptied so that the check below proves the plan was shown again for this drop and is not left
  // from the refused one.
  open.Answers->PlanShown.clear();
  open.DropOnCell(3, FirstSlotColumn, {classFolder}); // on a row: still the class's folder
  WAIT_SETTLED(open);
  QVERIFY(!open.Answers->PlanShown.isEmpty());
  // The folder's name decides the seed: Sezam is seed 24, though the drop landed on row 3, whose
  // picture must stay as it was. The upright photo goes to the tall slot.
  QVERIFY(FilesBelow(open.Set).at("obr/3/24.jpg") != before.at("obr/3/24.jpg"));
  QCOMPARE(FilesBelow(open.Set).at("obr/3/3.jpg"), before.at("obr/3/3.jpg"));

  // A seed's folder with a photo more than the seed has slots is not skipped: once the rest is
  // in, the teacher picks which photo goes where.
  const fs::path bean = classFolder / PathFromUtf8("Bob koňský"); // the host's spelling of Czech letters
  fs::create_directories(bean);
  // Four grey photos and a magenta one: whichever photo the proposal puts in the tall slot, the
  // answer below replaces it with the magenta one, and the colour at the end tells whether that
  // answer was followed.
  for (int i = 0; i < 5; ++i)
    WritePng(bean / ("bob" + std::to_string(i) + ".png"), i == 4 ? QColor(Qt::magenta) : QColor(Qt::gray), {1200, 1600});
  open.Answers->Pick = [&](const TDistribution& proposal) {
    TPhotoOfSlot chosen = proposal.PhotoOfSlot;
    chosen[3] = bean / "bob4.png";
    return chosen;
  };
  open.Drop(open.Window.get(), {5, 5}, {classFolder});
  WAIT_SETTLED(open);
  QVERIFY(open.Answers->Proposal.has_value());
  // Five photos for four slots leave exactly one over.
  QCOMPARE(open.Answers->Proposal->LeftOver.size(), std::size_t{1});
  QImage tall(QString::fromStdString(Utf8FromPath(open.Set / "obr/3/0.jpg")));
  const QColor middle = tall.pixelColor(tall.width() / 2, tall.height() / 2);
  QVERIFY2(middle.red() > 200 && middle.green() < 60 && middle.blue() > 200, qPrintable(middle.name()));
}

void EditorWindowTest::BadDropsAreRefusedInCzechAndChangeNothing() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  const fs::path pdf = open.Scratch.Path() / "osnova.pdf";
  // A real PDF heading followed by bytes that are no text, so the file is refused for what it
  // holds as well as for its name.
  WriteBytes(pdf, {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', '%', 0xE2, 0xE3, '\n'});
  const fs::path photo = open.Scratch.Path() / "fotka.png";
  WritePng(photo, Qt::green);
  const fs::path empty = open.Scratch.Path() / "prazdna";
  fs::create_directories(empty);
  const auto before = FilesBelow(open.Set);
  struct TCase {
    const char* What;
    // Columns are the table's, the seed's name included; a negative row means a drop off the
    // table.
    int Row, Column;
    std::vector<fs::path> Paths;
  };
  // clang-format off
  std::vector<TCase> cases = {
      {"a PDF on a cell",                  0, FirstSlotColumn,     {pdf}},
      {"a photo on a placeholder's cell",  4, FirstSlotColumn,     {photo}},
      {"an empty folder on a row",         2, SeedColumn,          {empty}},
      {"a photo on an unused cell",       PlaceholderRow(), FirstSlotColumn + 3, {photo}},
      {"two photos off the table",        -1, -1,                 {photo, photo}},
  };
  // clang-format on
#ifndef _WIN32
  // A pipe named like a photo: reading it would wait for ever.
  const fs::path pipe = open.Scratch.Path() / "roura.jpg";
  // The pipe has no writer, so a plain open for reading would block. The window has to see what
  // kind of file it is before it opens it.
  QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
  cases.push_back({"a pipe on a cell", 1, FirstSlotColumn + 2, {pipe}});
  cases.push_back({"a pipe on a row", 1, SeedColumn, {pipe}});
#endif
  for (const TCase& c : cases) {
    // Cleared before each drop, so a message found afterwards belongs to this case and not to the
    // one before.
    open.Window->ShowMessage({});
    if (c.Row < 0)
      open.Drop(open.Window.get(), {5, 5}, c.Paths);
    else
      open.DropOnCell(c.Row, c.Column, c.Paths);
    WAIT_SETTLED(open);
    QVERIFY2(!open.Window->MessageText().isEmpty(), c.What);
    // One snapshot serves all the cases, since none of them may change the set.
    QVERIFY2(FilesBelow(open.Set) == before, c.What);
  }
}

void EditorWindowTest::TheSampleSetIsOnlyReadUntilTheTeacherMakesTheirOwn() {
  // Opened as the sample set, the same copy of the files becomes read-only to the window.
  TOpenCopy open(true);
  WAIT_SETTLED(open);
  QVERIFY(open.Window->IsReadOnly());
  const auto before = FilesBelow(open.Set);
  const fs::path photo = open.Scratch.Path() / "fotka.png";
  WritePng(photo, Qt::green);
  open.DropOnCell(0, FirstSlotColumn, {photo});
  WAIT_SETTLED(open);
  QVERIFY(!open.Window->MessageText().isEmpty());
  QCOMPARE(FilesBelow(open.Set), before);
  // Refusing the drop is not enough: the action that would do the same must be switched off too.
  QVERIFY(!open.Window->Actions().PhotoToCell->isEnabled());

#ifdef _WIN32
  // The teacher's own folder there is the system's, which a test does not move.
  return;
#endif
  const TScratchFolder home;
  // Must be set before MakeOwnSet runs, as the teacher's own folder is looked for below it.
  // Otherwise the set would be made in the real data folder of whoever runs the test.
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Utf8FromPath(home.Path())));
  QVERIFY(open.Window->Actions().MakeOwnSet->isEnabled());
  open.Window->Actions().MakeOwnSet->trigger();
  WAIT_SETTLED(open);
  QVERIFY(!open.Window->IsReadOnly());
  // The teacher's own set starts as an exact copy of the sample, and the window has moved over to
  // it.
  QCOMPARE(FilesBelow(home.Path() / "zrnovka" / "obr"), FilesBelow(SampleObr()));
  // The very drop that was refused above; now it writes, and to the new set.
  open.DropOnCell(0, FirstSlotColumn, {photo});
  WAIT_SETTLED(open);
  QVERIFY(FilesBelow(home.Path() / "zrnovka" / "obr") != FilesBelow(SampleObr()));
  // The variable belongs to the whole process, so it is taken back for the tests that follow.
  qunsetenv("XDG_DATA_HOME");
}

void EditorWindowTest::TheLookChoiceDrawsEachCellInThatLooksBox() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  // The position in the list doubles as the look's number for SlotBoxOfLook, so the two must keep
  // the same order.
  for (int look = 0; look < open.Window->LookChoice()->count(); ++look) {
    open.Window->LookChoice()->setCurrentIndex(look);
    WAIT_SETTLED(open);
    for (int slot = 0; slot < SlotCount; ++slot) {
      const TBoxView box = SlotBoxOfLook(look, slot);
      const QImage thumbnail = open.Model().data(open.Model().IndexOf({0, slot}), ThumbnailRole).value<QImage>();
      // Compared in device-independent units, so a high-density screen does not change the result.
      // Part of a pixel is rounded up: a scaled width of 100.2 must give 101.
      QCOMPARE(thumbnail.deviceIndependentSize().toSize(),
               QSize(static_cast<int>(std::ceil(box.Size.Width * ThumbnailScale)),
                     static_cast<int>(std::ceil(box.Size.Height * ThumbnailScale))));
      // Rendered again from the file with the same box, scale and pixel ratio, and compared pixel
      // by pixel; a thumbnail left over from the look before would show here even if its size
      // happened to fit.
      QCOMPARE(thumbnail, RenderThumbnail(open.Set / "obr" / std::to_string(slot) / "0.jpg", box, ThumbnailScale,
                                          open.Window->devicePixelRatioF())
                              .Image);
    }
  }
}

// What a screen reader reads when the window tells it the summary's name changed (the
// offscreen platform carries no accessibility bus, so the name is what can be held here).
void EditorWindowTest::AScreenReaderHearsTheSummaryChange() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  // Found by its object name, so renaming the label in the window breaks this test.
  auto* summary = open.Window->findChild<QLabel*>(QStringLiteral("summary"));
  QVERIFY(summary);
  // Asks for the name anew at each call, so the wait below sees it change.
  const auto heard = [&] { return QAccessible::queryAccessibleInterface(summary)->text(QAccessible::Name); };
  QCOMPARE(heard(), open.Window->SummaryText());
  { std::ofstream(open.Set / "obr/1/0.jpg", std::ios::trunc); }
  open.Window->Actions().Refresh->trigger();
  // Waits for the words themselves, since the refresh need not be finished when the trigger
  // returns.
  QTRY_VERIFY_WITH_TIMEOUT(heard().startsWith(QStringLiteral("Hra se u 1 souboru zastaví")), Patience);
  QCOMPARE(heard(), open.Window->SummaryText());
}

void EditorWindowTest::CancelKeepsWhatIsFinishedAndLeavesTheRest() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  // A class's folder with a photo for every slot of 20 seeds.
  const fs::path classFolder = open.Scratch.Path() / "trida";
  // Counts the photos made, which is the number of pictures that would change if nothing stopped
  // the work.
  int photos = 0;
  for (int seed = 0; seed < 20; ++seed) {
    // The folder is named by the seed's number, so a class folder may name its seeds by number as
    // well as by name.
    const fs::path folder = classFolder / std::to_string(seed);
    fs::create_directories(folder);
    for (int slot = 0; slot < SlotCount; ++slot)
      if (!TargetOfCell({seed, slot}).empty()) {
        // Each photo has its slot's orientation: upright for slot 3, lying for the others. Cells
        // without a file of their own get no photo.
        WriteBytes(folder / (std::to_string(slot) + ".jpg"),
                   GradientJpeg(slot == 3 ? 1200 : 1600, slot == 3 ? 1600 : 1200));
        ++photos;
      }
  }
  const auto before = FilesBelow(open.Set / "obr");
  auto* progress = open.Window->findChild<QProgressBar*>(QStringLiteral("progress"));
  QVERIFY(progress);
  bool cancelled = false;
  // Cancelling from the progress bar's own signal hits the middle of the work whatever the speed
  // of the machine; a timer could come too early or too late.
  QObject::connect(progress, &QProgressBar::valueChanged, open.Window.get(), [&](int done) {
    // Waits for the first finished photo, as a value of 0 would cancel before anything was
    // written. The flag keeps later changes of the bar from cancelling again.
    if (done >= 1 && !cancelled) {
      cancelled = true;
      open.Window->Actions().Cancel->trigger();
    }
  });
  open.Drop(open.Window.get(), {5, 5}, {classFolder});
  WAIT_SETTLED(open);
  QVERIFY(cancelled);
  QVERIFY2(open.Window->MessageText().startsWith(QStringLiteral("Zrušeno")), qPrintable(open.Window->MessageText()));
  const auto after = FilesBelow(open.Set / "obr");
  // The same number of files, together with at(), which throws for a path that was not there
  // before, means that no half-written or temporary file stays behind.
  QCOMPARE(after.size(), before.size());
  int changed = 0;
  for (const auto& [path, bytes] : after)
    changed += bytes != before.at(path);
  // At least one picture is new, so what was finished is kept, and fewer than all are, so the
  // cancel did stop the work.
  QVERIFY2(changed >= 1 && changed < photos, qPrintable(QString::number(changed)));
  // Every picture is whole: the old one or a finished new one.
  QCOMPARE(open.Window->SummaryText(), QStringLiteral("Všechny obrázky jsou v pořádku. Celkem 126 souborů: 126 v "
                                                      "pořádku, 0 s upozorněním, 0 nelze načíst."));
}

// A stick that had an older set: its pictures are replaced, what else it holds stays, and the
// teacher reads the checker's verdict on the copy.
void EditorWindowTest::PublishingToAFolderCopiesTheSetAndShowsTheCheckersVerdict() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  const fs::path stick = open.Scratch.Path() / "stick";
  fs::create_directories(stick / "obr" / "0");
  // Only the two bytes that open a JPEG, under a name the set also has, so the file must be
  // overwritten for the comparison below to hold.
  WriteBytes(stick / "obr" / "0" / "0.jpg", {0xff, 0xd8});
  WriteBytes(stick / "notes.txt", {'a'});
  open.Window->PublishToFolder(stick);
  WAIT_SETTLED(open);
  // The failure text joins the verdict and the window's message, since a publish that went wrong
  // speaks through the message alone.
  QVERIFY2(open.Answers->ReportVerdict.contains(QStringLiteral("Všechny obrázky jsou v pořádku.")),
           qPrintable(open.Answers->ReportVerdict + " / " + open.Window->MessageText()));
  QVERIFY(open.Answers->Report.contains(QStringLiteral("Celkem 126 souborů: 126 v pořádku")));
  // Equal in both directions: each picture is there with the same bytes, and obr on the stick
  // holds nothing besides.
  QVERIFY(FilesBelow(stick / "obr") == FilesBelow(open.Set / "obr"));
  QVERIFY(fs::exists(stick / "notes.txt"));

  // A target that cannot be written is said so, and nothing is reported as published.
  open.Answers->ReportVerdict.clear();
  // A plain file stands where the folder should be, so no folder can be made there, whatever
  // rights the user running the test has.
  WriteBytes(open.Scratch.Path() / "file", {'x'});
  open.Window->PublishToFolder(open.Scratch.Path() / "file");
  WAIT_SETTLED(open);
  QVERIFY(open.Answers->ReportVerdict.isEmpty());
  QVERIFY2(!open.Window->MessageText().isEmpty(), "no word of the failure");
}

// The web version's files and the open set together, the pages' list naming the set's pictures;
// without a web version the teacher is told so and nothing is written.
void EditorWindowTest::PublishingAsAWebPageCopiesTheWebVersionWithTheSet() {
  TOpenCopy open;
  WAIT_SETTLED(open);
  const fs::path web = open.Scratch.Path() / "web";
  fs::create_directories(web);
  // A byte or two is enough, because the files are only copied and looked for, not run. The zero
  // byte shows that the copying does not stop at one.
  WriteBytes(web / "index.html", {'<'});
  WriteBytes(web / "seedquiz-web.wasm", {0, 'a'});
  const fs::path page = open.Scratch.Path() / "page";
  open.Window->PublishAsWebPage(page, web);
  WAIT_SETTLED(open);
  QVERIFY2(open.Answers->ReportVerdict.contains(QStringLiteral("index.html")) &&
               open.Answers->ReportVerdict.contains(QStringLiteral("Všechny obrázky jsou v pořádku.")),
           qPrintable(open.Answers->ReportVerdict + " / " + open.Window->MessageText()));
  QVERIFY(FilesBelow(page / "obr") == FilesBelow(open.Set / "obr"));
  QVERIFY(fs::exists(page / "index.html") && fs::exists(page / "seedquiz-web.wasm"));
  const std::string list = FilesBelow(page).at("obr.txt");
  // The list has one line for each file of the set, each ended by a newline, so counting newlines
  // counts files.
  QCOMPARE(std::count(list.begin(), list.end(), '\n'), std::ptrdiff_t(FilesBelow(open.Set / "obr").size()));
  QVERIFY(fs::exists(page / "obr.dat"));

  // Emptied first, so a verdict found after the second attempt could only come from that attempt.
  open.Answers->ReportVerdict.clear();
  const fs::path nowhere = open.Scratch.Path() / "nowhere";
  open.Window->PublishAsWebPage(nowhere, web / "none");
  WAIT_SETTLED(open);
  QVERIFY(open.Answers->ReportVerdict.isEmpty());
  QVERIFY2(!open.Window->MessageText().isEmpty(), "no word of the failure");
  // The missing web version must be noticed without leaving even an empty target folder behind.
  QVERIFY(!fs::exists(nowhere));
}

// Supplies main with a QApplication, which the widgets need. The moc file included after it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(EditorWindowTest)
#include "EditorWindowTest.moc"
