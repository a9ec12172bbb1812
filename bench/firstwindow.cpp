// Times a program from its start until a top-level window with a given title is mapped on the X server.
// usage: firstwindow TITLE PROGRAM [ARGS...]
// Prints the milliseconds, then the program's resident memory in kB a second
// later, when it has settled (for the game: its tunes loaded); the program is then ended.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

#include "ui/desktop/x11atom.h"

namespace {

std::string titleof(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  auto* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 256), nullptr);
  std::string title;
  if (reply)
    title.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  free(reply);
  return title;
}

long residentkilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string field;
  long kilobytes = 0;
  while (status >> field)
    if (field == "VmRSS:" && status >> kilobytes) break;
  return kilobytes;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: firstwindow TITLE PROGRAM [ARGS...]\n");
    return 2;
  }
  const std::string wanted = argv[1];
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "firstwindow: no X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t netwmname = cashvale::ui::internatom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = cashvale::ui::internatom(connection, "UTF8_STRING");
  xcb_flush(connection);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int result = 1;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
    const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
    free(event);
    if (!mapped) continue;
    if (titleof(connection, window, netwmname, utf8) == wanted ||
        titleof(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == wanted) {
      const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
      std::this_thread::sleep_for(std::chrono::seconds(1));  // drawn, and the tunes loaded
      std::printf("%.1f %ld\n", elapsed.count(), residentkilobytes(child));
      result = 0;
      break;
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(connection);
  return result;
}
