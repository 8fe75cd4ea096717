#pragma once
// A scripted transport for the faults a real server is hard to make: each address answers with
// a reply, an empty reply, garbage, a refused connection or nothing at all. Answers arrive on the
// poll after the request, like a real transfer. Unscripted addresses are refused.
#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace fakes {

class FakeHttpTransport final : public eng::HttpTransport {
public:
    enum class Fault { EmptyReply, Garbage, NoAnswer, Refused };

    void Reply(const std::string& url, long status, std::string body);
    void Fail(const std::string& url, Fault fault);

    void Begin(Id id, const eng::HttpCall& call) override;
    void Cancel(Id id) override;
    void Poll(const Finished& finished) override;

    const std::vector<eng::HttpCall>& calls() const { return calls_; }
    int cancelled() const { return cancelled_; }

    // The texts the libcurl transport gives for the same faults.
    static const char* ErrorText(Fault fault);

private:
    struct Script {
        bool fault = false;
        Fault kind = Fault::Refused;
        eng::HttpReply reply;
    };
    std::map<std::string, Script> scripts_;
    std::map<Id, eng::HttpCall> running_;
    std::vector<eng::HttpCall> calls_;
    int cancelled_ = 0;
};

}  // namespace fakes
