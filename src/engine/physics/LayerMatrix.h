#pragma once
// Which named layers touch which: every pair touches unless the content lists it as ignored.
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { masks_.fill(0xffffffffu); }
    // {"ignore": [["LayerA", "LayerB"], ...]}; unknown names are logged and skipped.
    void Load(const nlohmann::json& settings);
    bool Collide(int a, int b) const;
    // The layers this one touches, as Collide gives them: every layer for one out of range.
    uint32_t MaskOf(int layer) const {
        return layer >= 0 && layer < kLayers ? masks_[static_cast<size_t>(layer)] : 0xffffffffu;
    }
    // Whether a layer is in a mask from MaskOf (one out of range touches all).
    static bool InMask(uint32_t mask, int layer) { return layer < 0 || layer >= kLayers || ((mask >> layer) & 1u); }
    void Set(int a, int b, bool collide);

private:
    std::array<uint32_t, kLayers> masks_;
};

}  // namespace eng
