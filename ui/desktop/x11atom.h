// Looking up an X atom by name; shared by the window hints and the X test and benchmark tools.
#pragma once

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace cashvale::ui {

// XCB_ATOM_NONE when the X server does not answer.
inline xcb_atom_t internatom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace cashvale::ui
