#pragma once
// The buttons at the foot of the window's questions, the same in each: one that confirms,
// the dialog's default for Enter, and Zrušit for Esc. And the focus a question opens with.

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

// Adds them below the rest of layout; returns the confirming button.
QPushButton* AddConfirmButtons(QDialog& dialog, QVBoxLayout& layout, const QString& confirmText);

// Once the dialog is up: asks for its activation (no window manager may give it) and puts the
// focus on first.
void FocusWhenShown(QDialog& dialog, QWidget* first);
