#pragma once
// The teacher's window: the set at a glance, photos in by dropping or by the menus, a button
// per fix, Undo, and Play. Every change runs on a worker thread through the library's
// operations; the window only decides which one and shows what came of it. It is built and
// shown in EditorWindow.cpp, changes the set in EditorChanges.cpp, takes photos in, dropped
// or chosen by keyboard, in EditorPhotoPaths.cpp, and publishes the set in EditorPublishing.cpp.

#include "tools/teacher/editor/DropPlan.h"
#include "tools/teacher/editor/EditorActions.h"
#include "tools/teacher/editor/OpenedSet.h"
#include "tools/teacher/editor/Prompts.h"
#include "tools/teacher/library/SetChange.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QToolButton;
class TDetailsPane;
class TFixFilter;
class TJobRunner;
class TSetModel;
class TSetTable;
class TSetWatcher;
class TSnapshotTaker;
struct TSetSnapshot;

class TEditorWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit TEditorWindow(TEditorPrompts prompts = DialogPrompts(), QWidget* parent = nullptr);
  ~TEditorWindow() override;

  void OpenSet(const TOpenedSet& set);
  void ShowMessage(const QString& message, bool isError = false);

  // What the tests and the bench look at.
  TSetTable* Table() const { return Table_; }
  TSetModel* Model() const { return Model_; }
  const TEditorActions& Actions() const { return Actions_; }
  QString SummaryText() const;
  QString MessageText() const;
  QString DetailsText() const;
  QComboBox* LookChoice() const { return LookChoice_; }
  bool IsReadOnly() const { return ReadOnly; }
  // Whether a change or a look at the set is still on its way.
  bool IsBusy() const;
  // The drop as the table or the window hands it over.
  void HandleDrop(const std::vector<std::filesystem::path>& paths, const TDropPlace& place);
  // A copy of the set for others: into target (the folder to hold obr), or into the PC's set.
  void PublishToFolder(const std::filesystem::path& target);
  void PublishForEveryone();
  // The web version with the open set, into target (WebPagePublishing.h); webProgram: the web
  // version's folder, by default the one installed. Without one the teacher is told so.
  void PublishAsWebPage(const std::filesystem::path& target, std::optional<std::filesystem::path> webProgram = {});

signals:
  // After each look at the set has been shown (verdicts, summary).
  void SetShown();

protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildMenus();
  void BuildLayout();
  void SizeSections();
  void ConnectActions();
  void Refresh();
  void StartFirstLook();
  void ShowSnapshot(const TSetSnapshot& snapshot);
  void CurrentCellChanged();
  void UpdateActions();
  void UpdateDeviceRatio();
  std::optional<TCellPlace> CurrentCell() const;
  bool RefuseWhenReadOnly();
  // Runs work on the worker; then, on this thread, shows its outcome and calls then.
  void RunJob(const QString& title, std::function<TSetResult(const TRunControl&)> work,
              std::function<void(const TSetResult&)> then = {});
  void JobFinished(const TSetResult& result);

  void PlacePhoto(const std::string& target, const std::filesystem::path& photo);
  void Distribute(int seed, const std::vector<std::filesystem::path>& paths);
  void ApplyProposal(int seed, const TDistribution& proposal);
  void ApplyClassFolder(const std::filesystem::path& folder);
  void ApplyFix(TFix fix);
  void Undo();
  void MakeOwnSet();
  void Play();
  void AskPhotoForCell();
  void AskPhotosForSeed();
  void AskFolderForSeed();
  void AskClassFolder();
  void AskSetFolder();
  void AskPublishFolder();
  void AskWebPageFolder();

  TEditorPrompts Prompts;
  TEditorActions Actions_;
  TSetModel* Model_;
  TFixFilter* Filter;
  TSetTable* Table_;
  TDetailsPane* Details;
  QComboBox* LookChoice_;
  QLabel* SetLabel;
  QLabel* Summary;
  QLabel* Message;
  QProgressBar* Progress;
  QToolButton* CancelButton;
  TJobRunner* Jobs;
  TSnapshotTaker* Snapshots;
  TSetWatcher* Watcher;
  std::filesystem::path Folder;
  bool ReadOnly = true;
  bool FirstLookPending = false;                  // the checker waits for the thumbnails of a set just opened
  std::optional<std::filesystem::path> SampleObr; // the sample set's pictures, for "back to the sample"
  TUndoJournal Journal;
  std::function<void(const TSetResult&)> AfterJob;
  std::vector<std::pair<int, std::filesystem::path>> SeedsToPick; // a class folder's seeds with too many photos
};
