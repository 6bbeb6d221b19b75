#include "tools/teacher/editor/PlanDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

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
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setAccessibleName(QStringLiteral("Plán"));
  text->setMinimumSize(720, 420);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  QPushButton* apply = buttons->addButton(QStringLiteral("&Použít plán"), QDialogButtonBox::AcceptRole);
  apply->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Zrušit"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // Enter applies what the teacher has just read; Tab reaches the plan and Zrušit. Asked for
  // once shown, as no window manager may activate the dialog by itself.
  QTimer::singleShot(0, &dialog, [&dialog, apply] {
    dialog.activateWindow();
    apply->setFocus();
  });
  return dialog.exec() == QDialog::Accepted;
}
