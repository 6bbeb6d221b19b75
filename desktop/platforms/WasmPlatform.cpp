#include "desktop/platforms/WasmPlatform.h"

#include "desktop/platforms/FontStandIns.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QInputEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten.h>

namespace {

// Where scripts/build-web.sh puts the faces the Linux programs draw with.
const char* const FontFolder = "/fonts";

// Qt stamps input with its own clock when the browser hands it over, which is after a long
// handler has ended, so input is told stale in the page, by the browser's own stamp of when
// it was made, before Qt sees it: listeners on the window in the capture phase run before
// the ones Qt has on its canvas. (JavaScript, which clang-format would take for C++.)
// clang-format off
EM_JS(void, WatchPageInput, (), {
  if (Module.zrnovkaStaleBefore !== undefined)
    return;
  Module.zrnovkaStaleBefore = -Infinity;
  const kinds = [ "keydown", "keyup", "keypress", "mousedown", "mouseup", "mousemove", "click", "dblclick",
                  "contextmenu", "wheel", "pointerdown", "pointerup", "pointermove", "touchstart", "touchend",
                  "touchmove" ];
  for (const kind of kinds)
    window.addEventListener(kind, function(event) {
      if (event.timeStamp < Module.zrnovkaStaleBefore) {
        event.stopImmediatePropagation();
        event.preventDefault();
      }
    }, {capture : true, passive : false});
});

EM_JS(void, MarkPageInputStale, (), { Module.zrnovkaStaleBefore = performance.now(); });

// The page scales the canvas down when the window would not fit (packaging/web/look.html.in).
EM_JS(void, FitPageAround, (int width, int height), {
  if (Module.zrnovkaFitAround)
    Module.zrnovkaFitAround(width, height);
});
// clang-format on

} // namespace

TWasmPlatform::TWasmPlatform() {
  const QDir fonts(QString::fromLatin1(FontFolder));
  for (const QString& face : fonts.entryList(QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(face));
  StandInLinuxFonts();
  WatchPageInput();
}

// What the browser holds back now comes once the handler running now has returned; the page
// drops it then. Nothing is left for the program to compare.
std::optional<TInputTime> TWasmPlatform::MarkInputQueuedUntilNow(QWidget&) {
  MarkPageInputStale();
  return std::nullopt;
}

TInputTime TWasmPlatform::InputTime(const QInputEvent& event) { return static_cast<TInputTime>(event.timestamp()); }

// Qt draws the frame itself, so it is known once the window exists. The page makes room
// for the whole window at once, so that it is placed on the screen it will be shown on.
std::optional<QMargins> TWasmPlatform::AskFrameExtents(QWidget& window) {
  window.winId();
  const QWindow* native = window.windowHandle();
  if (native == nullptr)
    return std::nullopt;
  const QMargins frame = native->frameMargins();
  const QSize outer = window.size().grownBy(frame);
  FitPageAround(outer.width(), outer.height());
  QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
  return frame;
}

// An error box stays open while the program goes on (there is no nested event loop on a
// page), so a window shown meanwhile goes under it, as it would wait behind it on the
// desktop, and the box keeps the input.
void TWasmPlatform::Raise(QWidget& window) {
  window.raise();
  if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && box != &window)
    box->raise();
}

void TWasmPlatform::RequestActivation(QWidget& window) {
  QWidget* box = QApplication::activeModalWidget();
  (box != nullptr ? box : &window)->activateWindow();
}
