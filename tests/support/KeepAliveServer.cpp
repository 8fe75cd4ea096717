/*
 * Accepts connections on one thread and serves each on a thread of its own, which reads requests
 * in a loop until the client closes, a dropped path is asked for, a send falls short or the server
 * stops. The mutex guards the scripts, drops and arrival counts shared between those threads and
 * the test.
 */
#include "support/KeepAliveServer.h"
#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <strings.h>

namespace fakes {

namespace {

// The value of a header (case-insensitive name) in the header block, or empty.
std::string Header(const std::string& head, const char* name) {
    // The leading line break ties the match to the start of a header line, so neither the request
    // line nor text inside a value can match.
    const std::string key = std::string("\r\n") + name + ":";
    for (size_t at = 0; (at = head.find("\r\n", at)) != std::string::npos; at += 2) {
        if (strncasecmp(head.c_str() + at, key.c_str(), key.size()) != 0) continue;
        size_t b = at + key.size();
        while (b < head.size() && head[b] == ' ') ++b;
        // The last header has no line break after it; find then gives npos and substr runs to the
        // end of the block.
        return head.substr(b, head.find("\r\n", b) - b);
    }
    return {};
}

}  // namespace

KeepAliveServer::KeepAliveServer() {
    const LoopbackListener l = ListenOnLoopback(16);
    listener_ = l.fd;
    if (l.port == 0) return;
    port_ = l.port;
    acceptor_ = std::thread([this] { Accept(); });
}

KeepAliveServer::~KeepAliveServer() {
    stopping_ = true;
    // The acceptor is joined first because it adds to workers_; after that the vector can be
    // walked without a lock.
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& w : workers_) w.join();
    if (listener_ >= 0) ::close(listener_);
}

void KeepAliveServer::Script(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    bodies_[path] = std::move(body);
}

void KeepAliveServer::Drop(const std::string& path) {
    std::lock_guard lock(mutex_);
    drops_.insert(path);
}

int KeepAliveServer::Arrivals(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = arrivals_.find(path);
    return it == arrivals_.end() ? 0 : it->second;
}

void KeepAliveServer::Accept() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms timeout lets the loop notice stopping_ even when no client connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        ++connections_;
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

bool KeepAliveServer::ReadRequest(int fd, std::string& buffered, std::string& path) {
    size_t headEnd = std::string::npos;
    size_t need = 0;
    while (!stopping_) {
        if (headEnd == std::string::npos && (headEnd = buffered.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = buffered.substr(0, headEnd);
            // Total request size: a blank line found at offset 60 with Content-Length 5 gives 60 +
            // 4 + 5 = 69. A missing header counts as 0.
            need = headEnd + 4 + static_cast<size_t>(std::atol(Header(head, "Content-Length").c_str()));
            const size_t sp = head.find(' ');
            const size_t sp2 = head.find(' ', sp + 1);
            path = sp == std::string::npos || sp2 == std::string::npos ? "" : head.substr(sp + 1, sp2 - sp - 1);
            if (!path.empty() && path.front() == '/') path.erase(0, 1);
        }
        if (headEnd != std::string::npos && buffered.size() >= need) {
            // Bytes past this request stay in the buffer as the start of the next one.
            buffered.erase(0, need);
            return true;
        }
        pollfd in{fd, POLLIN, 0};
        if (::poll(&in, 1, 20) <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffered.append(chunk, static_cast<size_t>(n));
    }
    return false;
}

void KeepAliveServer::Serve(int fd) {
    std::string buffered, path;
    while (ReadRequest(fd, buffered, path)) {
        std::string body = "0";
        bool drop = false;
        {
            std::lock_guard lock(mutex_);
            // Counted before the drop is checked, so dropped requests show up in Arrivals too.
            ++arrivals_[path];
            drop = drops_.count(path) > 0;
            if (auto it = bodies_.find(path); it != bodies_.end()) body = it->second;
        }
        if (drop) break;
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body;
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test process.
        if (::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(reply.size())) break;
    }
    ::close(fd);
}

}  // namespace fakes
