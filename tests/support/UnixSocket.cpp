/*
 * Binding creates the directory entry, and closing the socket does not remove it, so the entry
 * stays until someone deletes it.
 */
#include "tests/support/UnixSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

bool MakeSocket(const std::string& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return bound;
}
