/*
 * Answers connections one at a time on a background thread, which the constructor starts and the
 * destructor joins.
 */
#include "support/RawReplyServer.h"
#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fakes {

fakes::RawReplyServer::RawReplyServer(std::string reply) : reply_(std::move(reply)) {
    const LoopbackListener l = ListenOnLoopback(8);
    listener_ = l.fd;
    if (l.port == 0) return;
    port_ = l.port;
    thread_ = std::thread([this] { Serve(); });
}

fakes::RawReplyServer::~RawReplyServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    // Closed only after the join, since Serve() polls this descriptor until it returns.
    if (listener_ >= 0) ::close(listener_);
}

void fakes::RawReplyServer::Serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms timeout bounds how long a stop goes unnoticed while idle.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        char buffer[4096];
        pollfd in{fd, POLLIN, 0};
        // Closing with unread input can reset the connection and lose the reply.
        if (::poll(&in, 1, 500) > 0) (void)::recv(fd, buffer, sizeof buffer, 0);  // the request
        if (!reply_.empty()) (void)::send(fd, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(fd);
    }
}

}  // namespace fakes
