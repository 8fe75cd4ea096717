#pragma once
// A vertical list that shows a long list of records through a few row widgets (cells): a cell
// that scrolls out at one end is rebound to the next record and moved to the other end, so only
// as many cells exist as cover the view. The list tells its subclass when the user drags on past
// either end of the records (the paging hooks), can jump so that a row is near the top, and can
// keep the rows on screen in place after records were inserted in front.
//
// It sits on the object that carries the ScrollRect; the ScrollRect's content holds the cells.
// The records are the caller's list: the caller adds to it and asks the list to re-lay itself.
// Rows run from the top down; the jump and the front insertion take one size for every row.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/util/Log.h"
#include "online/ranking/BaseCell.h"

template <class T>
class BaseController : public eng::Component, public eng::PointerHandler {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    using Cell = BaseCell<T>;

    // Set-up values (from the layout).
    std::string cellObject;  // the row template's path; its root carries the cell component
    float defaultCellSize = 200;
    float spacing = 20;
    Padding contentPadding;
    float activePadding = 0;  // length before and after the view that still counts as visible

    // Replaces the records (the list keeps the pointer; the caller owns the list) and rebuilds
    // the cells from the top.
    void SetCellData(std::vector<T>* records) {
        SetUp();
        cellData_ = records ? records : &none_;
        activeCellCount_ = 0;
        ReloadData(true);
    }
    const std::vector<T>& CellData() const { return *cellData_; }

    // Re-lays after records were appended or edited in place: the scroll position and the first
    // cell's record stay.
    void UpdateData() {
        SetUp();
        ResizeContent();
        UpdateCells();
        FillCells();
    }

    void ResizeContent() {
        if (!SetUp()) return;
        const int n = Count();
        float length = contentPadding.top + contentPadding.bottom;
        for (int i = 0; i < n; ++i) length += GetCellSize(i);
        if (n > 1) length += spacing * static_cast<float>(n - 1);
        length = std::max(length, ViewLength());
        eng::RectTransform* content = Content();
        content->SetSizeDelta({content->sizeDelta().x, length});
    }

    // Jumps so that row index - 1 is the first row in view and row index the second (the first
    // for index 0), as far as the content's end allows.
    void MoveNextPosition(int index) {
        if (!SetUp() || cells_.empty()) return;
        const float step = GetCellSize(0) + spacing;
        const int n = Count(), c = static_cast<int>(cells_.size());
        int i = index - 1;
        if (i > n - c) i = n - c + 1;
        i = std::max(i, 0);
        // The content never stops past its end: near the end the first row follows the clamp.
        const float y = std::clamp(static_cast<float>(i) * step, 0.0f, MaxScroll());
        i = step > 0 ? static_cast<int>(std::floor(y / step)) : 0;
        SetContentY(y);
        cells_.front()->SetTop(-(static_cast<float>(i) * step));
        Cell* prev = nullptr;
        for (Cell* cell : cells_) {
            UpdateCell(*cell, prev ? prev->dataIndex + 1 : i);
            if (prev) PlaceAfter(*cell, *prev);
            prev = cell;
        }
        FillCells();
        scrollPosition_ = scrollRect_->normalizedPosition();
    }

    // After addAmount records were inserted in front (and ResizeContent): the rows on screen
    // stay where they are, every cell bound addAmount further on.
    void UpdateIndexPrevPage(int addAmount) {
        if (!SetUp() || cells_.empty()) return;
        const float size = GetCellSize(0);
        SetContentY(Content()->anchoredPosition().y + static_cast<float>(addAmount) * (size + spacing));
        Cell* last = cells_.back();
        const int j = last->dataIndex + addAmount;
        last->SetBottom(-(static_cast<float>(j + 1) * size + static_cast<float>(j) * spacing));
        for (auto it = cells_.rbegin(); it != cells_.rend(); ++it) {
            UpdateCell(**it, (*it)->dataIndex + addAmount);
            if (it != cells_.rbegin()) PlaceBefore(**it, **std::prev(it));
        }
        scrollPosition_ = scrollRect_->normalizedPosition();
    }

    int activeCellCount() const { return activeCellCount_; }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    const std::deque<Cell*>& cells() const { return cells_; }
    eng::ScrollRect* scrollRect() const { return scrollRect_; }

    // Overridable: a row's length, and the paging hooks.
    virtual float GetCellSize(int /*index*/) const { return defaultCellSize; }
    virtual void SetEmptyItemPrev() {}
    virtual void SetEmptyItemNext() {}

    // {"cellObject": path, "defaultCellSize", "spacing", "contentPadding": [l, r, t, b], "activePadding"}
    void Load(const nlohmann::json& values) override {
        cellObject = values.value("cellObject", cellObject);
        defaultCellSize = values.value("defaultCellSize", defaultCellSize);
        spacing = values.value("spacing", spacing);
        activePadding = values.value("activePadding", activePadding);
        if (auto it = values.find("contentPadding"); it != values.end() && it->is_array() && it->size() == 4)
            contentPadding = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                              (*it)[3].get<float>()};
    }
    void Awake() override { SetUp(); }

    // A drag that goes on past an end of the records (where the content cannot follow) asks for
    // the records beyond it; it may do so on every drag event, the subclasses guard.
    unsigned pointerKinds() const override { return eng::kDrag; }
    void OnDrag(const eng::PointerEvent& e) override {
        if (!scrollEnable || !SetUp()) return;
        const float y = Content()->anchoredPosition().y;
        if (e.delta.y > 0 && y >= MaxScroll() - kEdgeSlack) SetEmptyItemNext();
        else if (e.delta.y < 0 && y <= kEdgeSlack) SetEmptyItemPrev();
    }

protected:
    // While false, scroll events are ignored.
    bool scrollEnable = true;

    // Called by the scroll view with its normalized position.
    void OnScrolled(eng::Vec2 position) {
        if (!scrollEnable) return;
        ReuseCells(position - scrollPosition_);
        FillCells();
        scrollPosition_ = position;
    }

private:
    static constexpr float kEdgeSlack = 1.0f;
    // A list whose cells would never cover the view (a zero row size) stops making them here.
    static constexpr int kMaxCells = 256;

    bool SetUp() {
        if (setUp_) return scrollRect_ != nullptr;
        setUp_ = true;
        scrollRect_ = gameObject().template GetComponent<eng::ScrollRect>();
        if (!scrollRect_ || !scrollRect_->content()) {
            eng::Log::Error(gameObject().name() + ": a list needs a scroll view with its content");
            scrollRect_ = nullptr;
            return false;
        }
        eng::RectTransform* content = scrollRect_->content();
        // The content hangs from the view's top edge, full width, its pivot on that edge.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        content->SetSizeDelta({0, 0});
        eng::WeakRef<BaseController> self(this);
        scrollRect_->AddValueChanged([self](eng::Vec2 p) {
            if (BaseController* list = self.get()) list->OnScrolled(p);
        });
        return true;
    }

    eng::RectTransform* Content() const { return scrollRect_->content(); }
    int Count() const { return static_cast<int>(cellData_->size()); }
    float ViewLength() const {
        const eng::RectTransform* rt = gameObject().template GetComponent<eng::RectTransform>();
        return rt ? rt->rect().height : 0.0f;
    }
    float MaxScroll() const { return std::max(0.0f, Content()->rect().height - ViewLength()); }
    void SetContentY(float y) {
        eng::RectTransform* content = Content();
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
    }

    // Distances along the axis from the content's top.
    float ActiveHeadEdge() const { return Content()->anchoredPosition().y - activePadding; }
    float ActiveTailEdge() const { return Content()->anchoredPosition().y + ViewLength() + activePadding; }
    float CellsHeadEdge() const { return cells_.empty() ? contentPadding.top : -cells_.front()->Top(); }
    float CellsTailEdge() const { return cells_.empty() ? contentPadding.bottom : -cells_.back()->Bottom(); }

    void ReloadData(bool isReset) {
        if (!SetUp()) return;
        ResizeContent();
        if (!isReset) return;
        for (Cell* cell : cells_) {
            cell->gameObject().SetActive(false);
            world().Destroy(&cell->gameObject());
        }
        cells_.clear();
        activeCellCount_ = 0;
        scrollRect_->StopMovement();
        scrollRect_->SetNormalizedPosition({0, 1});
        SetContentY(0);
        scrollPosition_ = scrollRect_->normalizedPosition();
        OnScrolled(scrollPosition_);
    }

    Cell* CreateCell(int index) {
        eng::GameObject* g = eng::Templates::Instantiate(world(), cellObject, &Content()->gameObject());
        Cell* cell = g ? g->GetComponent<Cell>() : nullptr;
        if (!cell || !cell->rectTransform()) {
            eng::Log::Error(gameObject().name() + ": the row template " + cellObject + " has no row");
            if (g) world().Destroy(g);
            return nullptr;
        }
        cell->rectTransform()->SetAnchors(Content()->anchorMin(), Content()->anchorMax());
        g->SetActive(false);
        UpdateCell(*cell, index);
        if (cells_.empty()) cell->SetTop(-contentPadding.top);
        else PlaceAfter(*cell, *cells_.back());
        cell->SetOffsetHorizontal(contentPadding.left, contentPadding.right);
        cells_.push_back(cell);
        return cell;
    }

    void UpdateCell(Cell& cell, int index) {
        cell.dataIndex = index;
        eng::GameObject& g = cell.gameObject();
        if (index < 0 || index >= Count()) {
            if (g.activeSelf()) {
                g.SetActive(false);
                --activeCellCount_;
            }
            return;
        }
        cell.SetHeight(GetCellSize(index));
        cell.UpdateContent((*cellData_)[static_cast<size_t>(index)]);
        if (!g.activeSelf()) {
            g.SetActive(true);
            ++activeCellCount_;
        }
    }

    void PlaceAfter(Cell& cell, const Cell& prev) {
        cell.SetTop(prev.Bottom() - spacing);
        cell.SetOffsetHorizontal(contentPadding.left, contentPadding.right);
    }
    void PlaceBefore(Cell& cell, const Cell& next) {
        cell.SetBottom(next.Top() + spacing);
        cell.SetOffsetHorizontal(contentPadding.left, contentPadding.right);
    }

    void UpdateCells() {
        if (cells_.empty()) return;
        Cell* prev = nullptr;
        for (Cell* cell : cells_) {
            UpdateCell(*cell, prev ? prev->dataIndex + 1 : cell->dataIndex);
            if (prev) PlaceAfter(*cell, *prev);
            prev = cell;
        }
    }

    void FillCells() {
        if (cells_.empty() && !CreateCell(0)) return;
        // Strictly beyond: a cell whose edge lies exactly on the view's tail has just been moved
        // to the front, and a new cell made for that same place would grow the chain each time.
        while (ActiveTailEdge() > CellsTailEdge() + spacing) {
            if (static_cast<int>(cells_.size()) >= kMaxCells) {
                eng::Log::Error(gameObject().name() + ": the rows never cover the view");
                return;
            }
            if (!CreateCell(cells_.back()->dataIndex + 1)) return;
        }
    }

    void ReuseCells(eng::Vec2 v) {
        if (cells_.empty()) return;
        if (v.y < 0) {
            while (ActiveHeadEdge() >= CellsHeadEdge() + GetCellSize(cells_.front()->dataIndex)) MoveCellFirstToLast();
        } else if (v.y > 0) {
            while (ActiveTailEdge() <= CellsTailEdge() - GetCellSize(cells_.back()->dataIndex)) MoveCellLastToFirst();
        }
    }

    // A cell moved on past the records while most cells are empty: the user pulled on past the end.
    bool MostlyEmpty() const { return static_cast<float>(cells_.size()) * 0.7f > static_cast<float>(activeCellCount_); }

    void MoveCellFirstToLast() {
        Cell* cell = cells_.front();
        Cell* last = cells_.back();
        const bool pastEnd = last->dataIndex >= Count() - 1;
        UpdateCell(*cell, last->dataIndex + 1);
        PlaceAfter(*cell, *last);
        cells_.pop_front();
        cells_.push_back(cell);
        if (pastEnd && MostlyEmpty()) SetEmptyItemNext();
    }

    void MoveCellLastToFirst() {
        Cell* cell = cells_.back();
        Cell* first = cells_.front();
        const bool pastStart = first->dataIndex <= 0;
        UpdateCell(*cell, first->dataIndex - 1);
        PlaceBefore(*cell, *first);
        cells_.pop_back();
        cells_.push_front(cell);
        if (pastStart && MostlyEmpty()) SetEmptyItemPrev();
    }

    eng::ScrollRect* scrollRect_ = nullptr;
    std::vector<T> none_;
    std::vector<T>* cellData_ = &none_;
    std::deque<Cell*> cells_;
    eng::Vec2 scrollPosition_{};
    int activeCellCount_ = 0;
    bool setUp_ = false;
};
