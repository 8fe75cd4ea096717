#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpritePlacement.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRoot.h"

namespace eng {
namespace {

// UI roots sort with the sprites on this layer, by their sort order.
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

// Everything drawn this frame, found in one walk of the tree (in tree order).
struct Found {
    std::vector<Camera*> cameras;
    std::vector<Entry> sprites;
    std::vector<Entry> roots;
};

// inUi: the object is under a UI root, whose tree draws its sprites (a fighter model in a
// widget) in the widgets' order; the cameras leave them out.
void Collect(const GameObject& g, Found& f, bool inUi) {
    if (!g.activeInHierarchy() || g.destroyed()) return;
    for (auto& c : g.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
            if (!inUi)
                f.sprites.push_back({s, nullptr, g.layer(), SortingLayers::IndexOf(s->sortingLayerName()),
                                     s->sortingOrder(), g.position().z});
        } else if (auto* cam = dynamic_cast<Camera*>(c.get())) {
            f.cameras.push_back(cam);
        } else if (auto* root = dynamic_cast<const UiRoot*>(c.get())) {
            f.roots.push_back({nullptr, root, g.layer(), 0, root->sortOrder, 0.0f});
            inUi = true;
        }
    }
    for (auto& ch : g.children()) Collect(*ch, f, inUi);
}

Found CollectAll(const World& world) {
    Found f;
    for (auto& r : world.roots()) Collect(*r, f, false);
    std::stable_sort(f.cameras.begin(), f.cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    std::stable_sort(f.roots.begin(), f.roots.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    const int uiSorting = SortingLayers::IndexOf(kUiSortingLayer);
    for (Entry& e : f.roots) e.sorting = uiSorting;
    return f;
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
    const Vec3 p = cam.WorldToScreenPoint(s.gameObject().position());
    const SpriteDraw d = PlaceSprite(s, cam.PixelsPerUnit(), {p.x, p.y});
    if (d.rect.w < 0.5f || d.rect.h < 0.5f || OffScreen(d.rect)) return;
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
    const Found found = CollectAll(world);
    Color background{0, 0, 0, 1};
    for (Camera* c : found.cameras)
        if (c->clearsBackground()) {
            background = c->backgroundColor();
            break;
        }
    renderer.BeginFrame(background);
    const UiView ui = UiView::Through(found.cameras);
    for (Camera* c : found.cameras)
        DrawEntries(*c, found.sprites, found.roots, c == ui.camera() ? &ui : nullptr, renderer);
    if (!ui.camera())  // no UI camera: the UI goes over everything, in root order
        for (const Entry& e : found.roots) UiDrawer::Draw(*e.root, ui, renderer);
    renderer.EndFrame();
}

}  // namespace eng
