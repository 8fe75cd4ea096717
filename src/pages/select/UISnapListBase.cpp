/*
 * Watches a scroll view, selects the item nearest this object and eases the content until that
 * item meets the centre anchor. Update turns changes of the drag state into OnBeginDrag and
 * OnEndDrag, then runs CheckSelectItem, which asks the subclass for items by index. OnEndDrag and
 * Step work out a signed distance and hand it to ScrollAlign, which keeps a single RunAlign
 * coroutine going. selectItem is what the centre check found, while selectIndex can run ahead of
 * it during a step.
 */
#include "pages/select/UISnapListBase.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "flow/shell/WidgetBind.h"

void UISnapListBase::Load(const nlohmann::json& values) {
    contentsPath_ = values.value("contentsParent", std::string());
    centerPath_ = values.value("contentsCenter", std::string());
    itemPath_ = values.value("item", std::string());
}

void UISnapListBase::Awake() {
    BindPaths();
    BindMessage("OnSelectLeft", [this] { OnSelectLeft(); });
    BindMessage("OnSelectRight", [this] { OnSelectRight(); });
}

// Lists are built at UI start-up while still hidden, before their own Awake.
void UISnapListBase::BindPaths() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    if (!contentsPath_.empty()) contentsParent = shell::BindObject(self, contentsPath_);
    if (!centerPath_.empty()) contentsCenter = shell::BindObject(self, centerPath_);
    if (!itemPath_.empty()) item = shell::BindObject(self, itemPath_);
    scroll_ = self.GetComponent<eng::ScrollRect>();
    if (scroll_) {
        if (scroll_->horizontal) scrollType = scrollDir::horizontal;
        else if (scroll_->vertical) scrollType = scrollDir::vertical;
    }
}

void UISnapListBase::OnEnable() { selectItem = nullptr; }

void UISnapListBase::Update() {
    // The scroll view reports no drag events of its own to listeners; its drag state does.
    if (scroll_) {
        const bool dragging = scroll_->dragging();
        if (dragging && !wasDragging_) OnBeginDrag();
        if (!dragging && wasDragging_) OnEndDrag();
        wasDragging_ = dragging;
    }
    CheckSelectItem();
}

void UISnapListBase::CheckSelectItem() {
    const float r = Axis(gameObject().position());
    if (totalItemCount <= 0) return;
    int best = -1;
    // The comparison below is strict: an item exactly 100 away is no candidate, and of two equally
    // near items the lower index wins. With none in range the selection stays as it was.
    float bestDistance = kSnapDistance;
    for (int i = 0; i < totalItemCount; ++i) {
        eng::GameObject* g = GetSelectItem(i);
        if (!g || !g->activeInHierarchy()) continue;
        const float d = std::fabs(r - Axis(g->position()));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (best >= 0 && GetSelectItem(best) != selectItem) ChangeSelectItem(best);
}

void UISnapListBase::OnBeginDrag() { moveCenterCo.Stop(); }

void UISnapListBase::OnEndDrag() {
    if (!selectItem || !contentsCenter) return;
    const float move = Axis(contentsCenter->position()) - Axis(selectItem->position());
    if (std::fabs(move) <= kAlignEpsilon) return;
    ScrollAlign(move);
}

// Steps along the list's own axis: a vertical list steps up and down its column.
void UISnapListBase::Step(int direction) {
    eng::GameObject* next = GetSelectItem(selectIndex + direction);
    if (!next || !contentsCenter) return;
    // The index moves at once, while selectItem follows when the content has brought the item
    // nearest. From the initial -1, a step right asks for index 0 and a step left for -2, which
    // the character list answers with null.
    selectIndex += direction;
    const float move = Axis(contentsCenter->position()) - Axis(next->position());
    if (std::fabs(move) > kAlignEpsilon) ScrollAlign(move);
}

void UISnapListBase::ScrollAlign(float move) {
    // An older alignment or leftover scroll speed would go on moving the same content against the
    // new one.
    moveCenterCo.Stop();
    if (scroll_) scroll_->StopMovement();
    moveCenterCo = StartCoroutine(RunAlign(move));
}

bool UISnapListBase::Align::Step(float& c, bool moving) {
    if (moving) {
        if (std::fabs(c - target) < kAlignEpsilon) return false;
        c += (target - c) * 0.1f;
    }
    // Sixty steps add up to 0.99996, so the 61st call is the last at the latest, and it still
    // moves c. From 0 towards 100, c goes 10, 19, 27.1.
    t += kAlignStep;
    return t <= 1.0f;
}

eng::Task UISnapListBase::RunAlign(float move) {
    if (!contentsParent) co_return;
    const eng::Vec3 p0 = contentsParent->position();
    Align align{Axis(p0) + move, 0.0f};
    while (true) {
        eng::Vec3 p = contentsParent->position();
        float c = Axis(p);
        const bool moving = selectItem != nullptr;
        const bool more = align.Step(c, moving);
        if (moving) {
            eng::Vec3 placed = p0;
            if (scrollType == scrollDir::horizontal) placed.x = c;
            else placed.y = c;
            // Written before the end check, or the last move of an alignment that ran out of time
            // would be lost.
            contentsParent->SetPosition(placed);
        }
        if (!more) co_return;
        co_await eng::Wait(kAlignStep);
    }
}
