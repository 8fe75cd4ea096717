#pragma once
// A real HTTP server on 127.0.0.1 and an ephemeral port, served from a background thread of the
// test process. Tests script the answer per path and read back what was asked.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakes {

class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;                            // as sent
        std::map<std::string, std::string> params;  // form and query fields, decoded
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
    };
    using Handler = std::function<Answer(const Request&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    int port() const { return port_; }

    // Unscripted paths answer 404.
    void Script(const std::string& path, Handler handler);
    void Script(const std::string& path, int status, std::string body);
    // A path that takes the request and answers only when the server stops.
    void Hang(const std::string& path);

    std::vector<Request> Requests() const;
    int RequestCount(const std::string& path) const;

    // A port on 127.0.0.1 that nothing listens on: connecting is refused.
    static int RefusingPort();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace fakes
