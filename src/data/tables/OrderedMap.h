#pragma once
// A dictionary that iterates in insertion order: the tables' lookups rely on row order
// ("the first row in table order"), which a hash or tree map would lose.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    // Adds the value unless the key is present; true when it was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // The value of the key, made default on the key's first use.
    V& GetOrAdd(const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // Room for this many keys, so filling from a table moves no entry twice.
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};
