/*
 * Finds the element under a point across the active UI roots. Roots are sorted into draw order and
 * tested from the last drawn back, so the first one with a hit wins. Within a root the whole tree
 * is walked, and a later hit replaces an earlier one.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Parents are tested before their children, so a child covers its parent and a later sibling
// covers an earlier one.
void Collect(const GameObject& g, Vec2 point, GameObject*& top) {
    if (!g.activeInHierarchy() || g.destroyed()) return;
    auto* graphic = g.GetComponent<Graphic>();
    auto* rt = g.GetComponent<RectTransform>();
    const bool inside = rt && rt->WorldRect().Contains(point);
    if (graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget && inside)
        top = const_cast<GameObject*>(&g);
    auto* mask = g.GetComponent<RectMask>();
    // Only an enabled mask cuts off its subtree; without one, children lying outside their
    // parent's rectangle can still be hit.
    if (mask && mask->isActiveAndEnabled() && rt && !inside) return;  // clipped away
    for (auto& ch : g.children()) Collect(*ch, point, top);
}

}  // namespace

GameObject* UiRoot::HitTest(Vec2 point) const {
    GameObject* top = nullptr;
    Collect(gameObject(), point, top);
    return top;
}

std::vector<UiRoot*> UiRoot::RootsInDrawOrder(const World& world) {
    std::vector<UiRoot*> roots;
    for (UiRoot* r : world.FindObjectsOfType<UiRoot>())
        if (r->isActiveAndEnabled()) roots.push_back(r);
    // Stable, so roots of equal order keep the order they were found in, and the later one is hit
    // first.
    std::stable_sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

GameObject* UiRoot::HitTestAll(const World& world, Vec2 point) {
    auto roots = RootsInDrawOrder(world);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (GameObject* hit = (*it)->HitTest(point)) return hit;
    return nullptr;
}

void UiRoot::Load(const nlohmann::json& values) {
    if (auto it = values.find("referenceSize"); it != values.end() && it->is_array() && it->size() >= 2)
        referenceSize = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    sortOrder = values.value("sortOrder", sortOrder);
}

}  // namespace eng
