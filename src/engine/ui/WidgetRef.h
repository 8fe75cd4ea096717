#pragma once
// A widget a page or popup uses, named once by its path below the page's root and bound in
// Awake:
//
//   eng::WidgetRef<eng::Text> title{"Panel/Title"};
//   eng::WidgetRef<eng::GameObject> badge{"Panel/Badge", eng::WidgetRef<eng::GameObject>::kOptional};
//   void Awake() override { eng::BindWidgets(gameObject(), title, badge); }
//
// A required widget that is missing (no object at the path, or no component of the type) is an
// error line naming the path, so the content test that builds every layout fails on it; an
// optional one is simply empty. A bound widget reads as a plain pointer.
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace eng {

class WidgetRefBase {
public:
    static constexpr bool kRequired = true;
    static constexpr bool kOptional = false;

    const std::string& path() const { return path_; }
    bool required() const { return required_; }

protected:
    WidgetRefBase(std::string path, bool required) : path_(std::move(path)), required_(required) {}
    // The object at the path; null, with an error line when required, if there is none.
    GameObject* FindObject(const GameObject& root) const;
    // The error line for a required widget whose object lacks the component.
    void ReportNoComponent(const GameObject& root, const std::type_info& type) const;

private:
    std::string path_;
    bool required_;
};

template <class T>
class WidgetRef : public WidgetRefBase {
public:
    explicit WidgetRef(std::string path, bool required = kRequired) : WidgetRefBase(std::move(path), required) {}

    // Finds the widget below root (again, if bound before) and keeps it.
    T* Bind(const GameObject& root) {
        widget_ = nullptr;
        GameObject* g = FindObject(root);
        if (!g) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            widget_ = g;
        } else {
            widget_ = g->GetComponent<T>();
            if (!widget_ && required()) ReportNoComponent(root, typeid(T));
        }
        return widget_;
    }

    T* get() const { return widget_; }
    operator T*() const { return widget_; }
    T* operator->() const { return widget_; }

private:
    T* widget_ = nullptr;
};

// Binds every reference below the same root; false when a required one is missing (each such
// one has its error line), so a widget that cannot work stays still instead of calling through it.
template <class... Refs>
bool BindWidgets(const GameObject& root, Refs&... refs) {
    bool complete = true;
    ((complete = (refs.Bind(root) != nullptr || !refs.required()) && complete), ...);
    return complete;
}

// The same binding for a widget kept in a plain pointer (rows built from a side's name, arrays).
template <class T>
T* BindWidget(const GameObject& root, std::string path, bool required = WidgetRefBase::kRequired) {
    return WidgetRef<T>(std::move(path), required).Bind(root);
}

}  // namespace eng
