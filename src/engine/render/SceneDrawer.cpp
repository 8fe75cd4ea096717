#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

struct Entry {
    SpriteRenderer* sprite;
    int layer;     // the object's layer, for culling
    int sorting;   // the sorting layer's index
    float z;
};

std::vector<Camera*> ActiveCameras(const World& world) {
    std::vector<Camera*> cams;
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->enabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cams;
}

std::vector<Entry> CollectSprites(const World& world) {
    std::vector<Entry> out;
    for (SpriteRenderer* s : world.FindObjectsOfType<SpriteRenderer>()) {
        if (!s->enabled()) continue;
        const GameObject& g = s->gameObject();
        out.push_back({s, g.layer(), SortingLayers::IndexOf(s->sortingLayerName()), g.position().z});
    }
    return out;
}

bool OffScreen(const PixelRect& r) {
    // The half diagonal bounds the picture under any rotation.
    const float reach = 0.5f * std::sqrt(r.w * r.w + r.h * r.h);
    const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(reach)) return true;
    return cx + reach < 0 || cy + reach < 0 || cx - reach > static_cast<float>(Screen::width()) ||
           cy - reach > static_cast<float>(Screen::height());
}

void DrawSprite(const Camera& cam, const SpriteRenderer& s, Renderer& r) {
    const GameObject& g = s.gameObject();
    const Vec3 scale = g.lossyScale();
    const Vec2 size = s.DrawSize();
    const float ppu = cam.PixelsPerUnit();
    const float w = std::fabs(size.x * scale.x) * ppu, h = std::fabs(size.y * scale.y) * ppu;
    const Vec3 p = cam.WorldToScreenPoint(g.position());
    SpriteDraw d;
    d.sprite = s.sprite();
    d.rect = {p.x - w * 0.5f, static_cast<float>(Screen::height()) - p.y - h * 0.5f, w, h};
    if (w < 0.5f || h < 0.5f || OffScreen(d.rect)) return;
    d.rotation = g.rotation();
    d.flipX = s.flipX() != (scale.x < 0);
    d.flipY = s.flipY() != (scale.y < 0);
    d.color = s.color();
    r.DrawSprite(d);
}

void DrawCamera(const Camera& cam, const std::vector<Entry>& all, Renderer& r) {
    std::vector<const Entry*> seen;
    seen.reserve(all.size());
    for (const Entry& e : all)
        if (cam.Sees(e.layer)) seen.push_back(&e);
    std::stable_sort(seen.begin(), seen.end(), [](const Entry* a, const Entry* b) {
        if (a->sorting != b->sorting) return a->sorting < b->sorting;
        if (a->sprite->sortingOrder() != b->sprite->sortingOrder())
            return a->sprite->sortingOrder() < b->sprite->sortingOrder();
        return a->z > b->z;  // the camera looks down +z: larger z is farther away
    });
    for (const Entry* e : seen) DrawSprite(cam, *e->sprite, r);
}

}  // namespace

void SceneDrawer::Draw(const World& world, Renderer& renderer) {
    const auto cameras = ActiveCameras(world);
    Color background{0, 0, 0, 1};
    for (Camera* c : cameras)
        if (c->clearsBackground()) {
            background = c->backgroundColor();
            break;
        }
    renderer.BeginFrame(background);
    const auto sprites = CollectSprites(world);
    for (Camera* c : cameras) DrawCamera(*c, sprites, renderer);
    renderer.EndFrame();
}

}  // namespace eng
