/*
 * Cuts a path to its file name before the first dot; a null path counts as empty.
 */
#include "desktop/forms/ProgramName.h"

#include <QFileInfo>

QString ProgramName(const char* programPath) {
  return ProgramName(programPath != nullptr ? QString::fromLocal8Bit(programPath) : QString());
}

QString ProgramName(const QString& programPath) {
  return QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
}
