#pragma once
// One web request as game code holds it. Made by Get or Post, it runs without blocking the
// frame and ends exactly once: with a reply, an HTTP error status or a network error (a transfer
// still running after 20 s of real time is one). Only a 2xx status is a success; on any other
// the status and body stay readable for protocols that answer in them. Copies share the same
// request.
//
//   eng::HttpRequest request = eng::HttpRequest::Post(address, eng::HttpForm().AddField("n", "1"));
//   co_await request;                 // inside an eng::Task; or poll request.IsDone()
//   if (!request.error().empty()) ... else Use(request.text());
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpTransport.h"
#include "engine/time/Coroutine.h"

namespace eng {

class HttpRequest {
public:
    using Callback = std::function<void(const HttpRequest&)>;

    // Sent through the current world's HTTP service.
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, const HttpForm& form);
    // A POST that ends as a network error after timeoutSeconds, when that is under the usual 20 s.
    static HttpRequest Post(std::string url, const HttpForm& form, double timeoutSeconds);
    // Seconds on the clock the current world's requests time out by; none without a service.
    static std::optional<double> ServiceTime();
    // A request that has already ended with a network error (no service to carry it).
    static HttpRequest Failed(std::string error);

    HttpRequest() = default;  // an empty handle reads as not done

    bool IsDone() const { return state_ && state_->done; }
    bool isNetworkError() const { return state_ && state_->reply.networkError; }
    // A reply whose status is not 2xx (redirects that were not followed included).
    bool isHttpError() const;
    // Empty while running and on success (a 2xx reply); the failure's text otherwise.
    const std::string& error() const;
    long status() const { return state_ ? state_->reply.status : 0; }
    const std::string& text() const;
    std::span<const uint8_t> bytes() const;

    // Called once when the request ends (at once when it already has); replaces an earlier one.
    void OnDone(Callback callback);

    // co_await request: resumes on the first frame step after it ended.
    WaitAwaiter operator co_await() const;

    // The service's side: the shared state of one request.
    struct State {
        bool done = false;
        HttpReply reply;
        Callback callback;
    };
    explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Ends the request once; later calls change nothing.
    static void Finish(const std::shared_ptr<State>& state, HttpReply reply, bool notify);

private:
    std::shared_ptr<State> state_;
};

}  // namespace eng
