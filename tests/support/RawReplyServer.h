#pragma once
// A socket on 127.0.0.1 that answers every connection with fixed bytes (none at all, or
// something that is not HTTP) and closes it: how a broken server looks to the real transport.
#include <atomic>
#include <string>
#include <thread>

namespace fakes {

class RawReplyServer {
public:
    explicit RawReplyServer(std::string reply);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void Serve();

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace fakes
