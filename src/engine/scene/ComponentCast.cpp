/*
 * Fills the open-addressed table of cast answers when a search misses, growing it first if needed.
 */
#include "engine/scene/ComponentCast.h"

namespace eng::component_cast {

Answer Kept::Learn(Component& c, const std::type_info* type, intptr_t top, Answer (*test)(Component*)) {
    const Slot learnt{type, top, test(&c)};
    // At most half full, so that a search meets a free slot soon.
    if (2 * (used_ + 1) > mask_ + 1) {
        Slot* old = slots_;
        const uint32_t oldCount = slots_ ? mask_ + 1 : 0;
        // Counts stay powers of two, as the mask needs: the ninth answer moves 16 slots to 32.
        const uint32_t count = oldCount ? 2 * oldCount : 16;
        slots_ = new Slot[count];
        mask_ = count - 1;
        used_ = 0;
        for (uint32_t i = 0; i < oldCount; ++i)
            if (old[i].type) Put(old[i]);
        delete[] old;
    }
    Put(learnt);
    return learnt.answer;
}

// Needs a free slot, or the probe never ends; equal keys aren't checked for.
void Kept::Put(const Slot& s) {
    uint32_t i = Hash(s.type, s.top) & mask_;
    while (slots_[i].type) i = (i + 1) & mask_;
    slots_[i] = s;
    ++used_;
}

}  // namespace eng::component_cast
