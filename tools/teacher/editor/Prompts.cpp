/*
 * Binds the editor's questions to real dialogs, and shows a report as a message box with its
 * verdict up front.
 */
#include "tools/teacher/editor/Prompts.h"

#include "tools/teacher/editor/DistributionDialog.h"
#include "tools/teacher/editor/PlanDialog.h"

#include <QMessageBox>

namespace {

void ReportDialog(QWidget* parent, const QString& verdict, const QString& report, bool isError) {
  QMessageBox box(isError ? QMessageBox::Warning : QMessageBox::Information, QStringLiteral("Zveřejnění sady"),
                  verdict, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("publishReport"));
  box.setDetailedText(report);
  box.exec();
}

} // namespace

// The order must match the fields of TEditorPrompts: ConfirmPlan, PickPhotos, ShowReport.
TEditorPrompts DialogPrompts() { return {ConfirmPlanDialog, PickPhotosDialog, ReportDialog}; }
