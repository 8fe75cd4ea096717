/*
 * Holds one cancel function and runs it at most once, whether through Cancel, destruction or being
 * assigned over. A moved-from or default-made object holds none, so ending it does nothing.
 */
#pragma once
// Keeps an event handler registered while it lives; moving it moves the registration.
#include <functional>
#include <utility>

namespace eng {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~Subscription() { Cancel(); }
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Cancel();
            cancel_ = std::exchange(o.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Cancel() {
        // Emptied before the call, so a cancel function that re-enters Cancel finds nothing left
        // to run.
        if (auto c = std::exchange(cancel_, nullptr)) c();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

}  // namespace eng
