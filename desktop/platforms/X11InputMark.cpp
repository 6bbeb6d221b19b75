/*
 * Learns the server's time by touching a property of the window and waiting for the notice. Mark
 * sends the change and runs the event loop; the filter, called from within that loop, stores the
 * time in Seen_, which ends the wait. One watcher is installed on the first request and reused
 * afterwards.
 */
#include "desktop/platforms/X11InputMark.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstring>

namespace {

constexpr char MarkName[] = "_ZRNOVKA_INPUT_MARK";
// The round trip takes well under a millisecond; a server that does not answer in this
// time leaves the input alone.
constexpr int MarkWaitMs = 500;

} // namespace

class TX11InputMark::TMarkWatcher : public QAbstractNativeEventFilter {
public:
  explicit TMarkWatcher(TX11Connection connection) : Connection_(connection), MarkAtom_(connection.Atom(MarkName)) {}

  std::optional<unsigned long> Mark(xcb_window_t window) {
    if (MarkAtom_ == XCB_NONE)
      return std::nullopt;
    // A time left from an earlier call would end the loop below at once with a stale answer.
    Seen_.reset();
    // Appending zero bytes leaves the value as it was, yet the server still sends a
    // PropertyNotify.
    xcb_change_property(Connection_.Get(), XCB_PROP_MODE_APPEND, window, MarkAtom_, XCB_ATOM_INTEGER, 8, 0, nullptr);
    xcb_flush(Connection_.Get());
    const QDeadlineTimer deadline(MarkWaitMs);
    while (!Seen_ && !deadline.hasExpired())
      QCoreApplication::processEvents(
          QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::WaitForMoreEvents, 10);
    return Seen_;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t")
      return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by a client: 156 & 0x7f gives 28, PropertyNotify.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
      return false;
    const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notice->atom != MarkAtom_)
      return false;
    Seen_ = notice->time;
    // True ends the handling here, so Qt does not see the notice.
    return true;
  }

private:
  TX11Connection Connection_;
  xcb_atom_t MarkAtom_;
  std::optional<unsigned long> Seen_;
};

TX11InputMark::TX11InputMark(TX11Connection connection) : Connection_(connection) {}

// The watcher takes itself out of the application's filters as it goes.
TX11InputMark::~TX11InputMark() = default;

std::optional<unsigned long> TX11InputMark::AskServerTime(QWidget& window) {
  if (!Watcher_) {
    Watcher_ = std::make_unique<TMarkWatcher>(Connection_);
    QCoreApplication::instance()->installNativeEventFilter(Watcher_.get());
  }
  return Watcher_->Mark(TX11Connection::WindowOf(window));
}
