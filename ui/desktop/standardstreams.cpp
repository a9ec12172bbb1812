// A closed standard descriptor gets /dev/null: open() always takes the lowest free number.
#include "ui/desktop/standardstreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace cashvale::ui {

void openclosedstandardstreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", O_RDWR);
    // A lower number cannot be free by now, so it is fd; anything else is not ours to keep.
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}

}  // namespace cashvale::ui
