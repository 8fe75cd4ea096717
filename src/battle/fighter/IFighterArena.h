#pragma once
// The bounds of the selected arena, which keep every battle fighter inside. The stage manager
// implements it (0 for each bound while no stage is selected).
struct ArenaBounds {
    float top = 0, bottom = 0, left = 0, right = 0;
};

// The four bounds of anything with the four getters, read in this order.
template <class Arena>
ArenaBounds BoundsOf(const Arena& arena) {
    return {arena.GetTopPosition(), arena.GetBottomPosition(), arena.GetLeftPosition(), arena.GetRightPosition()};
}

class IFighterArena {
public:
    virtual ~IFighterArena() = default;
    virtual float GetTopPosition() const = 0;
    virtual float GetBottomPosition() const = 0;
    virtual float GetLeftPosition() const = 0;
    virtual float GetRightPosition() const = 0;
    // All four at once, as every fighter reads them every frame.
    virtual ArenaBounds GetBounds() const { return BoundsOf(*this); }
};
