/*
 * Lays out a scrolling list of chest headings and odds lines. Open calls Build, which on the first
 * showing walks the shop table, gets the odds from ChestOdds::Lines and has Place add one object
 * per line from the top down, with y carrying the running height. ShowWords then fills the labels
 * from lines_, and the list is scrolled back to the top.
 */
#include "popups/shop/UIPopup_Probabilities.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/LocalizeManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/WidgetBind.h"
#include "popups/shop/ChestOdds.h"

void UIPopup_Probabilities::Load(const nlohmann::json& values) {
    headingTemplate_ = values.value("heading", headingTemplate_);
    rowTemplate_ = values.value("row", rowTemplate_);
    headingHeight_ = values.value("headingHeight", headingHeight_);
    rowHeight_ = values.value("rowHeight", rowHeight_);
}

void UIPopup_Probabilities::Awake() {
    UIPopup::Awake();
    scroll_ = shell::Bind<eng::ScrollRect>(gameObject(), "List");
}

void UIPopup_Probabilities::Open() {
    Build();
    ShowWords();
    // Every opening starts at the first chest.
    if (content_) content_->SetAnchoredPosition({0, 0});
    if (scroll_) scroll_->StopMovement();
}

void UIPopup_Probabilities::Build() {
    if (built_ || !scroll_) return;
    // Set before the content check, so a list without content is logged once and not tried again.
    built_ = true;
    // The scroll view finds its content as it wakes, after this popup: asked here, at first showing.
    content_ = scroll_->content();
    if (!content_) {
        eng::Log::Error(gameObject().name() + ": the list has no content");
        return;
    }
    // The content hangs from the view's top edge, full width; lines go down from there.
    content_->SetAnchors({0, 1}, {1, 1});
    // A pivot on the top edge keeps the top in place when the height is set below.
    content_->SetPivot({0.5f, 1});
    content_->SetAnchoredPosition({0, 0});
    TableManager* tables = TableManager::instance();
    float y = 0;
    for (const auto& [no, offer] : tables->ChestShopProductList) {
        if (offer.Category != 1 || offer.ItemType != GameItemType::chest) continue;
        // Several products can sell the same chest; it is listed at the first one.
        if (std::find(chests_.begin(), chests_.end(), offer.Item) != chests_.end()) continue;
        const auto* rows = tables->ChestRewardList.Find(offer.Item);
        const auto odds = rows ? ChestOdds::Lines(*rows) : std::vector<ChestOddsLine>{};
        if (odds.empty()) continue;  // a chest that can give nothing promises nothing
        chests_.push_back(offer.Item);
        Line heading;
        heading.word = offer.Name;
        heading.goods = tables->ChestGoodsInfo(offer.Item);
        heading.heading = true;
        Place(std::move(heading), headingHeight_, y);
        for (const ChestOddsLine& odd : odds) {
            Line line;
            line.word = odd.word;
            line.amount = "x" + std::to_string(odd.amount);
            line.chance = ChestOdds::PercentText(odd.percent);
            Place(std::move(line), rowHeight_, y);
        }
    }
    const auto* view = scroll_->viewport();
    const float viewHeight = view ? view->rect().height : 0;
    // At least as tall as the view, even when the lines don't fill it.
    content_->SetSizeDelta({0, std::max(y, viewHeight)});
}

// Puts the line's middle half its height below y, then moves y past it: with heights 64 and 42, a
// heading sits at -32, the row after it at -85, and y ends at 106. A template that can't be
// instantiated leaves y alone, so no gap appears, and stays out of lines_, which lets ShowWords
// use object without a check.
void UIPopup_Probabilities::Place(Line line, float height, float& y) {
    const std::string& path = line.heading ? headingTemplate_ : rowTemplate_;
    line.object = eng::Templates::Instantiate(world(), path, &content_->gameObject());
    if (!line.object) {
        eng::Log::Error("UIPopup_Probabilities: no line template " + path);
        return;
    }
    line.object->SetName((line.heading ? "Chest" : "Line") + std::to_string(lines_.size()));
    line.object->SetLocalPosition({0, -(y + height / 2), 0});
    line.object->SetActive(true);
    if (line.heading) UIGoodsList::instance()->SetGoodsItem(shell::BindObject(*line.object, "Goods"), line.goods);
    y += height;
    lines_.push_back(std::move(line));
}

void UIPopup_Probabilities::ShowWords() {
    LocalizeManager* words = LocalizeManager::instance();
    for (const Line& line : lines_) {
        if (auto* name = shell::Bind<eng::Text>(*line.object, "Name")) words->SetWordText(*name, line.word);
        // Headings carry no amount or chance.
        if (line.heading) continue;
        if (auto* amount = shell::Bind<eng::Text>(*line.object, "Amount")) amount->SetText(line.amount);
        if (auto* chance = shell::Bind<eng::Text>(*line.object, "Chance")) chance->SetText(line.chance);
    }
}
