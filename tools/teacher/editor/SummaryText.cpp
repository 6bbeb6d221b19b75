#include "tools/teacher/editor/SummaryText.h"

#include "tools/teacher/library/Report.h"

#include <QStringList>

QString SummaryOf(const TSetInspection& set) {
  // The report's heading names the folder, which the window's title already shows; what
  // follows up to the first blank line is the verdict and the counts (or why nothing loads).
  const QStringList lines = QString::fromStdString(FormatReport(set)).split('\n');
  QStringList summary;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) {
      if (summary.isEmpty())
        continue;
      break;
    }
    // A line about typing commands has no place where every fix is a button.
    if (lines[i].startsWith(QStringLiteral("Příkazy k opravám")))
      continue;
    summary << lines[i];
  }
  return summary.join(' ');
}
