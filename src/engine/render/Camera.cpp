/*
 * Converts between world units and logical screen pixels, and reads the camera's settings from
 * JSON. Both conversions put the camera's position at the screen centre and scale by
 * PixelsPerUnit, so each undoes the other while camera and screen stay unchanged.
 */
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include "engine/render/JsonValues.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

// A number is taken as the bits themselves, so -1 means all 32 layers. In an array, unknown names
// and values that are not strings are skipped: layers 0 and 3 give 9, and an empty array gives 0,
// which sees nothing.
uint32_t ReadMask(const nlohmann::json& j, uint32_t fallback) {
    if (j.is_number_unsigned() || j.is_number_integer()) return static_cast<uint32_t>(j.get<int64_t>());
    if (!j.is_array()) return fallback;
    uint32_t mask = 0;
    for (const auto& n : j) {
        if (!n.is_string()) continue;
        const int layer = Templates::LayerFromName(n.get<std::string>());
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace

void Camera::SetOrthographicSize(float size) {
    // A zero or negative size would divide by zero in every conversion.
    if (!(size > 1e-4f)) {
        // NaN ends up here too, because the test is a negated comparison; the previous size stays.
        Log::Warning(fmt::format("camera {}: orthographic size {} refused", gameObject().name(), size));
        return;
    }
    orthographicSize_ = size;
}

// The range is checked first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined.
bool Camera::Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

// A screen 1080 high with size 5 shows 10 units, so 108 pixels each.
float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2.0f * orthographicSize_); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = gameObject().position();
    const float ppu = PixelsPerUnit();
    return {(world.x - eye.x) * ppu + Screen::width() * 0.5f, (world.y - eye.y) * ppu + Screen::height() * 0.5f,
            world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = gameObject().position();
    const float ppu = PixelsPerUnit();
    return {(screen.x - Screen::width() * 0.5f) / ppu + eye.x, (screen.y - Screen::height() * 0.5f) / ppu + eye.y,
            screen.z + eye.z};
}

Camera* Camera::Main(const World& world) {
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::Load(const nlohmann::json& values) {
    // Goes through the setter so that a bad size in the content is refused as well.
    if (auto it = values.find("orthographicSize"); it != values.end() && it->is_number())
        SetOrthographicSize(it->get<float>());
    depth_ = JsonFloat(values, "depth", depth_);
    clears_ = JsonBool(values, "clear", clears_);
    background_ = JsonColor(values, "background", background_);
    if (auto it = values.find("cullingMask"); it != values.end()) cullingMask_ = ReadMask(*it, cullingMask_);
    drawsUI_ = JsonBool(values, "ui", drawsUI_);
}

}  // namespace eng
