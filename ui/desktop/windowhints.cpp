// _NET_WM_STATE_SKIP_TASKBAR, set and cleared through the X connection Qt already has open.
#include "ui/desktop/windowhints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

#include "ui/desktop/x11atom.h"

namespace cashvale::ui {
namespace {

xcb_window_t rootof(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (!reply) return XCB_WINDOW_NONE;
  const xcb_window_t root = reply->root;
  std::free(reply);
  return root;
}

}  // namespace

std::optional<bool> windowmanagerruns() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_atom_t check = internatom(connection, "_NET_SUPPORTING_WM_CHECK");
  if (!screen || check == XCB_ATOM_NONE) return false;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool runs = reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) >= 4;
  std::free(reply);
  return runs;
}

bool leaveoutoftaskbar(QWidget* window) { return settaskbarentry(window, false); }

bool settaskbarentry(QWidget* window, bool listed) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !window) return false;
  xcb_connection_t* connection = x11->connection();
  if (!connection) return false;  // another platform, such as offscreen
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = internatom(connection, "_NET_WM_STATE");
  const xcb_atom_t skiptaskbar = internatom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skiptaskbar == XCB_ATOM_NONE) return false;

  if (window->isVisible()) {
    // A window on screen or minimised asks the window manager, as the EWMH prescribes.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state;
    message.data.data32[0] = listed ? 0 : 1;  // _NET_WM_STATE_REMOVE or _NET_WM_STATE_ADD
    message.data.data32[1] = skiptaskbar;
    message.data.data32[3] = 1;  // from a normal application
    xcb_send_event(connection, 0, rootof(connection, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  } else if (!listed) {
    // An unmapped window carries the state itself; Qt keeps it when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skiptaskbar);
  }
  xcb_flush(connection);
  return true;
}

}  // namespace cashvale::ui
