// Asks a window's program whether its event loop still runs: sends _NET_WM_PING
// and waits for the answer. usage: xping WINDOW-ID [TIMEOUT-MS]; exits 0 on an
// answer, 1 on none in time, and 3 when there is no such window (any more).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

#include "ui/desktop/x11atom.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: xping WINDOW-ID [TIMEOUT-MS]\n");
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const int timeout = argc > 2 ? std::atoi(argv[2]) : 5000;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return 2;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // The answer comes back to the root window as a client message, sent for
  // structure notify or substructure redirect. Notify is enough; redirect would
  // make this tool the window manager for a moment and swallow map requests.
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);

  const xcb_atom_t protocols = cashvale::ui::internatom(connection, "WM_PROTOCOLS");
  const xcb_atom_t ping = cashvale::ui::internatom(connection, "_NET_WM_PING");
  const uint32_t stamp = 12345;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = protocols;
  message.data.data32[0] = ping;
  message.data.data32[1] = stamp;
  message.data.data32[2] = window;
  const xcb_void_cookie_t sent =
      xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  if (xcb_generic_error_t* error = xcb_request_check(connection, sent)) {
    free(error);  // the window was destroyed, as when another one replaces it
    xcb_disconnect(connection);
    return 3;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&fd, 1, 50);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool answer = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                          reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[0] == ping &&
                          reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[1] == stamp;
      free(event);
      if (answer) {
        xcb_disconnect(connection);
        return 0;
      }
    }
  }
  xcb_disconnect(connection);
  return 1;
}
