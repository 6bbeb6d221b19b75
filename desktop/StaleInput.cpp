#include "StaleInput.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr char MarkName[] = "_ZRNOVKA_INPUT_MARK";
constexpr char XInputName[] = "XInputExtension";

// The input events of the X Input extension that Qt reads keys, buttons, motion and touch from.
bool IsXInputInput(std::uint16_t type) { return (type >= 2 && type <= 6) || (type >= 18 && type <= 20); }

class TStaleInputFilter : public QAbstractNativeEventFilter {
public:
  explicit TStaleInputFilter(xcb_connection_t* connection) : Connection_(connection) {
    const auto atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(MarkName), MarkName), nullptr);
    if (atom != nullptr) {
      MarkAtom_ = atom->atom;
      std::free(atom);
    }
    const auto xinput = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, std::strlen(XInputName), XInputName), nullptr);
    if (xinput != nullptr) {
      XInputOpcode_ = xinput->present ? xinput->major_opcode : -1;
      std::free(xinput);
    }
  }

  // The server sends the mark's notice after every input event it has already sent us.
  void Mark(xcb_window_t window) {
    if (MarkAtom_ == XCB_NONE)
      return;
    xcb_change_property(Connection_, XCB_PROP_MODE_APPEND, window, MarkAtom_, XCB_ATOM_INTEGER, 8, 0, nullptr);
    xcb_flush(Connection_);
    ++MarksAhead_;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (MarksAhead_ == 0 || eventType != "xcb_generic_event_t")
      return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY:
      if (reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom != MarkAtom_)
        return false;
      --MarksAhead_;
      return true;
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
      return true;
    case XCB_GE_GENERIC: {
      const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
      return generic->extension == XInputOpcode_ && IsXInputInput(generic->event_type);
    }
    default:
      return false;
    }
  }

private:
  xcb_connection_t* Connection_;
  xcb_atom_t MarkAtom_ = XCB_NONE;
  int XInputOpcode_ = -1;
  int MarksAhead_ = 0;
};

} // namespace

void DropInputQueuedUntilNow(QWidget& window) {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr)
    return;
  // One filter for the program's life, installed on first use.
  static TStaleInputFilter* filter = [x11] {
    auto* made = new TStaleInputFilter(x11->connection());
    qGuiApp->installNativeEventFilter(made);
    return made;
  }();
  filter->Mark(static_cast<xcb_window_t>(window.window()->winId()));
}
