#pragma once
// What a component works out from its template node while it loads (the clips it parses, say),
// kept with that node for the next object built from it. A template's tree never changes while
// it lives, so the value would come out the same; every world gets the one value, read-only.
// Only the very node a template build hands to Load is kept for: a Load called with any other
// JSON works its value out each time, and a node whose tree is gone is worked out anew.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <typeinfo>

namespace eng {

namespace detail {
std::shared_ptr<const void> TemplateKept(const nlohmann::json& node, const std::type_info& kind,
                                         const std::function<std::shared_ptr<const void>()>& make);
}  // namespace detail

// The value of this kind kept for the node, made by make() (returning T) the first time.
template <class T, class Make>
std::shared_ptr<const T> TemplateKept(const nlohmann::json& node, Make&& make) {
    return std::static_pointer_cast<const T>(detail::TemplateKept(
        node, typeid(T), [&make]() -> std::shared_ptr<const void> { return std::make_shared<const T>(make()); }));
}

// Set by a template build around one component's Load: the node it reads and the tree it is in.
class TemplateLoading {
public:
    TemplateLoading(const nlohmann::json& node, const std::shared_ptr<const nlohmann::json>& tree);
    ~TemplateLoading();
    TemplateLoading(const TemplateLoading&) = delete;
    TemplateLoading& operator=(const TemplateLoading&) = delete;

private:
    const nlohmann::json* node_;
    const std::shared_ptr<const nlohmann::json>* tree_;
    const TemplateLoading* outer_;
    friend std::shared_ptr<const void> detail::TemplateKept(const nlohmann::json&, const std::type_info&,
                                                            const std::function<std::shared_ptr<const void>()>&);
};

}  // namespace eng
