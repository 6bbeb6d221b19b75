#pragma once
// The checker's verdict on one file as the table marks it: a shape and a colour, so that it
// reads without colour too, and the same words as zrnovka-check.

#include "tools/teacher/library/FileInspection.h"

#include <QPainter>
#include <QRect>
#include <QString>

enum class TVerdict {
  Unchecked, // the check has not come back yet
  Fine,
  Warning, // the game shows it, but not as intended
  Stops,   // the game stops with an error report
};

TVerdict VerdictOf(const TFileInspection& inspection);

// "v pořádku", or the checker's short names of the findings.
QString VerdictWords(const TFileInspection& inspection);

// A round mark: a tick for fine, an exclamation mark for a warning, a cross for a file that
// stops the game; nothing while unchecked.
void DrawVerdictMark(QPainter& painter, const QRect& area, TVerdict verdict);
