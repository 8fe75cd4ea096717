/*
 * Keeps a scrolling list's selection in step with where its content stands. Drags, step buttons
 * and CentreOn only move the content; CheckSelectItem, run every frame and on drag events, then
 * picks the nearest item and tells the subclass. The subclass supplies totalItemCount and the
 * items, and stores the new selection. One coroutine, moveCenterCo, does the easing, and it is
 * stopped before a drag or another ease moves the content.
 */
#include "pages/widgets/UIScrollViewBase.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "flow/shell/WidgetBind.h"

void UIScrollViewBase::Load(const nlohmann::json& values) {
    contentsPath_ = values.value("contents", contentsPath_);
    centerPath_ = values.value("center", centerPath_);
    item = values.value("item", item);
    itemStep = values.value("itemStep", itemStep);
    // Unlike the keys above, a missing scrollType does not keep the present value: anything but 1
    // means horizontal.
    scrollType = values.value("scrollType", 0) == 1 ? scrollDir::vertical : scrollDir::horizontal;
}

void UIScrollViewBase::BindList() {
    // The content pointer itself is the guard, so a lookup that found nothing is tried again on
    // the next call.
    if (contentsParent) return;
    contentsParent = shell::BindObject(gameObject(), contentsPath_);
    contentsCenter = shell::BindObject(gameObject(), centerPath_);
}

void UIScrollViewBase::Awake() {
    BindList();
    BindMessage("OnSelectLeft", [this] { OnSelectLeft(); });
    BindMessage("OnSelectRight", [this] { OnSelectRight(); });
    BindMessage("OnSelectUpper", [] {});
    BindMessage("OnSelectLower", [] {});
}

eng::Vec3 UIScrollViewBase::WithAxis(eng::Vec3 p, float v) const {
    if (scrollType == scrollDir::horizontal) p.x = v;
    else p.y = v;
    return p;
}

eng::Vec3 UIScrollViewBase::ItemPosition(int index) const {
    // A vertical list runs downwards, a horizontal one to the right.
    const float at = static_cast<float>(index) * itemStep;
    // With a step of 100, item 3 sits at x = 300 in a horizontal list and at y = -300 in a
    // vertical one.
    return scrollType == scrollDir::horizontal ? eng::Vec3{at, 0, 0} : eng::Vec3{0, -at, 0};
}

void UIScrollViewBase::CheckSelectItem() {
    if (totalItemCount <= 0) return;
    const float r = Axis(gameObject().position());
    int best = -1;
    // Only items closer than 100 units can be picked; with none in that range the selection stays
    // as it was. On equal distances the lower index wins.
    float bestD = 100;
    for (int i = 0; i < totalItemCount; ++i) {
        eng::GameObject* g = GetSelectItem(i);
        if (!g || !g->activeInHierarchy()) continue;
        const float d = std::fabs(r - Axis(g->position()));
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    // Nothing in this class writes selectItem or selectIndex, so the override of ChangeSelectItem
    // has to store them; otherwise this call would repeat every frame.
    if (best >= 0 && GetSelectItem(best) != selectItem) ChangeSelectItem(best);
}

void UIScrollViewBase::CentreOn(const eng::GameObject& target) {
    if (!contentsParent || !contentsCenter) return;
    const eng::Vec3 p = contentsParent->position();
    const float move = Axis(contentsCenter->position()) - Axis(target.position());
    contentsParent->SetPosition(WithAxis(p, Axis(p) + move));
}

void UIScrollViewBase::StepSelection(int step) {
    if (!contentsCenter || totalItemCount <= 0) return;
    // A step taken while the last one still eases goes on from where that one is heading.
    const int from = moveCenterCo.Running() && stepTarget_ >= 0 ? stepTarget_ : selectIndex;
    // The next shown item in that direction; none: the list stays.
    for (int i = from + step; i >= 0 && i < totalItemCount; i += step) {
        eng::GameObject* g = GetSelectItem(i);
        if (!g || !g->activeInHierarchy()) continue;
        // The distance is measured from where the item is now, so a step taken in mid-ease needs
        // no correction. If item 2 is selected and the list is easing to 3, another step right
        // heads for 4.
        const float move = Axis(contentsCenter->position()) - Axis(g->position());
        moveCenterCo.Stop();
        // The index is not cleared when the ease ends; the Running() test above keeps an old one
        // from being used.
        stepTarget_ = i;
        moveCenterCo = StartCoroutine(ScrollAlign(move));
        return;
    }
}

void UIScrollViewBase::OnBeginDrag(const eng::PointerEvent&) {
    moveCenterCo.Stop();
    // After a drag the next step counts from selectIndex, not from the target of the ease that was
    // cut off.
    stepTarget_ = -1;
}

void UIScrollViewBase::OnDrag(const eng::PointerEvent& e) {
    if (!contentsParent) return;
    const eng::Vec3 p = contentsParent->position();
    const float by = scrollType == scrollDir::horizontal ? e.delta.x : e.delta.y;
    contentsParent->SetPosition(WithAxis(p, Axis(p) + by));
    CheckSelectItem();
}

void UIScrollViewBase::OnEndDrag(const eng::PointerEvent&) {
    CheckSelectItem();
    if (!selectItem || !contentsCenter) return;
    const float move = Axis(contentsCenter->position()) - Axis(selectItem->position());
    // This is the same tolerance at which ScrollAlign stops, so an ease that would end at once is
    // not started.
    if (std::fabs(move) <= 0.1f) return;
    moveCenterCo.Stop();
    stepTarget_ = -1;
    moveCenterCo = StartCoroutine(ScrollAlign(move));
}

eng::Task UIScrollViewBase::ScrollAlign(float move) {
    if (!contentsParent) co_return;
    const eng::Vec3 p0 = contentsParent->position();
    const float target = Axis(p0) + move;
    // The position is read afresh on each pass and a tenth of the rest is closed: a gap of 100
    // becomes 90, then 81. The loop ends within 0.1 of the target or once t passes 1, without
    // snapping; from 100 the time limit comes first, with about 0.16 left.
    for (float t = 0;;) {
        const float c = Axis(contentsParent->position());
        if (std::fabs(c - target) < 0.1f) co_return;
        contentsParent->SetPosition(WithAxis(p0, c + (target - c) * 0.1f));
        t += 0.016666f;
        if (t > 1) co_return;
        co_await eng::Wait(0.016666f);
    }
}
