#include "ProgramIdentity.h"

#include "Application.h"
#include "Platform.h"

#include <QFileInfo>
#include <QIcon>

void ApplyProgramIdentity(TApplication& application, const char* programPath) {
  QIcon icon;
  for (int size : {32, 64, 128})
    icon.addFile(QStringLiteral(":/program/zrnovka-%1.png").arg(size), QSize(size, size));
  application.setWindowIcon(icon);
  // The installed entries are named after the program: seedquiz-splash (.exe on Windows) is
  // cz.zrnovka.seedquiz_splash.
  const QString program = QFileInfo(QString::fromLocal8Bit(programPath)).completeBaseName();
  const QString entry = QString(program).replace(QLatin1Char('-'), QLatin1Char('_'));
  CurrentPlatform().IdentifyProgram(QStringLiteral("cz.zrnovka.") + entry);
}
