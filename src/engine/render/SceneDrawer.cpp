#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRoot.h"

namespace eng {
namespace {

// UI roots sort with the sprites on this layer, by their sort order: a fighter shown on a popup
// raises its sorting order above the popup's root to be seen over it.
constexpr const char* kUiSortingLayer = "ui";

// One thing a camera draws: a sprite, or a whole UI root.
struct Entry {
    const SpriteRenderer* sprite = nullptr;
    const UiRoot* root = nullptr;
    int layer = 0;    // the object's layer, for culling
    int sorting = 0;  // the sorting layer's index
    int order = 0;
    float z = 0;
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
        out.push_back({s, nullptr, g.layer(), SortingLayers::IndexOf(s->sortingLayerName()), s->sortingOrder(),
                       g.position().z});
    }
    return out;
}

std::vector<Entry> CollectRoots(const World& world) {
    std::vector<Entry> out;
    const int sorting = SortingLayers::IndexOf(kUiSortingLayer);
    for (const UiRoot* r : UiRoot::RootsInDrawOrder(world))
        out.push_back({nullptr, r, r->gameObject().layer(), sorting, r->sortOrder, 0.0f});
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

void DrawEntries(const Camera& cam, const std::vector<Entry>& sprites, const std::vector<Entry>& roots,
                 const UiView* ui, Renderer& r) {
    std::vector<const Entry*> seen;
    seen.reserve(sprites.size() + roots.size());
    if (ui)
        for (const Entry& e : roots) seen.push_back(&e);  // roots first: a sprite on a tie shows over them
    for (const Entry& e : sprites)
        if (cam.Sees(e.layer)) seen.push_back(&e);
    std::stable_sort(seen.begin(), seen.end(), [](const Entry* a, const Entry* b) {
        if (a->sorting != b->sorting) return a->sorting < b->sorting;
        if (a->order != b->order) return a->order < b->order;
        return a->z > b->z;  // the camera looks down +z: larger z is farther away
    });
    for (const Entry* e : seen) {
        if (e->sprite)
            DrawSprite(cam, *e->sprite, r);
        else
            UiDrawer::Draw(*e->root, *ui, r);
    }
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
    const auto roots = CollectRoots(world);
    const UiView ui = UiView::Of(world);
    for (Camera* c : cameras) DrawEntries(*c, sprites, roots, c == ui.camera() ? &ui : nullptr, renderer);
    if (!ui.camera())  // no UI camera: the UI goes over everything, in root order
        for (const Entry& e : roots) UiDrawer::Draw(*e.root, ui, renderer);
    renderer.EndFrame();
}

}  // namespace eng
