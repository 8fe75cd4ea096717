#pragma once
// A component as a class or interface it may be, as dynamic_cast gives it. Lookups by type run
// many times a frame and dynamic_cast walks the class tree on every call; how a component class
// answers for a T never changes, so each T keeps the answer for every class it has met.
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "engine/scene/Component.h"

namespace eng {

namespace component_cast {

// How a component answers for one T.
enum class Answer : uint8_t {
    kNo,
    kStaticCast,   // a T whose Component part is this very one: the plain downcast finds it
    kDynamicCast,  // a T reached across from another part (an interface, or a second Component)
};

// The answers one T has met, by a hash of the class. Kept for the program's life: a lookup may
// still run while statics are torn down.
class Kept {
public:
    Answer Find(Component& c, Answer (*test)(Component*)) {
        const std::type_info* type = &typeid(c);
        // Where this Component part sits in its object: a class built on Component twice answers
        // apart for each part.
        const intptr_t top = reinterpret_cast<intptr_t>(dynamic_cast<const void*>(&c)) -
                             reinterpret_cast<intptr_t>(&c);
        if (slots_)
            for (uint32_t i = Hash(type, top) & mask_;; i = (i + 1) & mask_) {
                const Slot& s = slots_[i];
                if (s.type == type && s.top == top) return s.answer;
                if (!s.type) break;
            }
        return Learn(c, type, top, test);
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;  // null: free
        intptr_t top = 0;
        Answer answer = Answer::kNo;
    };
    Answer Learn(Component& c, const std::type_info* type, intptr_t top, Answer (*test)(Component*));
    void Put(const Slot& s);
    static uint32_t Hash(const std::type_info* type, intptr_t top) {
        // Multiplied so that type records laid out side by side spread over the slots.
        return static_cast<uint32_t>(((reinterpret_cast<uintptr_t>(type) + static_cast<uintptr_t>(top)) *
                                      0x9E3779B97F4A7C15u) >> 32);
    }
    Slot* slots_ = nullptr;
    uint32_t mask_ = 0;
    uint32_t used_ = 0;
};

template <class T>
constexpr bool kDowncasts = requires { static_cast<T*>(std::declval<Component*>()); };

template <class T>
Answer Test(Component* c) {
    T* t = dynamic_cast<T*>(c);
    if (!t) return Answer::kNo;
    if constexpr (kDowncasts<T>)
        if (static_cast<const Component*>(t) == c) return Answer::kStaticCast;
    return Answer::kDynamicCast;
}

template <class T>
inline constinit Kept kept;

}  // namespace component_cast

template <class T>
T* ComponentAs(Component* c) {
    using component_cast::Answer;
    if (!c) return nullptr;
    switch (component_cast::kept<T>.Find(*c, &component_cast::Test<T>)) {
        case Answer::kNo: return nullptr;
        case Answer::kStaticCast:
            if constexpr (component_cast::kDowncasts<T>) return static_cast<T*>(c);
            [[fallthrough]];  // never: such a T is never answered so
        case Answer::kDynamicCast: break;
    }
    return dynamic_cast<T*>(c);
}

}  // namespace eng
