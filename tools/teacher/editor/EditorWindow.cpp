/*
 * Builds the teacher's window and keeps what it shows in step with the open set. OpenSet gives the
 * folder to the model and the watcher; once the thumbnails are in, the snapshot taker reads the
 * set, and ShowSnapshot passes its verdict to the table, the summary and the details. Changes run
 * as jobs, and their start and end come back as signals. UpdateActions derives the state of the
 * actions from the job, the set and the current cell, so it has to be called after any of these
 * changes. The journal, Folder and ReadOnly belong to the open set and change with it.
 */
#include "tools/teacher/editor/EditorWindow.h"

#include "core/Utf8Path.h"
#include "layouts/Looks.h"
#include "tools/teacher/editor/CellDelegate.h"
#include "tools/teacher/editor/DetailsPane.h"
#include "tools/teacher/editor/FixFilter.h"
#include "tools/teacher/editor/JobRunner.h"
#include "tools/teacher/editor/SetModel.h"
#include "tools/teacher/editor/SetTable.h"
#include "tools/teacher/editor/SetWatcher.h"
#include "tools/teacher/editor/SnapshotTaker.h"
#include "tools/teacher/editor/SummaryText.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace fs = std::filesystem;

namespace {

// For labels only; file operations keep working with the path itself.
QString Shown(const fs::path& path) { return QString::fromStdString(Utf8FromPath(path)); }

} // namespace

TEditorWindow::TEditorWindow(TEditorPrompts prompts, QWidget* parent)
    : QMainWindow(parent),
      Prompts(std::move(prompts)),
      Actions_(MakeEditorActions(this)),
      Model_(new TSetModel(this)),
      Filter(new TFixFilter(Model_, this)),
      Table_(new TSetTable),
      Details(nullptr),
      LookChoice_(new QComboBox),
      SetLabel(new QLabel),
      Summary(new QLabel),
      Message(new QLabel),
      Progress(new QProgressBar),
      CancelButton(new QToolButton),
      Jobs(new TJobRunner(this)),
      Snapshots(new TSnapshotTaker(this)),
      Watcher(new TSetWatcher(this)) {
  setWindowTitle(QStringLiteral(ZRNOVKA_EDITOR_TITLE));
  setObjectName(QStringLiteral("editorWindow"));
  setAcceptDrops(true);
  const std::optional<fs::path> sampleFolder = SampleSetFolder();
  // SampleObr stays without a value when no sample set is found. MakeOwnSet is then disabled, and
  // the fixes are worked out without a sample.
  if (sampleFolder)
    SampleObr = *sampleFolder / "obr";
  BuildMenus();
  // Has to come before ConnectActions: the layout gives the table its model, and with it the
  // selection model whose signal is connected, and it creates Details, which is null until then.
  BuildLayout();
  ConnectActions();
  UpdateActions();
}

// A change still running uses the window's undo journal: it is stopped between two pictures
// and waited for before the journal goes.
TEditorWindow::~TEditorWindow() { Jobs->StopAndWait(); }

// The same action objects serve the menus, the toolbar and the details pane, so enabling, hiding
// or renaming one in UpdateActions shows in all of them at once.
void TEditorWindow::BuildMenus() {
  const TEditorActions& a = Actions_;
  QMenu* set = menuBar()->addMenu(QStringLiteral("&Sada"));
  set->addActions({a.OpenSet, a.MakeOwnSet, a.Refresh});
  set->addSeparator();
  set->addAction(a.Play);
  set->addSeparator();
  set->addActions({a.PublishForEveryone, a.PublishToFolder, a.PublishAsWebPage});
  set->addSeparator();
  set->addAction(a.Quit);
  QMenu* photos = menuBar()->addMenu(QStringLiteral("&Fotky"));
  photos->addActions({a.PhotoToCell, a.PhotosToSeed, a.FolderToSeed, a.ClassFolder});
  QMenu* fixes = menuBar()->addMenu(QStringLiteral("&Opravy"));
  fixes->addAction(a.Undo);
  fixes->addSeparator();
  // The fixes stand in the order of AllFixes, which matches their shortcuts Ctrl+1 to Ctrl+6 from
  // top to bottom.
  for (QAction* fix : a.Fixes)
    fixes->addAction(fix);
  QMenu* view = menuBar()->addMenu(QStringLiteral("&Zobrazení"));
  view->addAction(a.OnlyNeedingFix);
}

void TEditorWindow::BuildLayout() {
  QToolBar* bar = addToolBar(QStringLiteral("Nástroje"));
  bar->setObjectName(QStringLiteral("toolBar"));
  bar->setMovable(false);
  auto* lookLabel = new QLabel(QStringLiteral("&Vzhled hry: "));
  // Adding the first look moves the combo box from no selection to index 0. The handler is
  // connected only later, so that move does not reach it. Play relies on the items having the
  // order of AllLooks.
  for (const TNamedLook& look : AllLooks())
    LookChoice_->addItem(QString::fromUtf8(look.Name.data(), static_cast<qsizetype>(look.Name.size())));
  LookChoice_->setObjectName(QStringLiteral("lookChoice"));
  LookChoice_->setAccessibleName(QStringLiteral("Vzhled hry"));
  LookChoice_->setAccessibleDescription(
      QStringLiteral("Náhledy se kreslí v rámečcích tohoto vzhledu; Hrát ho spustí."));
  // The buddy makes the label's mark work: Alt+V moves the focus to the combo box.
  lookLabel->setBuddy(LookChoice_);
  bar->addWidget(lookLabel);
  bar->addWidget(LookChoice_);
  bar->addSeparator();
  bar->addActions({Actions_.Play, Actions_.Refresh, Actions_.Undo});
  bar->addSeparator();
  bar->addAction(Actions_.OnlyNeedingFix);
  bar->addSeparator();
  bar->addActions({Actions_.PhotoToCell, Actions_.ClassFolder, Actions_.MakeOwnSet});

  Table_->setObjectName(QStringLiteral("setTable"));
  Table_->setAccessibleName(QStringLiteral("Obrázky sady"));
  Table_->setAccessibleDescription(
      QStringLiteral("Řádek za každé semeno, sloupec za každé místo 0 až 3, poslední řádek "
                     "zástupné obrázky. Fotku lze na políčko přetáhnout, nebo vložit Ctrl+I."));
  // The table shows the filter, not the model, so its indexes must go through mapToSource before
  // they are used as seeds or slots.
  Table_->setModel(Filter);
  Table_->setItemDelegate(new TCellDelegate(Table_));
  Table_->verticalHeader()->hide();
  Table_->horizontalHeader()->setStretchLastSection(false);
  SizeSections();

  // The pane offers the insertion and all the fixes; those that do not suit the current picture
  // are hidden by UpdateActions.
  QList<QAction*> paneActions{Actions_.PhotoToCell};
  for (QAction* fix : Actions_.Fixes)
    paneActions << fix;
  Details = new TDetailsPane(paneActions);
  Details->setObjectName(QStringLiteral("detailsPane"));
  Details->setMinimumWidth(300);

  auto* splitter = new QSplitter;
  splitter->addWidget(Table_);
  splitter->addWidget(Details);
  // Extra width is shared three to one in favour of the table.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);

  SetLabel->setObjectName(QStringLiteral("setFolder"));
  SetLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Summary->setObjectName(QStringLiteral("summary"));
  Summary->setWordWrap(true);
  QFont bold = Summary->font();
  bold.setBold(true);
  Summary->setFont(bold);
  Message->setObjectName(QStringLiteral("message"));
  Message->setWordWrap(true);
  Message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Message->hide();

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(SetLabel);
  layout->addWidget(Summary);
  layout->addWidget(Message);
  layout->addWidget(splitter, 1);
  // The table, the labels and the other widgets were made without a parent; the layout and the
  // splitter give them one, and the window takes over the whole tree here.
  setCentralWidget(central);

  Progress->setObjectName(QStringLiteral("progress"));
  Progress->setAccessibleName(QStringLiteral("Průběh"));
  Progress->setMinimumWidth(240);
  Progress->hide();
  // Cancel stands in no menu and not in the toolbar; this button in the status bar carries it and
  // is shown only while a job runs.
  CancelButton->setDefaultAction(Actions_.Cancel);
  CancelButton->setObjectName(QStringLiteral("cancelButton"));
  CancelButton->hide();
  statusBar()->addPermanentWidget(Progress);
  statusBar()->addPermanentWidget(CancelButton);
  // Room for the four slots and the details on a common laptop screen, never beyond the screen.
  const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1366, 768);
  // On a 1366 by 768 area this gives 1229 by 691, nine tenths of each side; on 1920 by 1080 the
  // limits of 1280 by 900 apply.
  resize(std::min(1280, available.width() * 9 / 10), std::min(900, available.height() * 9 / 10));
}

// Sized by the look's boxes once, not by their contents: measuring every cell again on each
// thumbnail that comes in would keep the window from answering while they fill in.
void TEditorWindow::SizeSections() {
  QHeaderView* columns = Table_->horizontalHeader();
  QHeaderView* rows = Table_->verticalHeader();
  int height = rows->minimumSectionSize();
  // Each slot column is as wide as the wider of its cell and its heading. The row height is the
  // tallest cell's, but at least the header's minimum.
  for (int column = FirstSlotColumn; column < ColumnCount; ++column) {
    const QSize cell = Table_->itemDelegate()->sizeHint(QStyleOptionViewItem(), Filter->index(0, column));
    columns->resizeSection(column, std::max(cell.width(), columns->sectionSizeHint(column)));
    height = std::max(height, cell.height());
  }
  // One fixed height serves all rows, so no row is measured by itself.
  rows->setDefaultSectionSize(height);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  Table_->resizeColumnToContents(SeedColumn);
}

// Expects a finished layout and is called once; a second call would double the connections, and
// each click would then act twice.
void TEditorWindow::ConnectActions() {
  const TEditorActions& a = Actions_;
  connect(a.OpenSet, &QAction::triggered, this, &TEditorWindow::AskSetFolder);
  connect(a.MakeOwnSet, &QAction::triggered, this, &TEditorWindow::MakeOwnSet);
  connect(a.Refresh, &QAction::triggered, this, &TEditorWindow::Refresh);
  connect(a.Play, &QAction::triggered, this, &TEditorWindow::Play);
  connect(a.PublishForEveryone, &QAction::triggered, this, &TEditorWindow::PublishForEveryone);
  connect(a.PublishToFolder, &QAction::triggered, this, &TEditorWindow::AskPublishFolder);
  connect(a.PublishAsWebPage, &QAction::triggered, this, &TEditorWindow::AskWebPageFolder);
  connect(a.Quit, &QAction::triggered, this, &QWidget::close);
  connect(a.PhotoToCell, &QAction::triggered, this, &TEditorWindow::AskPhotoForCell);
  connect(a.PhotosToSeed, &QAction::triggered, this, &TEditorWindow::AskPhotosForSeed);
  connect(a.FolderToSeed, &QAction::triggered, this, &TEditorWindow::AskFolderForSeed);
  connect(a.ClassFolder, &QAction::triggered, this, &TEditorWindow::AskClassFolder);
  connect(a.Undo, &QAction::triggered, this, &TEditorWindow::Undo);
  // The filter listens to the toggle directly, as showing fewer rows needs neither a job nor a new
  // reading of the set.
  connect(a.OnlyNeedingFix, &QAction::toggled, Filter, &TFixFilter::SetOnlyNeedingFix);
  connect(a.Cancel, &QAction::triggered, Jobs, &TJobRunner::Cancel);
  // Each connection keeps its own fix by value, so the loop's variable is not needed when the
  // action is triggered.
  for (std::size_t i = 0; i < AllFixes.size(); ++i)
    connect(a.Fixes[i], &QAction::triggered, this, [this, fix = AllFixes[i]] { ApplyFix(fix); });

  // The sizes are taken again after the model has the new look, because they follow the look's
  // boxes.
  connect(LookChoice_, &QComboBox::currentIndexChanged, this, [this](int look) {
    Model_->SetLook(look);
    SizeSections();
  });
  connect(Table_, &TSetTable::Dropped, this, &TEditorWindow::HandleDrop);
  // Enter or a double click on a cell opens the matching dialog: photos for the seed in its own
  // column, one photo elsewhere.
  connect(Table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (index.column() == SeedColumn)
      AskPhotosForSeed();
    else
      AskPhotoForCell();
  });
  connect(Table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TEditorWindow::CurrentCellChanged);
  // The signal speaks in source rows, so the current index is mapped before comparing. Only a
  // change that touches its row renews the details; a thumbnail arriving for another seed leaves
  // them alone.
  connect(Model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
    const QModelIndex current = Filter->mapToSource(Table_->currentIndex());
    if (current.isValid() && current.row() >= from.row() && current.row() <= to.row())
      CurrentCellChanged();
  });
  connect(Snapshots, &TSnapshotTaker::Taken, this, &TEditorWindow::ShowSnapshot);
  connect(Model_, &TSetModel::ThumbnailsComplete, this, &TEditorWindow::StartFirstLook);
  // Changes made outside the window arrive here, so the table follows files that another program
  // has edited.
  connect(Watcher, &TSetWatcher::Changed, this, [this](const TSetStamp& now) {
    // The picture first, as it is cheap; the verdict when the checker has read the set again.
    Model_->ApplyStamp(now);
    Refresh();
  });

  connect(Jobs, &TJobRunner::Started, this, [this](const QString& title) {
    // A range from 0 to 0 makes the bar show mere activity, as the number of steps is not known
    // yet; the first Progress signal sets a real range.
    Progress->setRange(0, 0);
    Progress->setFormat(title);
    Progress->setTextVisible(true);
    Progress->show();
    CancelButton->show();
    statusBar()->showMessage(title);
    UpdateActions();
  });
  // With 3 of 12 pictures done the bar reads "3 z 12", and the status bar names the current
  // target.
  connect(Jobs, &TJobRunner::Progress, this, [this](int done, int total, const QString& target) {
    Progress->setRange(0, total);
    Progress->setValue(done);
    Progress->setFormat(QStringLiteral("%v z %m"));
    statusBar()->showMessage(target);
  });
  connect(Jobs, &TJobRunner::Finished, this, &TEditorWindow::JobFinished);
}

// Refused while a job runs, because the job holds a pointer to the journal that is replaced here.
// The flag for the first look is raised before the model gets the folder, so that the signal of
// complete thumbnails finds it set.
void TEditorWindow::OpenSet(const TOpenedSet& set) {
  if (Jobs->Busy()) {
    ShowMessage(QStringLiteral("Počkejte, až se dokončí rozpracovaná změna, nebo ji zrušte."), true);
    return;
  }
  Folder = set.Folder;
  ReadOnly = set.IsSampleSet;
  // The old entries belong to the previous set; a fresh journal keeps Undo from reaching back into
  // it.
  Journal = TUndoJournal();
  SetLabel->setText(ReadOnly ? QStringLiteral("Vzorová sada (jen pro čtení): %1").arg(Shown(Folder))
                             : QStringLiteral("Sada: %1").arg(Shown(Folder)));
  SetLabel->setAccessibleName(SetLabel->text());
  Summary->setText(QStringLiteral("Kontroluje se…"));
  Message->hide();
  // Set before the folder, so that the model knows the screen's density when it prepares the new
  // set's thumbnails.
  UpdateDeviceRatio();
  // The thumbnails first, on every core; the checker, which decodes every picture once more on
  // one, would only slow them down, so it starts when they are in.
  FirstLookPending = true;
  Model_->SetFolder(Folder);
  Watcher->Watch(Folder);
  // With nothing left to load there is no completion to wait for, so the check is started
  // directly.
  if (Model_->ThumbnailsMissing() == 0)
    StartFirstLook();
  if (ReadOnly)
    ShowMessage(QStringLiteral("Toto je vzorová sada, která se nemění. Chcete-li vkládat vlastní fotky, vytvořte si "
                               "z ní vlastní sadu (Sada › Vytvořit vlastní sadu ze vzorové, Ctrl+N)."));
  UpdateActions();
  // Without a current cell the actions for a cell or a seed would stay disabled, so keyboard use
  // starts at the first slot.
  if (!Table_->currentIndex().isValid())
    Table_->setCurrentIndex(Filter->index(0, FirstSlotColumn));
  Table_->setFocus();
}

void TEditorWindow::StartFirstLook() {
  // The exchange lowers the flag and reads it in one step. OpenSet and the completion signal may
  // both come here, and later thumbnails signal again, yet the first check starts once per opened
  // set.
  if (!std::exchange(FirstLookPending, false))
    return;
  Snapshots->Take(Folder);
}

void TEditorWindow::Refresh() {
  // An empty Folder means no set has been opened yet, so there is nothing to read.
  if (!Folder.empty())
    Snapshots->Take(Folder);
}

// Runs after every reading of the set, including the many that change nothing. The summary is
// replaced and announced only when its text differs, so a screen reader does not repeat it.
// SetShown comes last, when table, summary and details agree.
void TEditorWindow::ShowSnapshot(const TSetSnapshot& snapshot) {
  Model_->ApplySnapshot(snapshot);
  const QString summary = SummaryOf(snapshot.Inspection);
  if (summary != Summary->text()) {
    Summary->setText(summary);
    // Heard by a screen reader without moving there.
    Summary->setAccessibleName(summary);
    QAccessibleEvent changed(Summary, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  CurrentCellChanged();
  emit SetShown();
}

// Gives no place when nothing is current and also when the seed column is; callers use this to
// tell a slot from a row.
std::optional<TCellPlace> TEditorWindow::CurrentCell() const {
  const QModelIndex index = Filter->mapToSource(Table_->currentIndex());
  if (!index.isValid() || !SlotOfColumn(index.column()))
    return std::nullopt;
  return Model_->PlaceOf(index);
}

void TEditorWindow::CurrentCellChanged() {
  const std::optional<TCellPlace> place = CurrentCell();
  // A place may still have no picture to show; ShowCell is then given what PictureAt returned.
  if (!place)
    Details->ShowNothing();
  else
    Details->ShowCell(*place, Model_->PictureAt(Model_->IndexOf(*place)));
  UpdateActions();
}

void TEditorWindow::UpdateActions() {
  const bool idle = !Jobs->Busy();
  // The common condition for whatever writes into the set: no job running, a set open, and not the
  // sample. Publishing and opening ask for less, so they work with the sample too.
  const bool writable = idle && !ReadOnly && !Folder.empty();
  const std::optional<TCellPlace> place = CurrentCell();
  const QModelIndex sourceCurrent = Filter->mapToSource(Table_->currentIndex());
  // The placeholder row belongs to no seed, so distributing photos over a seed's slots makes no
  // sense there.
  const bool onSeedRow = sourceCurrent.isValid() && sourceCurrent.row() != PlaceholderRow();
  // A cell can be current and yet take no photo; TargetOfCell is empty for it and the action stays
  // off.
  Actions_.PhotoToCell->setEnabled(writable && place && !TargetOfCell(*place).empty());
  Actions_.PhotosToSeed->setEnabled(writable && onSeedRow);
  Actions_.FolderToSeed->setEnabled(writable && onSeedRow);
  Actions_.ClassFolder->setEnabled(writable);
  Actions_.MakeOwnSet->setVisible(ReadOnly);
  Actions_.MakeOwnSet->setEnabled(idle && ReadOnly && SampleObr);
  Actions_.OpenSet->setEnabled(idle);
  Actions_.PublishForEveryone->setEnabled(idle && !Folder.empty());
  Actions_.PublishToFolder->setEnabled(idle && !Folder.empty());
  Actions_.PublishAsWebPage->setEnabled(idle && !Folder.empty());
  Actions_.Cancel->setEnabled(!idle);
  // The order of the condition matters: writable is false during a job, so the journal is not read
  // here while the worker may be writing to it. The label below is guarded by idle for the same
  // reason.
  Actions_.Undo->setEnabled(writable && Journal.CanUndo());
  const QString undoLabel = idle ? QString::fromStdString(Journal.LastLabel()) : QString();
  Actions_.Undo->setText(undoLabel.isEmpty() ? QStringLiteral("&Zpět") : QStringLiteral("&Zpět: %1").arg(undoLabel));
  std::vector<TFix> fixes;
  const TInspectedPicture* picture = place ? Model_->PictureAt(Model_->IndexOf(*place)) : nullptr;
  if (picture && !TargetOfCell(*place).empty())
    fixes = FixesFor(*picture, SampleObr);
  // A fix that does not suit the picture is hidden; one that does but cannot be applied now,
  // during a job or in the sample, stays visible and greyed out, so the teacher still learns of
  // it.
  for (std::size_t i = 0; i < AllFixes.size(); ++i) {
    const bool offered = std::find(fixes.begin(), fixes.end(), AllFixes[i]) != fixes.end();
    Actions_.Fixes[i]->setVisible(offered);
    Actions_.Fixes[i]->setEnabled(offered && writable);
  }
}

// An empty text hides the line. The change is announced to screen readers each time, even when the
// wording is the same as before.
void TEditorWindow::ShowMessage(const QString& message, bool isError) {
  Message->setText(message);
  Message->setAccessibleName(message);
  QPalette palette = Message->palette();
  // The colour is set in both cases, otherwise the red of an earlier error would stay on the next
  // ordinary message.
  palette.setColor(QPalette::WindowText, isError ? QColor(0xb7, 0x1c, 0x1c) : palette.color(QPalette::Text));
  Message->setPalette(palette);
  Message->setVisible(!message.isEmpty());
  QAccessibleEvent changed(Message, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

QString TEditorWindow::SummaryText() const { return Summary->text(); }
// A hidden line counts as no message, though the label may still hold old text. Asking for
// visibility relative to the window gives the right answer even before the window itself is shown.
QString TEditorWindow::MessageText() const { return Message->isVisibleTo(this) ? Message->text() : QString(); }
QString TEditorWindow::DetailsText() const { return Details->Text(); }
// The pending first look counts as busy, or the window would seem finished while thumbnails load
// and the check has yet to start.
bool TEditorWindow::IsBusy() const { return Jobs->Busy() || Snapshots->Busy() || FirstLookPending; }

void TEditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  UpdateDeviceRatio();
  // The native window exists only once the widget is shown, so this cannot be done in the
  // constructor. Show events repeat, and the unique connection keeps a single handler.
  if (QWindow* window = windowHandle())
    connect(window, &QWindow::screenChanged, this, &TEditorWindow::UpdateDeviceRatio, Qt::UniqueConnection);
}

// Called on opening a set, on showing the window and on moving to another screen, so the model
// works with the density of the screen in use.
void TEditorWindow::UpdateDeviceRatio() { Model_->SetDeviceRatio(devicePixelRatioF()); }

void TEditorWindow::closeEvent(QCloseEvent* event) {
  // A change on its way is stopped between two pictures; each picture is whole either way.
  Jobs->Cancel();
  // Closing only asks the job to stop and does not wait for it; the waiting is done by the
  // destructor.
  QMainWindow::closeEvent(event);
}
