/*
 * Posts a form and retries after network errors within one shared time limit, reporting each
 * failed attempt and then the final outcome.
 */
#include "online/ServerExchange.h"

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"

namespace {

constexpr double kBoundSeconds = eng::HttpService::kTimeoutSeconds;

}  // namespace

// The parameters are taken by value because the coroutine keeps using them after it has suspended,
// when the caller's own may be gone.
eng::Task PostExchange(std::string url, eng::HttpForm form, int attempts,
                       std::function<void(const std::string& error)> onNetworkError,
                       std::function<void(const ServerOutcome&)> done) {
    ServerOutcome outcome;
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        outcome.networkError = true;
        outcome.error = "No server address";
        if (onNetworkError) onNetworkError(outcome.error);
        if (done) done(outcome);
        co_return;
    }
    // One bound for the whole exchange: a retry gets only what the first attempt left of it.
    const std::optional<double> start = eng::HttpRequest::ServiceTime();
    for (int attempt = 1;; ++attempt) {
        double left = kBoundSeconds;
        // With a bound of 20 s, a first attempt that fails after 15 s leaves 5 s for the next. If
        // either clock reading is missing, the attempt gets the full bound.
        if (const auto now = eng::HttpRequest::ServiceTime(); start && now) left = kBoundSeconds - (*now - *start);
        // The first attempt always runs, even when attempts is 0 or less.
        if (attempt > 1 && left <= 0) break;
        eng::HttpRequest request = eng::HttpRequest::Post(url, form, left);
        co_await request;
        outcome.networkError = request.isNetworkError();
        outcome.error = outcome.networkError ? request.error() : std::string();
        outcome.body = outcome.networkError ? std::string() : request.text();
        if (!outcome.networkError) break;
        if (onNetworkError) onNetworkError(outcome.error);
        if (attempt >= attempts) break;
    }
    if (done) done(outcome);
}
