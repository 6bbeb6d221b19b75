#pragma once
// A class folder's plan shown before anything is written, with the choice to apply it.

#include <QString>
#include <QWidget>

// True when the teacher chose to apply it.
bool ConfirmPlanDialog(QWidget* parent, const QString& planText);
