#include "engine/render/UiDrawer.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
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

void DrawImage(const Image& img, const PixelRect& rect, Renderer& r) {
    SpriteDraw d;
    d.sprite = img.sprite();
    d.rect = rect;
    d.color = img.color();
    d.grey = img.material() == UiMaterial::Grey;
    d.fill = img.fillAmount();
    r.DrawSprite(d);
}

void DrawText(const Text& text, const PixelRect& rect, const UiView& view, Renderer& r) {
    TextDraw d;
    d.text = text.text();
    d.rect = rect;
    d.fontSize = static_cast<int>(static_cast<float>(text.fontSize()) * view.pixelsPerUnit() + 0.5f);
    d.color = text.color();
    r.DrawText(d);
}

void DrawTree(const GameObject& g, const UiView& view, Renderer& r) {
    if (!g.activeInHierarchy()) return;
    if (auto* rt = g.GetComponent<RectTransform>()) {
        const PixelRect rect = ToPixels(rt->WorldRect(), view);
        for (auto& c : g.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* img = dynamic_cast<const Image*>(c.get()))
                DrawImage(*img, rect, r);
            else if (auto* text = dynamic_cast<const Text*>(c.get()))
                DrawText(*text, rect, view, r);
        }
    }
    for (auto& ch : g.children()) DrawTree(*ch, view, r);
}

}  // namespace

void UiDrawer::Draw(const UiRoot& root, const UiView& view, Renderer& renderer) {
    DrawTree(root.gameObject(), view, renderer);
}

}  // namespace eng
