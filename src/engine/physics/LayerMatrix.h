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
    void Set(int a, int b, bool collide);

private:
    std::array<uint32_t, kLayers> masks_;
};

}  // namespace eng
