/*
 * Shows a plan's text in a modal, read-only view and turns the teacher's answer into a bool; it
 * applies nothing itself, that is up to the caller.
 */
#include "tools/teacher/editor/PlanDialog.h"

#include "tools/teacher/editor/DialogButtons.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>

bool ConfirmPlanDialog(QWidget* parent, const QString& planText) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Plán složky třídy"));
  dialog.setObjectName(QStringLiteral("planDialog"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* intro = new QLabel(QStringLiteral("Takto se fotky ze složky třídy převedou do sady. Nic se zatím nezapsalo."));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* text = new QPlainTextEdit(planText);
  text->setReadOnly(true);
  // A fixed-width font without wrapping keeps each line of the plan whole and its columns aligned;
  // long lines scroll sideways.
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setAccessibleName(QStringLiteral("Plán"));
  text->setMinimumSize(720, 420);
  layout->addWidget(text);
  // Enter applies what the teacher has just read; Tab reaches the plan and Zrušit.
  FocusWhenShown(dialog, AddConfirmButtons(dialog, *layout, QStringLiteral("&Použít plán")));
  // Closing the dialog or pressing Escape rejects it, which counts as no.
  return dialog.exec() == QDialog::Accepted;
}
