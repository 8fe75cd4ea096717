/*
 * Keeps each request from Begin until a Poll finds an answer for its address, so the test's
 * polling decides when a transfer ends. Scripts are looked up at poll time, so one set while a
 * request is running still applies to it.
 */
#include "support/FakeHttpTransport.h"

namespace fakes {

void fakes::FakeHttpTransport::Reply(const std::string& url, long status, std::string body) {
    Script s;
    s.reply.status = status;
    s.reply.body = std::move(body);
    scripts_[url] = std::move(s);
}

void fakes::FakeHttpTransport::Fail(const std::string& url, Fault fault) {
    Script s;
    s.fault = true;
    s.kind = fault;
    scripts_[url] = std::move(s);
}

void fakes::FakeHttpTransport::Begin(Id id, const eng::HttpCall& call) {
    calls_.push_back(call);
    running_[id] = call;
}

// erase returns 0 for an id that is no longer running, so cancelling a finished request adds
// nothing.
void fakes::FakeHttpTransport::Cancel(Id id) { cancelled_ += static_cast<int>(running_.erase(id)); }

void fakes::FakeHttpTransport::Poll(const Finished& finished) {
    std::vector<std::pair<Id, eng::HttpReply>> done;
    for (auto it = running_.begin(); it != running_.end();) {
        auto s = scripts_.find(it->second.url);
        Script script = s != scripts_.end() ? s->second : Script{true, Fault::Refused, {}};
        // Such a request stays in running_ until it is cancelled or its address gets another
        // script.
        if (script.fault && script.kind == Fault::NoAnswer) {
            ++it;
            continue;
        }
        eng::HttpReply reply = script.reply;
        if (script.fault) {
            reply.networkError = true;
            reply.error = ErrorText(script.kind);
        }
        done.emplace_back(it->first, std::move(reply));
        it = running_.erase(it);
    }
    // Callbacks run after the loop over running_, so one that calls Begin or Cancel cannot
    // invalidate its iterator.
    for (auto& [id, reply] : done) finished(id, std::move(reply));
}

const char* fakes::FakeHttpTransport::ErrorText(Fault fault) {
    switch (fault) {
        case Fault::EmptyReply: return "Server returned nothing (no headers, no data)";
        case Fault::Garbage: return "Unsupported protocol";
        case Fault::NoAnswer: return "Timeout was reached";
        case Fault::Refused: return "Couldn't connect to server";
    }
    return "";
}

}  // namespace fakes
