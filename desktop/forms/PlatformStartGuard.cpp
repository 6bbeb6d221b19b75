/*
 * Holds Qt's messages while the platform starts, then replays them. The constructor installs the
 * hook and PlatformStarted removes it, so the two calls must enclose the platform's start. A
 * single file-wide pointer leads the hook to its guard, so only one guard can be active at a time.
 */
#include "desktop/forms/PlatformStartGuard.h"

#include "desktop/forms/ProgramName.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

const char* const NoDisplayMessage =
    "Není displej, na kterém by se dalo otevřít okno. / There is no display to open the window on.";

namespace {

// Qt's message handler is a plain function: the guard it reaches while the platform starts.
TPlatformStartGuard* Guarding = nullptr;

} // namespace

void TPlatformStartGuard::HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: %s\n", Guarding->Name_.c_str(), NoDisplayMessage);
    std::fflush(stderr);
    // Half-built, the application must not run any destructor.
    std::_Exit(1);
  }
  Guarding->Held_.push_back({type, QByteArray(context.category), text});
}

TPlatformStartGuard::TPlatformStartGuard(const char* programPath)
    : Name_(ProgramName(programPath).toLocal8Bit().toStdString()) {
  Guarding = this;
  PreviousHandler_ = qInstallMessageHandler(HoldOrEnd);
}

void TPlatformStartGuard::PlatformStarted() {
  // The earlier handler must be back before the replay, or the messages would return to HoldOrEnd
  // with no guard set.
  qInstallMessageHandler(PreviousHandler_);
  Guarding = nullptr;
  for (const THeldMessage& message : std::exchange(Held_, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
    qt_message_output(message.Type, context, message.Text);
  }
}
