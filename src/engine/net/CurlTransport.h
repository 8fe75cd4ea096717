#pragma once
// HTTP and HTTPS over libcurl's multi interface: Poll never waits on the network.
// Redirects are followed (http and https only); a reply body over 16 MiB fails the transfer.
// A POST never shares a connection, so nothing below the caller sends it twice.
#include <map>
#include <memory>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace eng {

class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Begin(Id id, const HttpCall& call) override;
    void Cancel(Id id) override;
    void Poll(const Finished& finished) override;

    struct Transfer;

private:
    void Remove(Id id);

    void* multi_ = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> transfers_;
    std::vector<Id> failed_;  // could not start; reported on the next poll
};

}  // namespace eng
