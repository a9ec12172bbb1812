// deafserver <socket path> <mark file>: a sound server that takes every connection
// and never answers. Writes the mark file at the first call; runs until killed.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: deafserver <socket path> <mark file>\n");
    return 2;
  }
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
  if (server < 0 || bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(server, 16) != 0) {
    std::perror("deafserver");
    return 1;
  }
  std::vector<int> callers;  // kept open, never read from nor written to
  for (;;) {
    const int caller = accept(server, nullptr, nullptr);
    if (caller < 0) continue;
    if (callers.empty()) std::ofstream(argv[2]) << "called\n";
    callers.push_back(caller);
  }
}
