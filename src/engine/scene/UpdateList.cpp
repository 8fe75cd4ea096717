#include "engine/scene/UpdateList.h"

#include <algorithm>

namespace eng {

size_t UpdateList::FirstAtOrAfter(uint64_t order) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    return static_cast<size_t>(it - entries_.begin());
}

void UpdateList::Add(Component* c, uint64_t order) {
    const size_t at = FirstAtOrAfter(order);
    if (at < entries_.size() && entries_[at].order == order) {
        entries_[at].component = c;
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, c});
    if (!walking_) return;
    // Keep the walk on the component it is visiting, and its span over what it began with.
    if (order < walkEndOrder_) ++end_;
    if (at <= cursor_) ++cursor_;
}

void UpdateList::Remove(uint64_t order) {
    const size_t at = FirstAtOrAfter(order);
    if (at < entries_.size() && entries_[at].order == order) entries_[at].component = nullptr;
}

}  // namespace eng
