#pragma once
// The base of the lobby's snapping lists: every frame the shown item nearest the list's own
// position (on the list's axis) becomes the selected one; the step buttons move the selection by
// one item and ease the content until that item meets the centre anchor. It knows nothing of the
// items: a subclass hands them out by index and is told which one became selected.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/util/Math.h"

namespace eng {
class GameObject;
}

class UIScrollViewBase : public eng::Component, public eng::PointerHandler {
public:
    enum class scrollDir { horizontal = 0, vertical = 1 };

    virtual eng::GameObject* GetSelectItem(int /*index*/) { return nullptr; }
    virtual void ChangeSelectItem(int /*index*/) {}

    void CheckSelectItem();
    // Eases the content by `move` on the axis, closing a tenth of the gap every 1/60 s, for at most
    // a second.
    eng::Task ScrollAlign(float move);
    void OnSelectLeft() { StepSelection(-1); }
    void OnSelectRight() { StepSelection(1); }

    int selectIndex = -1;
    int totalItemCount = 0;
    eng::GameObject* selectItem = nullptr;
    scrollDir scrollType = scrollDir::horizontal;

    // {"contents": "child path", "center": "child path", "item": "template path",
    //  "itemStep": units between items, "scrollType": 0 horizontal, 1 vertical}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void Update() override { CheckSelectItem(); }

    // A drag moves the content along the axis with the pointer; letting go eases the selected
    // item to the centre.
    unsigned pointerKinds() const override { return eng::kBeginDrag | eng::kDrag | eng::kEndDrag; }
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;

protected:
    float Axis(eng::Vec3 p) const { return scrollType == scrollDir::horizontal ? p.x : p.y; }
    eng::Vec3 WithAxis(eng::Vec3 p, float v) const;
    // Where item `index` of the list sits below the content (the first at 0, then one step on).
    eng::Vec3 ItemPosition(int index) const;
    // Puts the content so that the item sits on the centre anchor, at once.
    void CentreOn(const eng::GameObject& item);
    void StepSelection(int step);
    // Finds the content and the centre anchor (lists are built before their page is first shown).
    void BindList();

    eng::GameObject* contentsParent = nullptr;
    eng::GameObject* contentsCenter = nullptr;
    std::string item;
    float itemStep = 100;

private:
    std::string contentsPath_ = "Contents", centerPath_ = "Center";
    eng::Coroutine moveCenterCo;
    // The item the running step heads for: quick steps go on from it, one item each.
    int stepTarget_ = -1;
};
