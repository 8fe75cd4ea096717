#pragma once
// Tags requests so that a reply arriving after the reply to a newer request of the same kind
// is not applied over the newer state. Kinds are texts such as "getmyrank/4" or "getrankpage/0".
#include <cstdint>
#include <map>
#include <string>

class ReplyOrder {
public:
    // The tag of a new request of that kind.
    uint64_t Issue() { return ++lastIssued_; }
    // True when the reply may be applied: no reply to a newer request of the kind came first.
    bool Accept(const std::string& kind, uint64_t tag) {
        uint64_t& newest = newestApplied_[kind];
        if (tag < newest) return false;
        newest = tag;
        return true;
    }

private:
    uint64_t lastIssued_ = 0;
    std::map<std::string, uint64_t> newestApplied_;
};
