#pragma once
// A component as a class or interface it may be, as dynamic_cast gives it. Lookups by type run
// many times a frame and dynamic_cast walks the class tree on every call; how a component class
// answers for a T never changes, so each T keeps that answer for the classes it met last.
#include <array>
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

// The answers one T met, by a hash of the class. A class met later takes its slot.
class Kept {
public:
    Answer Find(Component& c, Answer (*test)(Component*)) {
        const std::type_info* type = &typeid(c);
        // Where this Component part sits in its object: a class built on Component twice answers
        // apart for each part.
        const intptr_t top = reinterpret_cast<intptr_t>(dynamic_cast<const void*>(&c)) -
                             reinterpret_cast<intptr_t>(&c);
        Slot& s = SlotOf(type, top);
        return s.type == type && s.top == top ? s.answer : Learn(s, c, type, top, test);
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        intptr_t top = 0;
        Answer answer = Answer::kNo;
    };
    static Answer Learn(Slot& s, Component& c, const std::type_info* type, intptr_t top,
                        Answer (*test)(Component*));
    Slot& SlotOf(const std::type_info* type, intptr_t top) {
        // Multiplied so that type records laid out side by side spread over the slots.
        return slots_[((reinterpret_cast<uintptr_t>(type) + static_cast<uintptr_t>(top)) *
                       0x9E3779B97F4A7C15u) >> 58];
    }
    std::array<Slot, 64> slots_{};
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
