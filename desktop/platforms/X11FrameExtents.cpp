#include "desktop/platforms/X11FrameExtents.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace {

// A window manager answers within milliseconds, a busy one later; one that says it can
// but does not costs the first show no more than this.
constexpr int AnswerWaitMs = 1000;
constexpr unsigned long PollMs = 2;

// Whether the window manager running on that root says it answers frame requests.
bool AnswersFrameRequests(const TX11Connection& connection, xcb_window_t root, xcb_atom_t request) {
  const xcb_atom_t supported = connection.Atom("_NET_SUPPORTED");
  if (supported == XCB_NONE)
    return false;
  const auto reply = connection.Property(root, supported, XCB_ATOM_ATOM, 4096);
  if (reply == nullptr || reply->format != 32)
    return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, atoms + count, request) != atoms + count;
}

// Left, right, top and bottom, once the window manager has set them.
std::optional<QMargins> ReadExtents(const TX11Connection& connection, xcb_window_t window, xcb_atom_t extents) {
  const auto reply = connection.Property(window, extents, XCB_ATOM_CARDINAL, 4);
  if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
    return std::nullopt;
  const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

} // namespace

std::optional<QMargins> TX11FrameExtents::Ask(QWidget& window) {
  if (LeftUnanswered_)
    return std::nullopt;
  const TX11Connection& connection = Connection_;
  const xcb_window_t id = TX11Connection::WindowOf(window);
  const xcb_window_t root = connection.RootOf(id);
  const xcb_atom_t request = connection.Atom("_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = connection.Atom("_NET_FRAME_EXTENTS");
  if (root == XCB_NONE || request == XCB_NONE || extents == XCB_NONE ||
      !AnswersFrameRequests(connection, root, request))
    return std::nullopt;

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection.Get(), 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection.Get());

  const QDeadlineTimer deadline(AnswerWaitMs);
  for (;;) {
    if (const std::optional<QMargins> margins = ReadExtents(connection, id, extents))
      return margins;
    if (deadline.hasExpired()) {
      LeftUnanswered_ = true;
      return std::nullopt;
    }
    QThread::msleep(PollMs);
  }
}
