// Publishing the open set where others play it: to a folder (a USB stick, the school's share),
// for everyone on this PC, or as a web page for the school's web space. The library copies and checks on the worker;
// the window shows the checker's verdict on what was written.

#include "tools/teacher/editor/EditorWindow.h"

#include "core/Utf8Path.h"
#include "tools/teacher/library/SetPublishing.h"
#include "tools/teacher/library/WebPagePublishing.h"

#include <QFileDialog>

#include <memory>

namespace fs = std::filesystem;

namespace {

// The verdict's first line as the checker words it: the report starts with its heading, then
// a blank line, then the verdict.
QString VerdictLine(const TPublishResult& published) {
  // Skipping empty parts removes the blank line, so the heading is at 0 and the verdict at 1. A
  // report with fewer than two lines gives an empty verdict.
  const QStringList lines = QString::fromStdString(published.Report).split('\n', Qt::SkipEmptyParts);
  return lines.size() > 1 ? lines[1] : QString();
}

} // namespace

void TEditorWindow::AskPublishFolder() {
  const QString folder = QFileDialog::getExistingDirectory(
      this, QStringLiteral("Kam sadu zveřejnit (flash disk, sdílená složka školy)"));
  if (!folder.isEmpty())
    PublishToFolder(PathFromUtf8(folder.toStdString()));
}

// Copies and checks on the worker, then shows the report. RefuseWhenReadOnly is not asked, so the
// sample set can be published as well.
void TEditorWindow::PublishToFolder(const fs::path& target) {
  const fs::path set = Folder;
  // Holds the full outcome for the callback, because TSetResult carries only success, message and
  // changed files.
  auto published = std::make_shared<TPublishResult>();
  RunJob(
      QStringLiteral("Sada se kopíruje…"),
      [set, target, published](const TRunControl&) {
        *published = PublishSetToFolder(set, target);
        // Succeeded follows the copying alone; a copied set with a bad verdict still counts as
        // done, and the verdict reaches the teacher through the report. With Changed empty,
        // JobFinished does not read the open set again after a success.
        return TSetResult{.Succeeded = published->Copied, .Message = published->Message, .Changed = {}};
      },
      [this, target, published](const TSetResult&) {
        // JobFinished has already shown the message of a failed copy, so there is nothing to add.
        if (!published->Copied)
          return;
        const QString where = QString::fromStdString(Utf8FromPath(target));
        // Both values go in with one arg call: put in one by one, a folder name containing "%2"
        // would be taken for the second placeholder. The last argument is true for any verdict
        // other than ExitAllLoad.
        Prompts.ShowReport(this, QStringLiteral("Sada je zkopírována do %1. %2").arg(where, VerdictLine(*published)),
                           QString::fromStdString(published->Report), published->Verdict != ExitAllLoad);
      });
}

// Takes no target; PublishSetForEveryone is given just the set.
void TEditorWindow::PublishForEveryone() {
  const fs::path set = Folder;
  auto published = std::make_shared<TPublishResult>();
  RunJob(
      QStringLiteral("Sada se zveřejňuje pro všechny na tomto počítači…"),
      [set, published](const TRunControl&) {
        *published = PublishSetForEveryone(set);
        return TSetResult{.Succeeded = published->Copied, .Message = published->Message, .Changed = {}};
      },
      [this, published](const TSetResult&) {
        // A failure can come with a report or without one. Without it the message from JobFinished
        // is enough; with it the dialog opens even though nothing was copied, so that the teacher
        // can read the reasons.
        if (!published->Copied && published->Report.empty())
          return;
        // After a failure the operation's own message takes the place of the verdict line.
        const QString verdict = published->Copied
                                    ? QStringLiteral("Sadu teď hrají všichni na tomto počítači. %1")
                                          .arg(VerdictLine(*published))
                                    : QString::fromStdString(published->Message);
        Prompts.ShowReport(this, verdict, QString::fromStdString(published->Report), !published->Copied);
      });
}

void TEditorWindow::AskWebPageFolder() {
  const QString folder = QFileDialog::getExistingDirectory(
      this, QStringLiteral("Kam webovou stránku se sadou uložit (odtud ji zkopírujete na web školy)"));
  if (!folder.isEmpty())
    PublishAsWebPage(PathFromUtf8(folder.toStdString()));
}

// The caller may name the web program to use; without one the default places are searched.
// Everything is settled before the job starts, so a missing program is reported at once and no
// copying begins.
void TEditorWindow::PublishAsWebPage(const fs::path& target, std::optional<fs::path> webProgram) {
  // A given path becomes a list of one, so it goes through the same search as the defaults and
  // they are not tried as a fallback.
  webProgram = FindWebProgram(webProgram ? std::vector{*webProgram} : DefaultWebPrograms());
  if (!webProgram) {
    ShowMessage(QStringLiteral("Webová verze Zrnovky tu není nainstalována, stránku nelze vytvořit."), true);
    return;
  }
  const fs::path set = Folder;
  auto published = std::make_shared<TPublishResult>();
  RunJob(
      QStringLiteral("Webová stránka se sadou se ukládá…"),
      [set, program = *webProgram, target, published](const TRunControl&) {
        *published = PublishSetAsWebPage(set, program, target);
        return TSetResult{.Succeeded = published->Copied, .Message = published->Message, .Changed = {}};
      },
      [this, target, published](const TSetResult&) {
        // As with a folder, a failed copy has had its message shown, and only a finished page gets
        // the report with instructions.
        if (!published->Copied)
          return;
        const QString where = QString::fromStdString(Utf8FromPath(target));
        Prompts.ShowReport(this,
                           QStringLiteral("Webová stránka se sadou je ve složce %1. Zkopírujte celou složku na web "
                                          "školy a žákům pošlete adresu jejího souboru index.html. %2")
                               .arg(where, VerdictLine(*published)),
                           QString::fromStdString(published->Report), published->Verdict != ExitAllLoad);
      });
}
