#pragma once
// A dictionary that iterates in insertion order: the tables' lookups rely on row order
// ("the first row in table order"), which a hash or tree map would lose.
//
// Copies share their entries until one of them is changed (then that one copies them first):
// every world's table dictionaries are the ones built once from the tables, not copies of
// every row. So a pointer got before a shared map changes still shows the entries as they were,
// and a reference from GetOrAdd kept past a copy of its map changes the copy too.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    // A copy shares; there is no move (a moved-from map would have no entries to point to).
    OrderedMap(const OrderedMap&) = default;
    OrderedMap& operator=(const OrderedMap&) = default;

    const V* Find(const K& key) const {
        auto it = data_->index.find(key);
        return it == data_->index.end() ? nullptr : &data_->entries[it->second].second;
    }
    bool Contains(const K& key) const { return data_->index.count(key) != 0; }

    // Adds the value unless the key is present; true when it was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        Data& d = Own();
        d.index.emplace(key, d.entries.size());
        d.entries.emplace_back(key, std::move(value));
        return true;
    }
    // The value of the key, made default on the key's first use.
    V& GetOrAdd(const K& key) {
        Data& d = Own();
        auto it = d.index.find(key);
        if (it != d.index.end()) return d.entries[it->second].second;
        d.index.emplace(key, d.entries.size());
        d.entries.emplace_back(key, V{});
        return d.entries.back().second;
    }
    // Room for this many keys, so filling from a table moves no entry twice.
    void Reserve(std::size_t count) {
        Data& d = Own();
        d.entries.reserve(count);
        d.index.reserve(count);
    }
    void Clear() { data_ = Empty(); }

    std::size_t size() const { return data_->entries.size(); }
    bool empty() const { return data_->entries.empty(); }
    auto begin() const { return data_->entries.cbegin(); }
    auto end() const { return data_->entries.cend(); }

private:
    struct Data {
        std::vector<Entry> entries;
        std::unordered_map<K, std::size_t> index;
    };
    static const std::shared_ptr<Data>& Empty() {
        static const std::shared_ptr<Data> empty = std::make_shared<Data>();
        return empty;
    }
    // The entries to change: this map's own (copied first while another map shares them).
    Data& Own() {
        if (data_.use_count() != 1) data_ = std::make_shared<Data>(*data_);
        return *data_;
    }

    std::shared_ptr<Data> data_ = Empty();
};
