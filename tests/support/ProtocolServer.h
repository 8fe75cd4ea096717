#pragma once
// A loopback HTTP server (127.0.0.1, an ephemeral port, a background thread) that answers form
// POSTs with the text its protocol handler writes, and breaks on demand the way real servers
// break: the base of the loopback rank and league servers.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class ServerFault {
    EmptyReply,     // 200 with no body
    Garbage,        // 200 with a body that is not the reply grammar
    CutReply,       // the body stops short of its announced length and the connection closes
    WrongCode,      // 200 with a result code no request lists ("7")
    SlowReply,      // answers only after the client's bound has passed (or the server stops)
    DroppedConnection,  // headers, then the connection closes before any body
    Status500,      // status 500 with an error page
};

class ProtocolServer {
public:
    struct Request {
        std::string path;  // without the leading "/"
        std::string body;  // the form as sent
        std::map<std::string, std::string> params;
    };
    // The reply body of a request (status 200).
    using Handler = std::function<std::string(const Request&)>;

    explicit ProtocolServer(Handler handler);
    ~ProtocolServer();
    ProtocolServer(const ProtocolServer&) = delete;
    ProtocolServer& operator=(const ProtocolServer&) = delete;

    int port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:<port>/"

    // The next `times` requests to the path break this way (the state is not touched).
    void Fail(const std::string& path, ServerFault fault, int times = 1);
    void ClearFaults();
    // How long a slow reply waits, in real time (2 s unless set).
    void SetSlowDelay(std::chrono::milliseconds delay);
    // The next request to the path gets this answer instead of the handler's.
    void Answer(const std::string& path, int status, std::string body);

    std::vector<Request> Requests() const;
    int RequestCount(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};
