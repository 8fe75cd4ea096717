/*
 * Runs an HTTP server on a free loopback port in a thread of its own. Serve logs each request and
 * then picks one reply: a fault queued for the path, else an answer set for it, else what the
 * handler returns. The log, faults and answers are shared with the test's thread under Impl's
 * mutex. The handler is called without that mutex and must guard its own state.
 */
#include "support/ProtocolServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

struct ProtocolServer::Impl {
    Handler handler;
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    // Tests step their frames without pausing, so the client's 20 s frame-time bound passes
    // long before a slow reply.
    std::chrono::milliseconds slowDelay{2000};
    std::vector<Request> requests;
    std::map<std::string, std::deque<ServerFault>> faults;
    std::map<std::string, std::pair<int, std::string>> answers;

    void Serve(const httplib::Request& in, httplib::Response& out) {
        // Paths lose their leading slash, so "/sendscore" is matched, logged and handled as
        // "sendscore".
        Request r{in.path.substr(in.path.empty() ? 0 : 1), in.body, {}};
        for (const auto& [k, v] : in.params) r.params[k] = v;
        std::optional<ServerFault> fault;
        std::optional<std::pair<int, std::string>> answer;
        {
            std::lock_guard lock(mutex);
            requests.push_back(r);
            auto f = faults.find(r.path);
            if (f != faults.end() && !f->second.empty()) {
                fault = f->second.front();
                f->second.pop_front();
            }
            auto a = answers.find(r.path);
            // A fault leaves a set answer in place for a later request to the same path.
            if (!fault && a != answers.end()) {
                answer = a->second;
                answers.erase(a);
            }
        }
        if (answer) {
            out.status = answer->first;
            out.set_content(answer->second, "text/plain");
            return;
        }
        if (!fault) {
            out.set_content(handler(r), "text/plain");
            return;
        }
        // Of the faults only SlowReply runs the handler; the others leave the handler's state as
        // if the request had not come.
        switch (*fault) {
            case ServerFault::EmptyReply: out.set_content("", "text/plain"); break;
            case ServerFault::Garbage: out.set_content("<html>busy</html>", "text/html"); break;
            case ServerFault::WrongCode: out.set_content("7", "text/plain"); break;
            case ServerFault::Status500:
                out.status = 500;
                out.set_content("Internal Server Error", "text/plain");
                break;
            case ServerFault::SlowReply: {
                // The reply is made now and sent late: it tells of the state as it was.
                std::string body = handler(r);
                std::unique_lock lock(mutex);
                // Waiting on the condition releases the mutex, so other requests go on meanwhile,
                // and the destructor can cut the delay short.
                stopped.wait_for(lock, slowDelay, [this] { return stopping; });
                lock.unlock();
                out.set_content(body, "text/plain");
                break;
            }
            case ServerFault::CutReply:
            case ServerFault::DroppedConnection: {
                const std::string full = "1&1&1&1&1&1";
                const size_t sent = *fault == ServerFault::CutReply ? 3 : 0;
                // The announced length is 11 + 20 = 31 bytes, but only "1&1" or nothing is
                // written, so the client sees a body that ends too early.
                out.set_content_provider(full.size() + 20, "text/plain",
                                         [full, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset == 0 && sent > 0) sink.write(full.data(), sent);
                                             return false;  // closes the connection mid-reply
                                         });
                break;
            }
        }
    }
};

ProtocolServer::ProtocolServer(Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
    auto serve = [this](const httplib::Request& in, httplib::Response& out) { impl_->Serve(in, out); };
    // One request per connection: nothing waits on a kept-alive socket when the server stops.
    impl_->server.set_keep_alive_max_count(1);
    impl_->server.Post(".*", serve);
    impl_->server.Get(".*", serve);
    // Binding before the thread starts makes the port known to BaseUrl, and the constructor
    // returns only once the server is running.
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    while (!impl_->server.is_running()) std::this_thread::yield();
}

ProtocolServer::~ProtocolServer() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex, so a slow reply about to wait cannot miss the wake-up. Waking comes
        // before the join, which would otherwise last until the delay ran out.
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string ProtocolServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

// Faults queue per path and each request uses up one: Garbage twice, then Status500 once, makes
// the third request get the 500.
void ProtocolServer::Fail(const std::string& path, ServerFault fault, int times) {
    std::lock_guard lock(impl_->mutex);
    for (int i = 0; i < times; ++i) impl_->faults[path].push_back(fault);
}

void ProtocolServer::ClearFaults() {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
}

void ProtocolServer::SetSlowDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(impl_->mutex);
    impl_->slowDelay = delay;
}

// Holds for one request; a second call before that request replaces the first answer.
void ProtocolServer::Answer(const std::string& path, int status, std::string body) {
    std::lock_guard lock(impl_->mutex);
    impl_->answers[path] = {status, std::move(body)};
}

std::vector<ProtocolServer::Request> ProtocolServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

// Counts requests met with a fault or a set answer too, since Serve logs before it chooses the
// reply.
int ProtocolServer::RequestCount(const std::string& path) const {
    int n = 0;
    for (const auto& r : Requests()) n += r.path == path ? 1 : 0;
    return n;
}
