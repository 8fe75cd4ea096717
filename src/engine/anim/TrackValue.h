#pragma once
// Sets a track's value on its object. Inline, as a pose sets a few every frame for every
// playing clip.
#include <bit>
#include <cstdint>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace track_value {
inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
}  // namespace track_value

// True when it switched the object on or off: the hooks that ran may have changed the tree.
inline bool ApplyTrackValue(GameObject& g, TrackProperty property, float v) {
    // Each value is asked first: most tracks hold theirs, and a held one needs no setter call.
    switch (property) {
        case TrackProperty::PositionX: {
            const Vec3 p = g.localPosition();
            if (!track_value::SameBits(p.x, v)) g.SetLocalPosition({v, p.y, p.z});
            return false;
        }
        case TrackProperty::PositionY: {
            const Vec3 p = g.localPosition();
            if (!track_value::SameBits(p.y, v)) g.SetLocalPosition({p.x, v, p.z});
            return false;
        }
        case TrackProperty::ScaleX: {
            const Vec3 s = g.localScale();
            if (!track_value::SameBits(s.x, v)) g.SetLocalScale({v, s.y, s.z});
            return false;
        }
        case TrackProperty::ScaleY: {
            const Vec3 s = g.localScale();
            if (!track_value::SameBits(s.y, v)) g.SetLocalScale({s.x, v, s.z});
            return false;
        }
        case TrackProperty::Rotation:
            if (!track_value::SameBits(g.localRotation(), v)) g.SetLocalRotation(v);
            return false;
        case TrackProperty::Active: {
            const bool on = v >= 0.5f;
            if (g.activeSelf() == on || g.destroyed()) return false;
            g.SetActive(on);
            return true;
        }
        case TrackProperty::None:
            break;
    }
    return false;
}

}  // namespace eng
