#include "desktop/forms/PlatformStartGuard.h"

#include "desktop/forms/ProgramName.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

const char* const NoDisplayMessage =
    "Není displej, na kterém by se dalo otevřít okno. / There is no display to open the window on.";

namespace {

struct THeldMessage {
  QtMsgType Type;
  QByteArray Category;
  QString Text;
};

QtMessageHandler PreviousHandler = nullptr;
std::vector<THeldMessage> Held;
std::string Name;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: %s\n", Name.c_str(), NoDisplayMessage);
    std::fflush(stderr);
    // Half-built, the application must not run any destructor.
    std::_Exit(1);
  }
  Held.push_back({type, QByteArray(context.category), text});
}

} // namespace

TPlatformStartGuard::TPlatformStartGuard(const char* programPath) {
  Name = ProgramName(programPath).toLocal8Bit().toStdString();
  Held.clear();
  PreviousHandler = qInstallMessageHandler(HoldOrEnd);
}

void TPlatformStartGuard::PlatformStarted() {
  qInstallMessageHandler(PreviousHandler);
  for (const THeldMessage& message : std::exchange(Held, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
    qt_message_output(message.Type, context, message.Text);
  }
}
