#pragma once
// The program's connection to the X server, the one Qt opened, and the few requests the
// X11 platform makes on it directly: atoms, a window's root, a window's property.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

class QWidget;

// A reply of the X server, freed as xcb asks.
template <class T> using TX11Reply = std::unique_ptr<T, decltype(&std::free)>;

class TX11Connection {
public:
  // The application's connection; none when it does not run on an X server.
  static std::optional<TX11Connection> OfApplication();

  xcb_connection_t* Get() const { return Connection_; }
  // The atom of that name, created if need be; XCB_NONE when the server did not answer.
  xcb_atom_t Atom(const char* name) const;
  xcb_window_t RootOf(xcb_window_t window) const;
  // Up to `length` 32-bit units of the property, or nullptr when the window has none.
  TX11Reply<xcb_get_property_reply_t> Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                               std::uint32_t length) const;
  // The X window of the widget's top-level window, created if need be.
  static xcb_window_t WindowOf(QWidget& widget);

private:
  explicit TX11Connection(xcb_connection_t* connection) : Connection_(connection) {}
  xcb_connection_t* Connection_;
};
