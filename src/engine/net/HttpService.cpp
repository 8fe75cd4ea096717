/*
 * Tracks running web requests between the transport that carries them and the handles that game
 * code holds. Send files the shared state and a deadline in pending_ under a fresh id, then starts
 * the transfer. Update polls, completes what finished and expires what is overdue. Whichever
 * ending comes first takes the entry out, so a later one for the same id finds nothing.
 */
#include "engine/net/HttpService.h"

#include <chrono>
#include <typeinfo>
#include <vector>

#include "engine/modules/Modules.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

HttpReply NetworkError(std::string text) {
    HttpReply reply;
    reply.networkError = true;
    reply.error = std::move(text);
    return reply;
}

}  // namespace

HttpService* HttpService::Of(World& world) {
    if (auto* c = world.RegisteredSingleton(typeid(HttpService))) return static_cast<HttpService*>(c);
    if (!world.canCreateSingletons()) return nullptr;
    GameObject* go = world.CreateObject("HttpService");
    world.KeepAcrossLoads(go);
    auto* service = go->AddComponent<HttpService>();
    service->transport_ = OpenHttpTransport();
    world.RegisterSingleton(typeid(HttpService), service);
    return service;
}

double HttpService::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// An empty function restores the steady clock, so now() has something to call.
void HttpService::SetClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(&SteadySeconds); }

void HttpService::SetTransport(std::unique_ptr<HttpTransport> transport) {
    // Must come before the swap, since the running ids are known only to the old transport.
    AbortAll(true);
    transport_ = std::move(transport);
}

HttpRequest HttpService::Send(HttpCall call) {
    if (!transport_) return HttpRequest::Failed("No network service");
    const HttpTransport::Id id = nextId_++;
    auto state = std::make_shared<HttpRequest::State>();
    // A call's own limit counts only between 0 and 20 seconds: 5 stays 5, while 0 or 30 gives 20.
    const double timeout =
        call.timeoutSeconds > 0 && call.timeoutSeconds < kTimeoutSeconds ? call.timeoutSeconds : kTimeoutSeconds;
    pending_[id] = {state, now() + timeout};
    transport_->Begin(id, call);
    return HttpRequest(state);
}


void HttpService::Update() {
    if (transport_) {
        std::vector<std::pair<HttpTransport::Id, HttpReply>> finished;
        // Replies are gathered first, so callbacks that send requests do not run inside the
        // transport's Poll.
        transport_->Poll([&](HttpTransport::Id id, HttpReply reply) { finished.emplace_back(id, std::move(reply)); });
        for (auto& [id, reply] : finished) Complete(id, std::move(reply));
    }
    // Expiry follows the poll, so a reply collected in this frame beats a deadline that passed in
    // the same frame.
    ExpireOverdue();
}

void HttpService::OnDestroy() {
    AbortAll(false);
    world().UnregisterSingleton(typeid(HttpService), this);
}

void HttpService::AbortAll(bool notify) {
    // The table is moved out, so a request sent from a callback stays out of this loop.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [id, p] : pending) {
        if (transport_) transport_->Cancel(id);
        HttpRequest::Finish(p.state, NetworkError("Request aborted"), notify);
    }
}

// Callbacks may send new requests, so the entry leaves the table before its callback runs.
void HttpService::Complete(HttpTransport::Id id, HttpReply reply) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    auto state = std::move(it->second.state);
    pending_.erase(it);
    HttpRequest::Finish(state, std::move(reply), true);
}

void HttpService::ExpireOverdue() {
    const double time = now();
    // Ids are collected first because Complete erases from pending_ and its callback may add to
    // it.
    std::vector<HttpTransport::Id> overdue;
    for (const auto& [id, p] : pending_)
        if (time >= p.deadline) overdue.push_back(id);
    for (HttpTransport::Id id : overdue) {
        if (transport_) transport_->Cancel(id);
        Complete(id, NetworkError("Request timeout"));
    }
}

}  // namespace eng
