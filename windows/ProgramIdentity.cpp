#include "windows/ProgramIdentity.h"

#include "desktop/forms/Application.h"
#include "desktop/forms/ProgramName.h"
#include "desktop/platforms/Platform.h"

#include <QIcon>

void ApplyProgramIdentity(TApplication& application, const char* programPath) {
  QIcon icon;
  for (int size : {32, 64, 128})
    icon.addFile(QStringLiteral(":/program/zrnovka-%1.png").arg(size), QSize(size, size));
  application.setWindowIcon(icon);
  // The installed entries are named after the program: seedquiz-splash (.exe on Windows) is
  // cz.zrnovka.seedquiz_splash.
  const QString entry = ProgramName(programPath).replace(QLatin1Char('-'), QLatin1Char('_'));
  CurrentPlatform().IdentifyProgram(QStringLiteral(ZRNOVKA_APP_ID_PREFIX ".") + entry);
}
