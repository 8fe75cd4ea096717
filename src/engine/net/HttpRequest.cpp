/*
 * Implements the shared handle to one web request. Get and Post pack their arguments into a call
 * for the current world's service, or return an already failed request when there is none. Copies
 * point at one State, which Finish fills once; error and text read as empty until then.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpService.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

// Returned by reference from the accessors, so it has to outlive the call.
const std::string kEmpty;

// Only a 2xx reply carries what was asked for. A redirect that was not followed (none to follow,
// or too many) or any other status is an error, though its body stays readable.
bool IsSuccessStatus(long status) { return status >= 200 && status < 300; }

HttpService* CurrentService() { return World::HasCurrent() ? HttpService::Of(World::Current()) : nullptr; }

HttpRequest SendThroughCurrentWorld(HttpCall call) {
    HttpService* service = CurrentService();
    if (!service) return HttpRequest::Failed("No network service");
    return service->Send(std::move(call));
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return SendThroughCurrentWorld({HttpCall::Method::Get, std::move(url), {}});
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form) {
    return SendThroughCurrentWorld({HttpCall::Method::Post, std::move(url), form.Encode()});
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form, double timeoutSeconds) {
    HttpCall call{HttpCall::Method::Post, std::move(url), form.Encode()};
    call.timeoutSeconds = timeoutSeconds;
    return SendThroughCurrentWorld(std::move(call));
}

std::optional<double> HttpRequest::ServiceTime() {
    HttpService* service = CurrentService();
    if (!service) return std::nullopt;
    return service->now();
}

HttpRequest HttpRequest::Failed(std::string error) {
    auto state = std::make_shared<State>();
    HttpReply reply;
    reply.networkError = true;
    reply.error = std::move(error);
    Finish(state, std::move(reply), false);
    return HttpRequest(state);
}

bool HttpRequest::isHttpError() const { return IsDone() && !isNetworkError() && !IsSuccessStatus(state_->reply.status); }

const std::string& HttpRequest::error() const { return IsDone() ? state_->reply.error : kEmpty; }

const std::string& HttpRequest::text() const { return IsDone() ? state_->reply.body : kEmpty; }

// A view into the shared state, so it is valid only while some copy of the request is alive.
std::span<const uint8_t> HttpRequest::bytes() const {
    const std::string& body = text();
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
}

void HttpRequest::OnDone(Callback callback) {
    if (!state_) return;
    if (state_->done) {
        if (callback) callback(*this);
        return;
    }
    state_->callback = std::move(callback);
}

// The condition captures the state, not the handle, so a temporary request can be awaited. An
// empty handle does not block here, although IsDone is false for it.
WaitAwaiter HttpRequest::operator co_await() const {
    auto state = state_;
    return Until([state] { return !state || state->done; });
}

void HttpRequest::Finish(const std::shared_ptr<State>& state, HttpReply reply, bool notify) {
    // The first ending wins: a reply after a time-out or an abort is dropped.
    if (!state || state->done) return;
    // A 404 without a text of its own gets "HTTP/1.1 404"; a text already present is kept.
    if (!reply.networkError && !IsSuccessStatus(reply.status) && reply.error.empty())
        reply.error = "HTTP/1.1 " + std::to_string(reply.status);
    state->done = true;
    state->reply = std::move(reply);
    // Moved out after done is set, so the callback sees a finished request, and whatever it
    // captured, perhaps a copy of this request, is released afterwards.
    Callback callback = std::move(state->callback);
    state->callback = nullptr;
    if (notify && callback) callback(HttpRequest(state));
}

}  // namespace eng
