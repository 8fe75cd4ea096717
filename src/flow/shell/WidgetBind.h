#pragma once
// Binds a widget of a layout once, by path below the layout's root (hidden widgets too). A
// required widget that is missing is an error in the log naming the layout and the path.
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

namespace shell {

inline eng::GameObject* BindObject(const eng::GameObject& root, std::string_view path, bool required = true) {
    eng::GameObject* g = root.FindChild(path);
    if (!g && required) eng::Log::Error(fmt::format("{} has no widget {}", root.name(), path));
    return g;
}

template <class T>
T* Bind(const eng::GameObject& root, std::string_view path, bool required = true) {
    eng::GameObject* g = BindObject(root, path, required);
    T* t = g ? g->GetComponent<T>() : nullptr;
    if (g && !t && required) eng::Log::Error(fmt::format("{}: widget {} lacks its component", root.name(), path));
    return t;
}

inline void Show(eng::GameObject* g, bool show) {
    if (g) g->SetActive(show);
}

}  // namespace shell
