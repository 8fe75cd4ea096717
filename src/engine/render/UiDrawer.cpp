#include "engine/render/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteFiles.h"
#include "engine/render/SpritePlacement.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace eng {
namespace {

// The element's rectangle in renderer pixels (top-left origin).
PixelRect ToPixels(const Rect& r, const UiView& view) {
    const Vec2 lo = view.ToScreen({r.x, r.y}), hi = view.ToScreen({r.xMax(), r.yMax()});
    return {lo.x, static_cast<float>(Screen::height()) - hi.y, hi.x - lo.x, hi.y - lo.y};
}

void DrawImage(const Image& img, const PixelRect& rect, const UiView& view, Renderer& r) {
    SpriteDraw d;
    d.sprite = img.sprite();
    d.rect = rect;
    d.color = img.color();
    d.grey = img.material() == UiMaterial::Grey;
    d.fill = img.fillAmount();
    d.rotation = img.gameObject().rotation();  // about the rectangle's centre
    if (img.imageType() == ImageType::Sliced) {
        // One picture pixel is one UI unit, as the layout's sizes are written in picture pixels.
        if (auto border = SpriteFiles::Slice(img.sprite())) {
            d.sliced = true;
            d.border = *border;
            d.borderScale = view.pixelsPerUnit();
        }
    }
    r.DrawSprite(d);
}

void DrawText(const Text& text, const PixelRect& rect, const UiView& view, Renderer& r) {
    TextDraw d;
    d.text = text.text();
    d.rect = rect;
    // Glyphs grow with the object's scale, as scale tweens on damage numbers expect.
    const float size = static_cast<float>(text.fontSize()) * std::fabs(text.gameObject().lossyScale().y) *
                       view.pixelsPerUnit();
    if (!(size >= 1.0f) || size > 1000.0f) return;
    d.fontSize = static_cast<int>(size + 0.5f);
    d.fit = !text.kind().empty();  // a label of a kind keeps to its box
    d.color = text.color();
    r.DrawText(d);
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// A sprite of a model held by a widget, placed as the UI's world space meets the screen.
void DrawModelSprite(const SpriteRenderer& s, const UiView& view, Renderer& r) {
    const SpriteDraw d = PlaceSprite(s, view.pixelsPerUnit(), view.ToScreen(s.gameObject().position().xy()));
    const float w = d.rect.w, h = d.rect.h;
    if (!(w >= 0.5f) || !(h >= 0.5f) || w > 1e5f || h > 1e5f) return;
    r.DrawSprite(d);
}

// A sprite with its sorting layer looked up once, not at every comparison of the sort.
struct ModelSprite {
    const SpriteRenderer* sprite;
    int sorting;
};

void CollectSprites(const GameObject& g, std::vector<ModelSprite>& out) {
    if (!g.activeInHierarchy() || g.destroyed()) return;
    for (auto& c : g.components())
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s && s->isActiveAndEnabled())
            out.push_back({s, SortingLayers::IndexOf(s->sortingLayerName())});
    for (auto& ch : g.children()) CollectSprites(*ch, out);
}

// An object with no rectangle, held by a widget, whose tree holds sprites is a model (a fighter): its
// sprites draw here, in the widget's place, layered among themselves as the cameras layer them.
bool DrawModel(const GameObject& g, const UiView& view, Renderer& r) {
    std::vector<ModelSprite> sprites;
    CollectSprites(g, sprites);
    if (sprites.empty()) return false;
    std::stable_sort(sprites.begin(), sprites.end(), [](const ModelSprite& ma, const ModelSprite& mb) {
        if (ma.sorting != mb.sorting) return ma.sorting < mb.sorting;
        const SpriteRenderer *a = ma.sprite, *b = mb.sprite;
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->gameObject().position().z > b->gameObject().position().z;
    });
    for (const ModelSprite& s : sprites) DrawModelSprite(*s.sprite, view, r);
    return true;
}

// clip: the masks' rectangle that this object's drawing is inside, or null.
void DrawTree(const GameObject& g, const UiView& view, Renderer& r, const PixelRect* clip) {
    if (!g.activeInHierarchy()) return;
    std::optional<PixelRect> childClip;
    auto* rt = g.GetComponent<RectTransform>();
    const GameObject* parent = g.parent();
    if (!rt && parent && parent->GetComponent<RectTransform>() && DrawModel(g, view, r)) return;
    if (rt) {
        const PixelRect rect = ToPixels(rt->WorldRect(), view);
        for (auto& c : g.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* img = dynamic_cast<const Image*>(c.get()))
                DrawImage(*img, rect, view, r);
            else if (auto* text = dynamic_cast<const Text*>(c.get()))
                DrawText(*text, rect, view, r);
        }
        if (auto* mask = g.GetComponent<RectMask>(); mask && mask->isActiveAndEnabled())
            childClip = clip ? Intersect(*clip, rect) : rect;
    }
    if (childClip) r.SetClip(&*childClip);
    const PixelRect* inner = childClip ? &*childClip : clip;
    for (auto& ch : g.children()) DrawTree(*ch, view, r, inner);
    if (childClip) r.SetClip(clip);  // back to the enclosing mask's clip
}

}  // namespace

void UiDrawer::Draw(const UiRoot& root, const UiView& view, Renderer& renderer) {
    DrawTree(root.gameObject(), view, renderer, nullptr);
}

}  // namespace eng
