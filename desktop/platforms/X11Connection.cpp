/*
 * Sends requests on the connection Qt holds and waits for each reply at once, so every such call
 * costs a round trip. The null error argument makes xcb drop the error itself, leaving a null
 * reply as the sign of failure.
 */
#include "desktop/platforms/X11Connection.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstring>

std::optional<TX11Connection> TX11Connection::OfApplication() {
  // Qt returns null here on platforms other than X11, such as offscreen.
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr)
    return std::nullopt;
  // Qt opens one connection for the application's life.
  return TX11Connection(x11->connection());
}

xcb_atom_t TX11Connection::Atom(const char* name) const {
  const TX11Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(Connection_, xcb_intern_atom(Connection_, 0, std::strlen(name), name), nullptr), std::free);
  return reply != nullptr ? reply->atom : XCB_NONE;
}

xcb_window_t TX11Connection::RootOf(xcb_window_t window) const {
  const TX11Reply<xcb_query_tree_reply_t> reply(
      xcb_query_tree_reply(Connection_, xcb_query_tree(Connection_, window), nullptr), std::free);
  return reply != nullptr ? reply->root : XCB_NONE;
}

TX11Reply<xcb_get_property_reply_t> TX11Connection::Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                                             std::uint32_t length) const {
  // A non-null reply may still be empty, as when the property has another type, so callers check
  // format and length too.
  return {
      xcb_get_property_reply(Connection_, xcb_get_property(Connection_, 0, window, property, type, 0, length), nullptr),
      std::free};
}

xcb_window_t TX11Connection::WindowOf(QWidget& widget) { return static_cast<xcb_window_t>(widget.window()->winId()); }
