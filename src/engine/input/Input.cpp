#include "engine/input/Input.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {

// Handlers by id; delivery walks a snapshot of the ids so handlers can change the list.
template <class Handler>
class HandlerList {
public:
    Subscription Add(Handler h) {
        const int id = ++lastId_;
        entries_.emplace_back(id, std::move(h));
        return Subscription([this, id] { std::erase_if(entries_, [id](auto& e) { return e.first == id; }); });
    }
    template <class... Args>
    void Deliver(Args&&... args) {
        std::vector<int> ids;
        for (auto& e : entries_) ids.push_back(e.first);
        for (int id : ids)
            for (auto& e : entries_)
                if (e.first == id) {
                    Handler h = e.second;  // the entry may go while it runs
                    h(args...);
                    break;
                }
    }

private:
    std::vector<std::pair<int, Handler>> entries_;
    int lastId_ = 0;
};

HandlerList<std::function<void()>>& BackHandlers() {
    static HandlerList<std::function<void()>> list;
    return list;
}

HandlerList<std::function<void(std::string_view)>>& KeyHandlers() {
    static HandlerList<std::function<void(std::string_view)>> list;
    return list;
}

}  // namespace

Subscription Input::OnBack(std::function<void()> handler) { return BackHandlers().Add(std::move(handler)); }

void Input::PressBack() { BackHandlers().Deliver(); }

Subscription Input::OnKeyDown(std::function<void(std::string_view)> handler) {
    return KeyHandlers().Add(std::move(handler));
}

void Input::PressKey(std::string_view key) {
    const std::string copy(key);  // the caller's buffer may not outlive a handler's changes
    KeyHandlers().Deliver(std::string_view(copy));
}

}  // namespace eng
