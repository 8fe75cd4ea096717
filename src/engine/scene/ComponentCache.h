#pragma once
// The first component of type T on an object, for code that asks for it every frame.
//
// It is looked up again only when asked about another object or when the one found is gone:
// components are only ever appended, so the first of a type stays first until it is destroyed.
// When the object has none, every call looks again, exactly as GetComponent would.
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace eng {

template <class T>
class ComponentCache {
public:
    T* Of(const GameObject* g) {
        if (g != of_ || !found_) {
            of_ = g;
            found_ = g ? g->GetComponent<T>() : nullptr;
        }
        return found_.get();
    }

private:
    const GameObject* of_ = nullptr;  // compared only; a new object at a freed address finds found_ gone
    WeakRef<T> found_;
};

}  // namespace eng
