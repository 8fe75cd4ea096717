#pragma once
// A listening TCP socket on a free loopback port, for the test servers that speak raw sockets.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace fakes {

// The listening socket (or -1) and its port (0 when it could not listen).
struct LoopbackListener {
    int fd = -1;
    int port = 0;
};

inline LoopbackListener ListenOnLoopback(int backlog) {
    LoopbackListener l;
    l.fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (l.fd < 0 || ::bind(l.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(l.fd, backlog) != 0 || ::getsockname(l.fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return l;
    l.port = ntohs(addr.sin_port);
    return l;
}

}  // namespace fakes
