/*
 * Runs HTTP transfers side by side on one curl multi handle. Begin sets up an easy handle and
 * files it in transfers_ under the caller's id, which also travels in curl's private pointer so
 * that a finished message leads back to its entry. Poll reports the ids that could not start, lets
 * curl advance, then collects the ended transfers and hands out their replies. A filed easy handle
 * is released through Remove.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace eng {

namespace {

constexpr size_t kMaxBodyBytes = 16u << 20;
constexpr long kTimeoutMs = 20000;  // the service's frame-time limit is the one callers see

// Curl's global set-up is process-wide, so call_once runs it a single time however many transports
// are made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
};

namespace {

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlTransport::Transfer*>(user);
    const size_t n = size * count;
    // The limit is 16 * 1,048,576 = 16,777,216 bytes: a body of exactly that size passes, one byte
    // more fails. The flag lets ReplyOf tell this from other write errors.
    if (t->body.size() + n > kMaxBodyBytes) {
        t->tooLarge = true;
        return 0;  // makes curl fail the transfer
    }
    t->body.append(data, n);
    return n;
}

void Configure(CURL* easy, const HttpCall& call, CurlTransport::Transfer* t, HttpTransport::Id id) {
    curl_easy_setopt(easy, CURLOPT_URL, call.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Write);
    // Curl keeps this raw pointer for the whole transfer; the Transfer sits behind a unique_ptr,
    // so moving it into the map leaves its address unchanged.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (call.method == HttpCall::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // A POST goes out on a connection of its own that is closed after it: curl sends a
        // request again on another connection when a reused one turns out closed, and a POST
        // the server had already read would be taken twice.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes; without it
        // curl would stop at the first zero byte. The copy also means the call need not outlive
        // Begin.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(call.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, call.body.c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
}

HttpReply ReplyOf(CURL* easy, CURLcode code, CurlTransport::Transfer& t) {
    HttpReply reply;
    if (code != CURLE_OK) {
        reply.networkError = true;
        // The generic text only: curl's detailed one names hosts and ports.
        reply.error = t.tooLarge ? "Reply too large" : curl_easy_strerror(code);
        return reply;
    }
    // CURLE_OK only says that the exchange completed: a 404 arrives here too, with its status and
    // body.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(t.body);
    return reply;
}

}  // namespace

CurlTransport::CurlTransport() {
    GlobalInit();
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    while (!transfers_.empty()) Remove(transfers_.begin()->first);
    // The loop above has already detached the easy handles, which must happen before the multi
    // handle is cleaned up.
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

void CurlTransport::Begin(Id id, const HttpCall& call) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
        if (t->easy) curl_easy_cleanup(t->easy);
        failed_.push_back(id);
        return;
    }
    Configure(t->easy, call, t.get(), id);
    if (curl_multi_add_handle(Multi(multi_), t->easy) != CURLM_OK) {
        curl_easy_cleanup(t->easy);
        failed_.push_back(id);
        return;
    }
    transfers_[id] = std::move(t);
}

void CurlTransport::Cancel(Id id) {
    std::erase(failed_, id);
    Remove(id);
}

void CurlTransport::Poll(const Finished& finished) {
    // Exchanged for an empty list, so a callback whose new request fails to start adds to the next
    // poll's list, not to this one.
    for (Id id : std::exchange(failed_, {})) {
        HttpReply reply;
        reply.networkError = true;
        reply.error = "Failed to start the request";
        finished(id, std::move(reply));
    }
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    std::vector<std::pair<Id, HttpReply>> done;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        const auto id = static_cast<Id>(reinterpret_cast<uintptr_t>(priv));
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        done.emplace_back(id, ReplyOf(msg->easy_handle, msg->data.result, *it->second));
    }
    // Callbacks run only after curl's message queue is drained, because they may begin or cancel
    // transfers, and removing a handle invalidates its message. Each entry is removed before its
    // callback for the same reason.
    for (auto& [id, reply] : done) {
        Remove(id);
        finished(id, std::move(reply));
    }
}

void CurlTransport::Remove(Id id) {
    auto it = transfers_.find(id);
    // Cancel may name an id that never started or has already ended; that is a no-op.
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(Multi(multi_), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    transfers_.erase(it);
}

}  // namespace eng
