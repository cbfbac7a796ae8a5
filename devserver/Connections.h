// Hanging up on the devserver's clients. The HTTP library gives a handler no hold on its
// connection, so the socket is found among the process's descriptors by its two ends.
#pragma once

#include <string>

namespace devserver {

// Shuts down (without closing: the library still owns the descriptor and closes it) the
// accepted connection from remoteAddr:remotePort to the server on localPort.
void shutDownConnection(int localPort, const std::string& remoteAddr, int remotePort);

// Shuts down every accepted connection of the server on localPort, so that no worker waits
// on an idle keep-alive connection or a slow client while the server stops.
void shutDownConnections(int localPort);

}  // namespace devserver
