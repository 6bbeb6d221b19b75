#pragma once
// The questions the window asks the teacher before it changes a set: whether to apply a class
// folder's plan, and which photo goes where when there are more than slots; and the checker's
// report it shows after publishing. Dialogs by default; the tests answer them in code.

#include "tools/teacher/library/SetOperations.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct TEditorPrompts {
  // planText: the plan as zrnovka-prepare --dry-run prints it. True: apply it.
  std::function<bool(QWidget* parent, const QString& planText)> ConfirmPlan;
  // The tool's proposal with the photos it left over; nothing: the teacher cancelled.
  std::function<std::optional<TPhotoOfSlot>(QWidget* parent, int seed, const TDistribution& proposal)> PickPhotos;
  // verdict: one line; report: the checker's, as zrnovka-check prints it.
  std::function<void(QWidget* parent, const QString& verdict, const QString& report, bool isError)> ShowReport;
};

TEditorPrompts DialogPrompts();
