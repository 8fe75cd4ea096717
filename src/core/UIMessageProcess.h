#pragma once
// The UI message broadcast: every registered listener gets each message at once, in
// registration order, with the same message. A listener may send further messages (they are
// delivered completely first), register listeners (reached in the same delivery) or remove
// them (a removed listener is not called again, and no other listener is skipped).
#include <functional>
#include <memory>
#include <vector>

#include "core/Immortal.h"
#include "core/UIMessage.h"

class UIMessageProcess : public Immortal<UIMessageProcess> {
public:
    using OnMessage = std::function<void(const UIMessage&)>;
    using ListenerId = int;

    void ProcessMessage(const UIMessage& message);
    // Appends; adding the same callable twice calls it twice. The id removes this entry.
    ListenerId AddListener(OnMessage listener);
    void RemoveListener(ListenerId id);
    int listenerCount() const;

private:
    struct Entry {
        ListenerId id;
        OnMessage call;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> listenerList;
    ListenerId nextId = 1;
    int depth = 0;  // deliveries in progress; removed entries are dropped when it is 0
};
