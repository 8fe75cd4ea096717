/*
 * Wraps an httplib server whose catch-all GET and POST routes lead to one Serve function, which
 * logs the request and runs the handler scripted for its path. The mutex in Impl guards the log,
 * the scripts and the stopping flag, because requests arrive on server threads while the test
 * reads and scripts. A handler runs without that lock.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>

namespace fakes {

struct fakes::LoopbackHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, Handler> scripts;
    std::vector<Request> requests;

    void Serve(const httplib::Request& in, httplib::Response& out) {
        Request r{in.method, in.path, in.body, {}};
        // A field sent more than once keeps the last value met here.
        for (const auto& [k, v] : in.params) r.params[k] = v;
        // The handler is copied out under the lock and called after it is released: a Hang handler
        // takes the same mutex itself, and a slow one would otherwise block Requests and Script.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            requests.push_back(r);
            auto it = scripts.find(in.path);
            if (it != scripts.end()) handler = it->second;
        }
        Answer a = handler ? handler(r) : Answer{404, "not found"};
        out.status = a.status;
        out.set_content(a.body, a.contentType.c_str());
    }
};

fakes::LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    auto serve = [this](const httplib::Request& in, httplib::Response& out) { impl_->Serve(in, out); };
    impl_->server.Get(".*", serve);
    impl_->server.Post(".*", serve);
    // Binding before the thread starts means the port is known at once; the constructor then waits
    // until the server is running, so a test can connect straight away.
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    while (!impl_->server.is_running()) std::this_thread::yield();
}

fakes::LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Hung handlers must be let go before the join below, which would otherwise wait on them
        // for good. Setting the flag under the lock keeps a handler from missing the wake-up
        // between its check and its wait.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->released.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string fakes::LoopbackHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void fakes::LoopbackHttpServer::Script(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts[path] = std::move(handler);
}

void fakes::LoopbackHttpServer::Script(const std::string& path, int status, std::string body) {
    Script(path, [status, body](const Request&) { return Answer{status, body}; });
}

void fakes::LoopbackHttpServer::Hang(const std::string& path) {
    Impl* impl = impl_.get();
    Script(path, [impl](const Request&) {
        std::unique_lock lock(impl->mutex);
        // The predicate also covers a request that arrives after stopping was set: it returns at
        // once.
        impl->released.wait(lock, [impl] { return impl->stopping; });
        return Answer{503, ""};
    });
}

std::vector<fakes::LoopbackHttpServer::Request> fakes::LoopbackHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

int fakes::LoopbackHttpServer::RequestCount(const std::string& path) const {
    int n = 0;
    for (const auto& r : Requests()) n += r.path == path ? 1 : 0;
    return n;
}

int fakes::LoopbackHttpServer::RefusingPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back; if any step fails,
    // the result stays 1.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 1;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0) ::close(fd);  // bound but never listening, then closed: connections are refused
    return port;
}

}  // namespace fakes
