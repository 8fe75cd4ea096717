#include "engine/scene/ComponentCast.h"

namespace eng::component_cast {

Answer Kept::Learn(Slot& s, Component& c, const std::type_info* type, intptr_t top,
                   Answer (*test)(Component*)) {
    s.type = type;
    s.top = top;
    s.answer = test(&c);
    return s.answer;
}

}  // namespace eng::component_cast
