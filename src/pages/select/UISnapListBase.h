#pragma once
// The base of the lobby's snapping lists: every frame the item nearest the list's centre becomes
// the selected one, and after a drag (or a left or right step) the content eases so that the
// selected item meets the centre anchor. A subclass hands out its items by index and is told
// which one became selected; it knows nothing else of them.
//
// Layout values: {"contentsParent": "child path", "contentsCenter": "child path",
//                 "item": "child path (the item template, optional)"}
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"

namespace eng {
class GameObject;
class ScrollRect;
}  // namespace eng

class UISnapListBase : public eng::Component {
public:
    enum class scrollDir : int { horizontal = 0, vertical = 1 };

    // An item is a candidate only when strictly nearer than this to the list's centre.
    static constexpr float kSnapDistance = 100.0f;
    // No alignment for a remaining distance at or below this.
    static constexpr float kAlignEpsilon = 0.1f;
    static constexpr float kAlignStep = 0.016666f;

    // One alignment: each step closes a tenth of the remaining distance; it ends within 0.1 of
    // the target or once its time (one second of steps) is up.
    struct Align {
        float target = 0.0f;
        float t = 0.0f;
        // Moves c one step; false when the alignment ended instead.
        bool Step(float& c, bool moving);
    };

    virtual void OnBeginDrag();
    virtual void OnEndDrag();
    virtual eng::GameObject* GetSelectItem(int /*index*/) { return nullptr; }
    virtual void ChangeSelectItem(int /*index*/) {}

    void CheckSelectItem();
    void OnSelectLeft() { Step(-1); }
    void OnSelectRight() { Step(+1); }
    void OnSelectUpper() {}
    void OnSelectLower() {}

    eng::GameObject* contentsParent = nullptr;
    eng::GameObject* contentsCenter = nullptr;
    eng::GameObject* item = nullptr;
    int totalItemCount = 0;
    eng::GameObject* selectItem = nullptr;
    int selectIndex = -1;
    scrollDir scrollType = scrollDir::horizontal;

    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    void BindPaths();
    float Axis(const eng::Vec3& p) const { return scrollType == scrollDir::horizontal ? p.x : p.y; }
    void ScrollAlign(float move);

private:
    void Step(int direction);
    eng::Task RunAlign(float move);

    std::string contentsPath_, centerPath_, itemPath_;
    eng::ScrollRect* scroll_ = nullptr;
    bool wasDragging_ = false;
    bool bound_ = false;
    eng::Coroutine moveCenterCo;
};
