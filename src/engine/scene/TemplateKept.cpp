#include "engine/scene/TemplateKept.h"

#include <cstddef>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

const TemplateLoading* g_loading = nullptr;

struct Key {
    const nlohmann::json* node;
    const std::type_info* kind;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<const void*>()(k.node) * 31 + std::hash<const void*>()(k.kind);
    }
};

// The tree is held weakly: while it lives the node's address is that node, and once it is gone
// the address may be another's, so the entry no longer counts.
struct Entry {
    std::weak_ptr<const nlohmann::json> tree;
    std::shared_ptr<const void> value;
};

struct Kept {
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::size_t sweepAt = 64;
};

Kept& Store() {
    static auto* kept = new Kept;  // kept to the end, as the parsed templates are
    return *kept;
}

}  // namespace

TemplateLoading::TemplateLoading(const nlohmann::json& node, const std::shared_ptr<const nlohmann::json>& tree)
    : node_(&node), tree_(&tree), outer_(g_loading) {
    g_loading = this;
}

TemplateLoading::~TemplateLoading() { g_loading = outer_; }

namespace detail {

std::shared_ptr<const void> TemplateKept(const nlohmann::json& node, const std::type_info& kind,
                                         const std::function<std::shared_ptr<const void>()>& make) {
    if (!g_loading || g_loading->node_ != &node || !*g_loading->tree_) return make();
    Kept& kept = Store();
    const Key key{&node, &kind};
    if (auto it = kept.entries.find(key); it != kept.entries.end() && !it->second.tree.expired())
        return it->second.value;
    auto value = make();
    kept.entries[key] = {*g_loading->tree_, value};
    // Trees built once and let go (screens, JSON made in code) leave entries behind: they are
    // swept whenever the store has doubled since the last sweep.
    if (kept.entries.size() >= kept.sweepAt) {
        std::erase_if(kept.entries, [](const auto& e) { return e.second.tree.expired(); });
        kept.sweepAt = 2 * kept.entries.size() + 64;
    }
    return value;
}

}  // namespace detail
}  // namespace eng
