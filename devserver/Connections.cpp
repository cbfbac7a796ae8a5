/*
 * Finds live connections by walking the process's own descriptors under /proc and comparing the
 * two ends of each socket, then shuts down the ones that match. Both entry points share one walk,
 * which filters by local port; the callback then either checks the remote end as well or takes
 * whatever socket it is given. Descriptors that are not sockets drop out because the address
 * lookup on them fails.
 */
#include "devserver/Connections.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

namespace devserver {

namespace {

struct Endpoint {
    std::string address;
    int port = -1;
};

// The numeric flags avoid a DNS query and give the port as digits, which can be parsed; the
// address can then be compared as text.
std::optional<Endpoint> endpointOf(const sockaddr_storage& storage, socklen_t length) {
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&storage), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return std::nullopt;
    }
    Endpoint endpoint{host, -1};
    const std::string_view text(service);
    std::from_chars(text.data(), text.data() + text.size(), endpoint.port);
    return endpoint;
}

std::optional<Endpoint> localEndOf(int fd) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return std::nullopt;
    return endpointOf(storage, length);
}

std::optional<Endpoint> remoteEndOf(int fd) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return std::nullopt;
    return endpointOf(storage, length);
}

// Calls `visit(fd, remote end)` for each connected socket whose local port is localPort. A
// client socket of the same process has the server's port as its remote port, never as its
// local one, so it is never visited.
template <class Visit>
void forEachConnection(int localPort, Visit visit) {
    std::error_code error;
    std::filesystem::directory_iterator it("/proc/self/fd", error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        int fd = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc{}) continue;
        const auto local = localEndOf(fd);
        if (!local || local->port != localPort) continue;
        // The listening socket has the server's local port too, but no peer, so the lookup fails
        // and it is left alone.
        if (const auto remote = remoteEndOf(fd)) visit(fd, *remote);
    }
}

}  // namespace

void shutDownConnection(int localPort, const std::string& remoteAddr, int remotePort) {
    forEachConnection(localPort, [&](int fd, const Endpoint& remote) {
        // The comparison is textual, so remoteAddr must be in the numeric form getnameinfo writes,
        // such as 127.0.0.1.
        if (remote.port == remotePort && remote.address == remoteAddr) shutdown(fd, SHUT_RDWR);
    });
}

void shutDownConnections(int localPort) {
    forEachConnection(localPort, [](int fd, const Endpoint&) { shutdown(fd, SHUT_RDWR); });
}

}  // namespace devserver
