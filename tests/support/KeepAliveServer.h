#pragma once
// A plain HTTP/1.1 server on 127.0.0.1 that keeps its connections open between requests, as
// most web servers do, and breaks one way on demand: a path set to drop has its request read in
// full and its connection closed without a byte of reply. Counts every request that arrives, so
// a test sees how often a client's request really reached the server.
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fakes {

class KeepAliveServer {
public:
    KeepAliveServer();
    ~KeepAliveServer();
    KeepAliveServer(const KeepAliveServer&) = delete;
    KeepAliveServer& operator=(const KeepAliveServer&) = delete;

    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // The body a path (without the leading "/") answers with status 200; unscripted paths "0".
    void Script(const std::string& path, std::string body);
    // Every request to the path is read and its connection closed with no reply.
    void Drop(const std::string& path);
    int Arrivals(const std::string& path) const;
    // Connections accepted so far.
    int Connections() const { return connections_; }

private:
    void Accept();
    void Serve(int fd);
    // Reads one request; false when the connection closed or the server stops.
    bool ReadRequest(int fd, std::string& buffered, std::string& path);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::set<std::string> drops_;
    std::map<std::string, int> arrivals_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace fakes
