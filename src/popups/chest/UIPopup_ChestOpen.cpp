/*
 * Plays a chest draw that is already decided: a light runs round a ring of tiles, stops on the
 * drawn reward, and a result view then counts the reward in. Awake builds the ring once; each
 * OpenChest fills it and starts the Reveal coroutine, which leads through FillResult and
 * OnStartAttach to OnFinish. The last two can also arrive as messages, so attached_ and finished_
 * let each act once per opening. No reward is granted here; the saved data is only read. The
 * caller's callback waits in closePopup, moves to answering_ in ClosePopup and runs in OnClosed.
 */
#include "popups/chest/UIPopup_ChestOpen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>

#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/tables/UpgradeAmounts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/WidgetBind.h"
#include "popups/OwnClose.h"
#include "popups/chest/RewardWords.h"
#include "popups/chest/UIItem_ChestReward.h"

namespace {

// The ring needs a tile at index kDrawnTile, hence one more than that index as the least count.
constexpr int kMinTiles = UIPopup_ChestOpen::kDrawnTile + 1;

const char* ViewName(UIPopup_ChestOpen::AnimType t) {
    // Indexed by the enum's value, so the names must stay in the order of AnimType, and a new view
    // needs its name here.
    static const char* names[] = {"character", "weapon", "skill", "newskill", "onlyskill", "gem", "gold", "new_character"};
    return names[static_cast<int>(t)];
}

}  // namespace

void UIPopup_ChestOpen::Load(const nlohmann::json& values) {
    // Keys that are absent keep the present values. The tile count and template matter only if
    // loaded before Awake, which builds the ring once.
    spinnerCount_ = std::max(kMinTiles, values.value("spinnerCount", spinnerCount_));
    turns_ = std::max(0, values.value("turns", turns_));
    spinSeconds_ = values.value("spinSeconds", spinSeconds_);
    attachSeconds_ = values.value("attachSeconds", attachSeconds_);
    finishSeconds_ = values.value("finishSeconds", finishSeconds_);
    tileTemplate_ = values.value("tile", tileTemplate_);
    if (auto it = values.find("OpenSND"); it != values.end()) OpenSND = eng::AudioClip::FromJson(*it);
}

void UIPopup_ChestOpen::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    goods = shell::BindObject(self, "Goods");
    spinnerItems = shell::BindObject(self, "Spinner");
    resultView = shell::BindObject(self, "Result");
    resultItem = shell::Bind<UIItem_ChestReward>(self, "Result/Tile");
    resultName = shell::Bind<eng::Text>(self, "Result/Name");
    resultDetail = shell::Bind<eng::Text>(self, "Result/Detail");
    resultCards = shell::Bind<eng::Text>(self, "Result/Cards");
    resultGauge = shell::Bind<eng::Image>(self, "Result/Gauge/Fill");
}

void UIPopup_ChestOpen::Awake() {
    UIPopup::Awake();
    BindWidgets();
    MakeSpinner();
    BindMessage("OnStartAttach", [this] { OnStartAttach(); });
    BindMessage("OnFinish", [this] { OnFinish(); });
}

// The tiles go round a ring, clockwise from the top left; the ring's width follows the count.
void UIPopup_ChestOpen::MakeSpinner() {
    if (!spinnerItems) return;
    constexpr float kStep = 106;
    constexpr int kRows = 5;
    // The three inner rows take two tiles each, and the rest is split between top and bottom,
    // rounded up. 20 tiles give 7 columns and 14 + 6 = 20 places; 21 give 8 columns and 22 places,
    // leaving one empty.
    const int columns = (spinnerCount_ - 2 * (kRows - 2) + 1) / 2;
    std::vector<eng::Vec3> places;
    // Centres the ring on the holder: 7 columns run from x = -318 to 318, and the 5 rows from y =
    // 212 to -212.
    const float left = -(columns - 1) * kStep / 2, top = (kRows - 1) * kStep / 2;
    for (int c = 0; c < columns; ++c) places.push_back({left + c * kStep, top, 0});
    // The side runs skip the first and last row, whose corners belong to the top and bottom runs.
    // The order of the four runs matters, as the light follows the list index.
    for (int r = 1; r < kRows - 1; ++r) places.push_back({-left, top - r * kStep, 0});
    for (int c = columns - 1; c >= 0; --c) places.push_back({left + c * kStep, -top, 0});
    for (int r = kRows - 2; r >= 1; --r) places.push_back({left, top - r * kStep, 0});
    for (int i = 0; i < spinnerCount_; ++i) {
        eng::GameObject* holder = eng::Templates::Instantiate(world(), tileTemplate_, spinnerItems);
        auto* tile = holder ? holder->GetComponent<UIItem_ChestReward>() : nullptr;
        if (!tile) {
            eng::Log::Error("UIPopup_ChestOpen: the tile template " + tileTemplate_ + " has no tile");
            // Building stops at the first bad tile, so the list can be shorter than spinnerCount_;
            // the other methods therefore go by the list's size.
            return;
        }
        holder->SetName("Tile" + std::to_string(i));
        holder->SetLocalPosition(i < static_cast<int>(places.size()) ? places[i] : eng::Vec3{0, 0, 0});
        spinnerList_.push_back(tile);
    }
}

UIPopup_ChestOpen::AnimType UIPopup_ChestOpen::ViewOf(const FindChestInfo& drawn) {
    switch (drawn.ItemType) {
        case GameItemType::weapon: return AnimType::weapon;
        case GameItemType::skill:
            // Tested before the attachment, so a newly gained skill shows as new whether or not a
            // character uses it. Of the others, -1 means no character has it attached.
            if (drawn.isNewAccuire) return AnimType::newskill;
            return UserDataManager::instance()->GetSkillAttachCharacter(drawn.Item) == -1 ? AnimType::onlyskill
                                                                                           : AnimType::skill;
        case GameItemType::newCharacter: return AnimType::new_character;
        case GameItemType::gem: return AnimType::gem;
        case GameItemType::gold: return AnimType::gold;
        default: return AnimType::character;
    }
}

bool UIPopup_ChestOpen::OpenChest(const FindChestResult& ItemInfo, std::function<void()> finish) {
    BindWidgets();
    // Stored before the draw is checked, so that a draw that can't be shown still has its callback
    // ready for the close.
    closePopup = std::move(finish);
    // An earlier reveal has to end before the flags and tiles change, or it would go on lighting
    // tiles and closing under the new draw.
    reveal_.Stop();
    attached_ = finished_ = false;
    const int n = static_cast<int>(ItemInfo.chestList.size());
    const bool drawnOk = ItemInfo.findIndex >= 0 && ItemInfo.findIndex < n;
    // Two candidates are the least: one is drawn, and FillSpinner needs at least one other because
    // it takes a remainder by their number.
    if (n < 2 || !drawnOk) {
        eng::Log::Warning("UIPopup_ChestOpen: a draw of " + std::to_string(n) + " candidates, drawn " +
                          std::to_string(ItemInfo.findIndex) + ", cannot be shown");
        shell::Show(spinnerItems, false);
        shell::Show(resultView, false);
        // Marks the opening as over, so a late OnStartAttach or OnFinish message does nothing.
        finished_ = true;
        OwnClose::Close(*this);
        return false;
    }
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayEffectSound(OpenSND);
    // The previous goods picture goes back before another is taken, as chestGoods can remember
    // only one.
    if (chestGoods) UIGoodsList::instance()->ReturnGoodsItem(chestGoods);
    chestGoods = ItemInfo.goods.empty() ? nullptr : UIGoodsList::instance()->SetGoodsItem(goods, ItemInfo.goods);

    drawn_ = ItemInfo.chestList[ItemInfo.findIndex];
    eng::Log::Info(" Result " + std::to_string(static_cast<int>(drawn_.ItemType)) + " " + std::to_string(drawn_.Item) +
                   " " + std::to_string(drawn_.Amount));
    std::vector<FindChestInfo> rest = ItemInfo.chestList;
    // Removes by position, not by value, so another candidate equal to the drawn one still appears
    // in the ring.
    rest.erase(rest.begin() + ItemInfo.findIndex);
    FillSpinner(std::move(rest), drawn_);
    animType_ = ViewOf(drawn_);
    eng::Log::Info(std::string("Anim Type ") + ViewName(animType_));
    shell::Show(spinnerItems, true);
    shell::Show(resultView, false);
    reveal_ = StartCoroutine(Reveal());
    return true;
}

void UIPopup_ChestOpen::FillSpinner(std::vector<FindChestInfo> candidates, const FindChestInfo& drawn) {
    size_t next = 0;
    for (int i = 0; i < static_cast<int>(spinnerList_.size()); ++i) {
        // The candidates repeat in order to fill the ring, and the drawn tile doesn't use one up.
        // With A, B and C, the tiles around it read A, B, C, A and so on, without a gap in the
        // sequence.
        const FindChestInfo& info = i == kDrawnTile ? drawn : candidates[next++ % candidates.size()];
        spinnerList_[i]->SetInfo(i, info);
        // SetInfo lights the pick mark, so it has to be put out afterwards; the spin uses that
        // mark as its light.
        spinnerList_[i]->ShowSelect(false);
    }
}

eng::Task UIPopup_ChestOpen::Reveal() {
    // Round the ring `turns` times, then on to the drawn tile, each step a little slower.
    const int count = static_cast<int>(spinnerList_.size());
    // Whole turns leave the remainder unchanged, so the last step lands on kDrawnTile in a ring
    // that has that index.
    const int steps = turns_ * count + kDrawnTile;
    float total = 0;
    // Step weights grow evenly from 1 to 4, and dividing by their sum makes the waits add up to
    // spinSeconds_. With steps = 3 the weights are 1, 2, 3, 4, so a 5 second spin waits 0.5, 1,
    // 1.5 and 2 seconds. The max avoids dividing by zero when steps is 0.
    for (int s = 0; s <= steps; ++s) total += 1.0f + 3.0f * s / std::max(1, steps);
    for (int s = 0; s <= steps; ++s) {
        // With an empty ring this loop has no pass, so the remainder by count is never taken.
        for (int i = 0; i < count; ++i) spinnerList_[i]->ShowSelect(i == s % count);
        co_await eng::WaitRealtime(spinSeconds_ * (1.0f + 3.0f * s / std::max(1, steps)) / total);
    }
    // The result first shows the count before the reward; the pause lets it be seen before
    // OnStartAttach raises it.
    FillResult();
    co_await eng::WaitRealtime(attachSeconds_);
    OnStartAttach();
    co_await eng::WaitRealtime(finishSeconds_);
    OnFinish();
}

void UIPopup_ChestOpen::FillResult() {
    shell::Show(resultView, true);
    if (resultItem) {
        resultItem->SetInfo(0, drawn_);
        resultItem->ShowSelect(false);
    }
    if (resultName) RewardWords::SetName(*resultName, drawn_);
    LocalizeManager* words = LocalizeManager::instance();
    UserDataManager* data = UserDataManager::instance();
    // The popup can be opened again, so the previous card's needs and level are dropped before the
    // view is chosen.
    needRows_.clear();
    level_ = 0;
    bool cards = true;
    switch (animType_) {
        case AnimType::character:
            needRows_ = UpgradeAmounts::Character(drawn_.Item);
            if (const UserCharacterInfo* c = data->GetCharacterInfo(drawn_.Item)) level_ = c->lv;
            break;
        case AnimType::weapon:
            needRows_ = UpgradeAmounts::Weapon(drawn_.Item);
            if (const UserCharacterInfo* c = data->GetCharacterInfo(drawn_.Item)) level_ = c->weaponLv;
            break;
        case AnimType::skill:
        case AnimType::onlyskill:
            needRows_ = UpgradeAmounts::Skill(drawn_.Item);
            if (const UserSkillInfo* s = data->GetSkillInfo(drawn_.Item)) level_ = s->lv;
            break;
        // New skills, new characters, gold and gems have no count to show, so the card label and
        // gauge are hidden.
        default: cards = false; break;
    }
    shell::Show(resultCards ? &resultCards->gameObject() : nullptr, cards);
    // Hides the gauge's parent, so that its frame goes along with the fill.
    shell::Show(resultGauge && resultGauge->gameObject().parent() ? resultGauge->gameObject().parent() : nullptr, cards);
    if (!resultDetail) return;
    switch (animType_) {
        case AnimType::newskill: {
            const TableSkillInfo* s = TableManager::instance()->GetSkillInfo(drawn_.Item);
            words->SetWordText(*resultDetail, s ? s->Desc : 0);
            break;
        }
        case AnimType::new_character: words->SetWordText(*resultDetail, kNewCharacterWord); break;
        case AnimType::gem:
        case AnimType::gold: resultDetail->SetText("+" + std::to_string(drawn_.getAmount)); break;
        default: {
            words->SetWordText(*resultDetail, kLevelWord);
            // The level is appended to the word just set, so the word must come first.
            resultDetail->SetText(resultDetail->text() + std::to_string(level_));
            ShowCards(drawn_.currentAmount);
        }
    }
}

void UIPopup_ChestOpen::ShowCards(int held) {
    // The same rule as the slot's held label: a level outside the rows, or no rows at all, counts
    // as the top.
    const bool top = level_ < 0 || level_ >= static_cast<int>(needRows_.size());
    const int need = top ? 0 : needRows_[level_];
    if (resultCards) resultCards->SetText(std::to_string(held) + "/" + (top ? std::string("MAX") : std::to_string(need)));
    // At the top, or with a need of 0 or less, the gauge is simply full, which also avoids the
    // division. Otherwise 7 held of 10 fills 0.7.
    if (resultGauge) resultGauge->SetFillAmount(top || need <= 0 ? 1.0f : static_cast<float>(held) / need);
}

void UIPopup_ChestOpen::OnStartAttach() {
    // Keeps the currency display from being refreshed twice when both the message and the
    // coroutine arrive, and ignores an attach after the finish.
    if (attached_ || finished_) return;
    attached_ = true;
    UIGoldGem* currency = UIManager::instance()->GetGoldGem();
    switch (animType_) {
        case AnimType::gold:
            if (currency) currency->RefreshGold(drawn_.getAmount);
            break;
        case AnimType::gem:
            if (currency) currency->RefreshGem(drawn_.getAmount);
            break;
        case AnimType::character:
        case AnimType::weapon:
        case AnimType::skill:
        // Counts from the draw's own figures, not the saved data: currentAmount 4 and Amount 3
        // turn "4/10" into "7/10".
        case AnimType::onlyskill: ShowCards(drawn_.currentAmount + drawn_.Amount); break;
        default: break;  // a new fighter or skill: nothing to count
    }
}

void UIPopup_ChestOpen::OnFinish() {
    if (finished_) return;
    finished_ = true;
    OwnClose::Close(*this);
}

void UIPopup_ChestOpen::ClosePopup() {
    // Stopped first, so the coroutine can't touch the tiles or the result once the popup is
    // closing.
    reveal_.Stop();
    if (chestGoods) UIGoodsList::instance()->ReturnGoodsItem(chestGoods);
    chestGoods = nullptr;
    // The callback is only set aside here and runs in OnClosed, so ClosePopup has to come before
    // it.
    answering_ = std::exchange(closePopup, nullptr);
}

void UIPopup_ChestOpen::OnClosed() {
    // Emptied before the call, so the callback runs once, and it may open this popup again without
    // its new callback being wiped. A null callback is skipped.
    auto finish = std::exchange(answering_, nullptr);
    if (finish) finish();
}
