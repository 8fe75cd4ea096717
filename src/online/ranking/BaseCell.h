#pragma once
// One row widget of a recycling list: it shows the record at dataIndex, and the list rebinds it
// to another record as it scrolls instead of making a widget per record.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

template <class T>
class BaseCell : public eng::Component {
public:
    // Fills the widget from the record.
    virtual void UpdateContent(const T& record) = 0;

    // Cached: the list reads the cell's edges many times a frame.
    eng::RectTransform* rectTransform() const {
        if (!rectTransform_) rectTransform_ = gameObject().template GetComponent<eng::RectTransform>();
        return rectTransform_;
    }

    // Edges in the parent's coordinates (y upward), relative to the anchors.
    float Height() const { return rectTransform()->rect().height; }
    void SetHeight(float h) {
        eng::RectTransform* rt = rectTransform();
        rt->SetSizeDelta({rt->sizeDelta().x, h});
    }
    float Top() const {
        const eng::RectTransform* rt = rectTransform();
        return rt->anchoredPosition().y + (1 - rt->pivot().y) * Height();
    }
    float Bottom() const {
        const eng::RectTransform* rt = rectTransform();
        return rt->anchoredPosition().y - rt->pivot().y * Height();
    }
    void SetTop(float top) { rectTransform()->SetAnchoredPosition({0, top - (1 - rectTransform()->pivot().y) * Height()}); }
    void SetBottom(float bottom) { rectTransform()->SetAnchoredPosition({0, bottom + rectTransform()->pivot().y * Height()}); }
    // The cell spans its parent's width less left and right (its vertical offsets kept).
    void SetOffsetHorizontal(float left, float right) {
        eng::RectTransform* rt = rectTransform();
        const eng::Vec2 lo = rt->offsetMin(), hi = rt->offsetMax();
        rt->SetOffsets({left, lo.y}, {-right, hi.y});
    }

    int dataIndex = -1;  // may lie outside the records; the cell is hidden then

private:
    mutable eng::RectTransform* rectTransform_ = nullptr;
};
