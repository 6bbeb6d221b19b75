#include "tools/teacher/editor/DialogButtons.h"

#include <QDialogButtonBox>
#include <QTimer>

QPushButton* AddConfirmButtons(QDialog& dialog, QVBoxLayout& layout, const QString& confirmText) {
  // In the dialog from the start: a button is the dialog's default only once it is the
  // dialog's, and Enter in a choice would otherwise press Zrušit.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
  QPushButton* confirm = buttons->addButton(confirmText, QDialogButtonBox::AcceptRole);
  confirm->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Zrušit"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout.addWidget(buttons);
  return confirm;
}

void FocusWhenShown(QDialog& dialog, QWidget* first) {
  QTimer::singleShot(0, &dialog, [&dialog, first] {
    dialog.activateWindow();
    first->setFocus();
  });
}
