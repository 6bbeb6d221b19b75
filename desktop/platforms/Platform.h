#pragma once
// What the program does differently on each window system, behind one small interface:
// one implementation per platform, chosen once per application when first asked for (on
// Linux by the platform Qt runs on, elsewhere when the program is built).

#include <QMargins>

#include <cstdint>
#include <memory>
#include <optional>

class QInputEvent;
class QString;
class QWidget;

// A moment on the clock a platform stamps its input with. 32 bits that may wrap: two
// moments are compared as serial numbers (IsServerTimeBefore).
using TInputTime = std::uint32_t;

class IPlatform {
public:
  virtual ~IPlatform() = default;

  // Runs the event loop, leaving user input unhandled, until the window system has
  // handed over all the input that was made before this call, and returns that moment
  // on the clock InputTime reads. Whatever input comes to be handled meanwhile is
  // stale. None when the window system did not answer (nothing is dropped then).
  virtual std::optional<TInputTime> MarkInputQueuedUntilNow(QWidget& window) = 0;

  // When spontaneous input (from the window system) was made, on the platform's clock.
  // Called once for each time such an event comes to be handled.
  virtual TInputTime InputTime(const QInputEvent& event) = 0;

  // The frame the window manager will put around the window, asked before it is first
  // shown; none where the window system does not tell it in advance.
  virtual std::optional<QMargins> AskFrameExtents(QWidget& window) = 0;

  // Brings a window just shown above the others.
  virtual void Raise(QWidget& window);

  // Asks for the window to become the active one, the way the window system allows.
  virtual void RequestActivation(QWidget& window);

  // Tells the window system which installed program the windows belong to, so that
  // the desktop shows them with its entry (name, icon, grouping). `entry` is the
  // desktop entry's name without ".desktop", e.g. "cz.zrnovka.seedquiz_splash".
  virtual void IdentifyProgram(const QString& entry);

  // Called once the event loop has ended with `code` and the windows are gone from the
  // screen. Returns where the usual tear-down ends the process; a platform whose tear-down
  // can hang ends the process here.
  virtual void EndOfEventLoop(int code);
};

// Settings the window systems' clients read as they connect, made before the application
// exists (which platform it will run on is not known yet).
void PrepareWindowSystemClients();

// The platform the program runs on; needs the application to exist, which owns it (Qt runs
// on one platform for the application's life).
IPlatform& CurrentPlatform();

// The platform Qt runs on, made by the build's choice file (LinuxPlatformChoice.cpp,
// WindowsPlatformChoice.cpp, WasmPlatformChoice.cpp) when CurrentPlatform() is first asked.
std::unique_ptr<IPlatform> ChoosePlatform();
