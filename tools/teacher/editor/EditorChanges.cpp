// What the teacher's window does to a set: each change is one of the library's operations,
// run as a job on the worker; the window only picks it, asks what it must ask first, and
// shows what came of it.

#include "tools/teacher/editor/EditorWindow.h"

#include "core/Utf8Path.h"
#include "layouts/Looks.h"
#include "tools/teacher/editor/GameStart.h"
#include "tools/teacher/editor/JobRunner.h"
#include "tools/teacher/editor/OwnSetFromSample.h"
#include "tools/teacher/editor/SetModel.h"
#include "tools/teacher/library/SetOperations.h"
#include "tools/teacher/library/TeachersSetFolder.h"

#include <QComboBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

// Returns true when the caller must stop, having already told the teacher why. Callers test their
// other conditions around it, so where it stands in a condition decides whether the message
// appears.
bool TEditorWindow::RefuseWhenReadOnly() {
  if (!ReadOnly)
    return false;
  ShowMessage(QStringLiteral("Vzorová sada se nemění. Vytvořte si z ní vlastní sadu (Ctrl+N) a vkládejte fotky do ní."),
              true);
  return true;
}

// Starts work on the worker and keeps then for JobFinished to call in the window. Just one job
// runs at a time: a second request is turned down with a message, not queued, and its then is
// dropped. Work must bring its own copies of what it needs, since the window goes on living
// meanwhile.
void TEditorWindow::RunJob(const QString& title, std::function<TSetResult(const TRunControl&)> work,
                           std::function<void(const TSetResult&)> then) {
  if (Jobs->Busy()) {
    ShowMessage(QStringLiteral("Počkejte, až se dokončí rozpracovaná změna, nebo ji zrušte (Esc)."), true);
    return;
  }
  // Stored before the start, so that the callback is in place whenever the job reports its end.
  AfterJob = std::move(then);
  Jobs->Start(title, std::move(work));
}

// The order matters here: the result's message is shown first, then the set is read again, then
// the job's own callback runs and may replace or extend that message, and last comes the next
// waiting seed. The callback may itself start a job, which is why the end of the method asks again
// whether one is running.
void TEditorWindow::JobFinished(const TSetResult& result) {
  Progress->hide();
  CancelButton->hide();
  statusBar()->clearMessage();
  // AfterJob is emptied before the callback is called, because the callback may call RunJob, which
  // stores a new one there.
  std::function<void(const TSetResult&)> then = std::exchange(AfterJob, {});
  QString text = QString::fromStdString(result.Message);
  // A cancelled job reports how many pictures were finished. A successful one without words of its
  // own names the single changed file or gives their count; with one file "obr/3/7.jpg" the text
  // is "Hotovo: obr/3/7.jpg.", with five it gives the number 5. In other cases the operation's own
  // message stands.
  if (result.Cancelled)
    text = QStringLiteral("Zrušeno. Hotové obrázky zůstaly (%1), ostatní se nezměnily. %2")
               .arg(result.Changed.size())
               .arg(text)
               .trimmed();
  else if (result.Succeeded && text.isEmpty() && !result.Changed.empty())
    text = result.Changed.size() == 1 ? QStringLiteral("Hotovo: %1.").arg(QString::fromStdString(result.Changed[0]))
                                      : QStringLiteral("Hotovo, změněných souborů: %1.").arg(result.Changed.size());
  // A reading step has neither message nor changes, so the text stays empty and whatever was shown
  // before remains. A cancelled job is not coloured as an error.
  if (!text.isEmpty())
    ShowMessage(text, !result.Succeeded && !result.Cancelled);
  UpdateActions();
  // A step that only read, or was refused before writing, leaves the set as it was.
  if (!result.Changed.empty() || !result.Succeeded)
    Refresh();
  if (then)
    then(result);
  // The next seed of a class folder whose photos the teacher picks, once nothing else runs.
  if (!Jobs->Busy() && !SeedsToPick.empty()) {
    // The pair is copied out, because erasing the first element would destroy what a reference
    // pointed to. Each seed's Distribute ends in JobFinished again, which takes the next one, so
    // the seeds are asked about one after another.
    const auto [seed, photos] = SeedsToPick.front();
    SeedsToPick.erase(SeedsToPick.begin());
    Distribute(seed, {photos});
  }
}

void TEditorWindow::PlacePhoto(const std::string& target, const fs::path& photo) {
  const fs::path folder = Folder;
  // The folder is copied and the journal goes by pointer; the journal belongs to the window, whose
  // destructor waits for the job. The leading :: picks the library's function, as the bare name
  // would find this member.
  RunJob(QStringLiteral("Vkládá se fotka…"), [folder, target, photo, journal = &Journal](const TRunControl&) {
    return ::PlacePhoto(folder, target, photo, journal);
  });
}

// Works in two jobs: the first only reads and works out a proposal, the second, started by
// ApplyProposal, writes. Between them the window can ask the teacher, which the worker cannot do.
void TEditorWindow::Distribute(int seed, const std::vector<fs::path>& paths) {
  // Reading the photos' headers (a phone's HEIC among them) takes a while for a whole folder.
  auto proposal = std::make_shared<TDistribution>();
  RunJob(
      QStringLiteral("Čtou se fotky…"),
      [proposal, seed, paths](const TRunControl&) {
        *proposal = ProposeDistribution(seed, paths);
        // The proposal travels in the shared object, since TSetResult has no field for it. Success
        // with nothing changed keeps JobFinished from showing a message or reading the set again.
        TSetResult read;
        read.Succeeded = true;
        return read;
      },
      [this, proposal, seed](const TSetResult&) { ApplyProposal(seed, *proposal); });
}

// Ends in one of three ways: nothing usable, so only the reasons are shown; every photo has a
// slot, so the proposal is applied without asking; or photos are left over, so the teacher
// chooses.
void TEditorWindow::ApplyProposal(int seed, const TDistribution& proposal) {
  QStringList refusedLines;
  for (const std::string& line : proposal.Refused)
    refusedLines << QString::fromStdString(line);
  const QString refused = refusedLines.join('\n');
  const bool anyPhoto = std::any_of(proposal.PhotoOfSlot.begin(), proposal.PhotoOfSlot.end(),
                                    [](const auto& photo) { return photo.has_value(); });
  if (!anyPhoto && proposal.LeftOver.empty()) {
    ShowMessage((QString::fromStdString(proposal.Message) + '\n' + refused).trimmed(), true);
    return;
  }
  TPhotoOfSlot chosen = proposal.PhotoOfSlot;
  // One photo left over is enough to ask. The teacher's choice then replaces the whole proposal,
  // not just the slots in doubt, and backing out of the dialog ends here before anything is
  // written.
  if (!proposal.LeftOver.empty()) {
    const std::optional<TPhotoOfSlot> picked = Prompts.PickPhotos(this, seed, proposal);
    if (!picked) {
      ShowMessage(QStringLiteral("Nic se nevložilo; sada se nezměnila."));
      return;
    }
    chosen = *picked;
  }
  const fs::path folder = Folder;
  RunJob(
      QStringLiteral("Vkládají se fotky…"),
      [folder, seed, chosen, journal = &Journal](const TRunControl& control) {
        return ApplyDistribution(folder, seed, chosen, control, journal);
      },
      [this, refused](const TSetResult&) {
        // JobFinished has already shown the result of the writing, so the refused photos are added
        // below that text; showing them earlier would have lost them.
        if (!refused.isEmpty())
          ShowMessage((MessageText() + '\n' + refused).trimmed(), true);
      });
}

// Reads the class folder in one job, asks the teacher to confirm the plan, and writes it in a
// second job. The plan is held by a shared pointer because it must outlive the first job and serve
// both the dialog and the second.
void TEditorWindow::ApplyClassFolder(const fs::path& classFolder) {
  auto plan = std::make_shared<TClassPlan>();
  RunJob(
      QStringLiteral("Čte se složka třídy…"),
      [plan, classFolder](const TRunControl&) {
        *plan = PlanClassFolder(classFolder);
        TSetResult planned;
        planned.Succeeded = true;
        return planned;
      },
      [this, plan, classFolder](const TSetResult& planned) {
        if (!planned.Succeeded)
          return;
        if (!Prompts.ConfirmPlan(this, QString::fromStdString(plan->Text))) {
          ShowMessage(QStringLiteral("Plán nebyl použit; sada se nezměnila."));
          return;
        }
        const fs::path folder = Folder;
        // A seed folder with more photos than slots is not guessed at: once the rest is in,
        // the teacher picks for each such seed which photo goes where.
        std::vector<std::pair<int, fs::path>> tooMany;
        // A problem names its folder in Subject, and the seed with the same FolderName gives the
        // number. A Subject of "hrach" thus yields that seed's number and the path
        // classFolder/hrach, which Distribute later takes as a folder.
        for (const TProblem& problem : plan->Plan.Problems)
          if (problem.Kind == TProblemKind::TooManyPhotos)
            for (const TSeedPlan& seed : plan->Plan.Seeds)
              if (seed.FolderName == problem.Subject)
                tooMany.emplace_back(seed.Seed, classFolder / PathFromUtf8(seed.FolderName));
        RunJob(
            QStringLiteral("Vkládají se fotky třídy…"),
            [folder, plan, journal = &Journal](const TRunControl& control) {
              return ApplyClassPlan(folder, plan->Plan, control, journal);
            },
            [this, tooMany](const TSetResult& applied) {
              // Filled only after a complete run; JobFinished, which is calling this, then starts
              // the first seed by itself. After a cancelled or failed run no picking is begun for
              // this folder.
              if (!applied.Cancelled && applied.Succeeded)
                SeedsToPick = tooMany;
            });
      });
}

void TEditorWindow::ApplyFix(TFix fix) {
  const std::optional<TCellPlace> place = CurrentCell();
  const TInspectedPicture* picture = place ? Model_->PictureAt(Model_->IndexOf(*place)) : nullptr;
  // The read-only test comes last, so its message appears only when there is a picture that could
  // have been fixed.
  if (!picture || RefuseWhenReadOnly())
    return;
  const fs::path folder = Folder;
  RunJob(QStringLiteral("Opravuje se…"),
         [folder, picture = *picture, fix, sample = SampleObr, journal = &Journal](const TRunControl&) {
           return ::ApplyFix(folder, picture, fix, sample, journal);
         });
}

void TEditorWindow::Undo() {
  if (RefuseWhenReadOnly() || !Journal.CanUndo())
    return;
  RunJob(QStringLiteral("Vrací se poslední změna…"),
         [journal = &Journal](const TRunControl&) { return journal->UndoLast(); });
}

void TEditorWindow::MakeOwnSet() {
  const fs::path target = TeachersSetFolder();
  if (!SampleObr || target.empty()) {
    ShowMessage(QStringLiteral("Není známo, kam vlastní sadu uložit."), true);
    return;
  }
  // SampleObr points at the obr folder inside the sample set, while CopySampleSet is given the
  // set's folder, one level up.
  const fs::path sample = SampleObr->parent_path();
  RunJob(
      QStringLiteral("Vytváří se vlastní sada…"),
      [sample, target](const TRunControl&) { return CopySampleSet(sample, target); },
      [this, target](const TSetResult& result) {
        if (!result.Succeeded)
          return;
        // The new set is opened as writable. The message has to follow, since OpenSet hides the
        // message line.
        OpenSet({target, false});
        ShowMessage(QStringLiteral("Vlastní sada je připravena ve složce %1. Hrát ji budou i položky v nabídce.")
                        .arg(QString::fromStdString(Utf8FromPath(target))));
      });
}

void TEditorWindow::Play() {
  // The combo box was filled from AllLooks in its order, so its index is also the index of the
  // look.
  const std::string_view look = AllLooks()[static_cast<std::size_t>(LookChoice_->currentIndex())].Name;
  const QString error = StartGame(look, Folder);
  if (!error.isEmpty())
    ShowMessage(error, true);
  else
    ShowMessage(
        QStringLiteral("Spuštěna hra seedquiz-%1 s touto sadou.").arg(QString::fromUtf8(look.data(), look.size())));
}

// The common way in for drops and for two of the file dialogs. ActionForDrop only decides; the
// work starts in the branches below. PlaceInSlot and ClassFolder take the first path, so such an
// action must carry at least one.
void TEditorWindow::HandleDrop(const std::vector<fs::path>& paths, const TDropPlace& place) {
  if (RefuseWhenReadOnly())
    return;
  const TDropAction action = ActionForDrop(paths, place);
  switch (action.Kind) {
  case TDropKind::PlaceInSlot: PlacePhoto(action.Target, action.Paths.front()); break;
  case TDropKind::Distribute: Distribute(action.Seed, action.Paths); break;
  case TDropKind::ClassFolder: ApplyClassFolder(action.Paths.front()); break;
  case TDropKind::Refused: ShowMessage(action.Message, true); break;
  }
}
