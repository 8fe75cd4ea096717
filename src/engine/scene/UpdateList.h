#pragma once
// The components one per-frame hook (Update or LateUpdate) goes to, in creation order.
//
// The frame loop keeps idle components off it (switched off, or with the empty base hook), so
// a frame costs what the busy components cost. A walk visits what was created before it began,
// in order: a component listed again during a walk is visited if it sorts after the walk's
// position, exactly as if it had never left; one created during the walk waits for the next.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;

class UpdateList {
public:
    // Lists a component under its creation order (orders are unique and grow).
    void Add(Component* c, uint64_t order);
    // Unlists in place, so a walk's positions stay.
    void Remove(uint64_t order);

    // Visits every listed component created before nextOrder, in creation order.
    template <class Visit>
    void Walk(uint64_t nextOrder, Visit&& visit) {
        walking_ = true;
        walkEndOrder_ = nextOrder;
        // The frame loop walks up to the next order to be given, so mostly over the whole list.
        end_ = entries_.empty() || entries_.back().order < nextOrder ? entries_.size() : FirstAtOrAfter(nextOrder);
        for (cursor_ = 0; cursor_ < end_; ++cursor_)
            if (Component* c = entries_[cursor_].component) visit(c);
        walking_ = false;
    }
    // During a visit: whether the component visited is still listed (not destroyed by its hook).
    bool StillVisiting(const Component* c) const { return entries_[cursor_].component == c; }

    // Drops the gone entries and those drop(c) says, calling unlisted(c) for each live one dropped.
    template <class Drop, class Unlisted>
    void Prune(Drop&& drop, Unlisted&& unlisted) {
        std::erase_if(entries_, [&](const Entry& e) {
            if (!e.component) return true;
            if (!drop(e.component)) return false;
            unlisted(e.component);
            return true;
        });
    }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t order;
        Component* component;
    };
    size_t FirstAtOrAfter(uint64_t order) const;

    std::vector<Entry> entries_;  // sorted by order
    size_t cursor_ = 0;
    size_t end_ = 0;
    uint64_t walkEndOrder_ = 0;
    bool walking_ = false;
};

}  // namespace eng
