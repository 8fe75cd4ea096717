/*
 * Runs the chest pick on a pool of slots that Awake makes once and Open refills. A press arrives
 * as a SelectChestItem message and goes through ProcessMessage to SelectItem, which checks it and
 * hands it to Pick. The counted picks run inside one save step that Open begins and that the last
 * pick, ClosePopup or OnDestroy ends, while showAdsMode_ and closing_ decide which presses still
 * count. The finish callback moves from closePopup to finished_ in ClosePopup and runs in
 * OnClosed, so those two have to come in that order.
 */
#include "popups/chest/UIPopup_ChestOpen2.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <string>
#include <utility>

#include "ports/IRewardVideo.h"
#include "core/SoundManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "engine/ui/RectTransform.h"
#include "flow/shell/WidgetBind.h"
#include "popups/OwnClose.h"
#include "popups/chest/UIItem_ChestReward.h"

namespace {

UIGoldGem* Currency() { return UIManager::instance()->GetGoldGem(); }

}  // namespace

// A key that is absent leaves the field's present value. The item template is read when Awake
// makes the slots, so a Load after that would not change the slots already made.
void UIPopup_ChestOpen2::Load(const nlohmann::json& values) {
    openSeconds_ = values.value("openSeconds", openSeconds_);
    itemTemplate_ = values.value("item", itemTemplate_);
    if (auto it = values.find("OpenSND"); it != values.end()) OpenSND = eng::AudioClip::FromJson(*it);
    // A slotStep that is not an array of exactly two entries is ignored and the present spacing
    // stays.
    if (auto it = values.find("slotStep"); it != values.end() && it->is_array() && it->size() == 2)
        slotStep_ = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    slotGrowth_ = values.value("slotGrowth", slotGrowth_);
}

void UIPopup_ChestOpen2::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    goods = shell::BindObject(self, "Goods");
    itemParent = shell::BindObject(self, "Slots");
    buttonSkip = shell::BindObject(self, "ButtonSkip");
    buttonAds = shell::BindObject(self, "ButtonAds");
    textOpenCount = shell::Bind<eng::Text>(self, "OpenCount");
    bonusText = shell::BindObject(self, "BonusText");
}

void UIPopup_ChestOpen2::Awake() {
    UIPopup::Awake();
    BindWidgets();
    // The slots are made under itemParent, so the widgets have to be bound first.
    MakeSlots();
    BindMessage("OnShowAds", [this] { OnShowAds(); });
    BindMessage("OnClose", [this] { OnClose(); });
    // The listener captures this and stays registered while the popup is hidden: ProcessMessage
    // filters on the active state, and OnDestroy has to remove it.
    listener_ = UIMessageProcess::instance()->AddListener([this](const UIMessage& m) { ProcessMessage(m); });
}

void UIPopup_ChestOpen2::OnDestroy() {
    step_.reset();
    if (listener_ && UIMessageProcess::CheckInstance()) UIMessageProcess::instance()->RemoveListener(listener_);
    listener_ = 0;
}

void UIPopup_ChestOpen2::MakeSlots() {
    if (!itemParent) return;
    for (int i = 0; i < kSlotCount; ++i) {
        eng::GameObject* made = eng::Templates::Instantiate(world(), itemTemplate_, itemParent);
        auto* slot = made ? made->GetComponent<UIItem_ChestReward>() : nullptr;
        if (!slot) {
            eng::Log::Error("UIPopup_ChestOpen2: the slot template " + itemTemplate_ + " has no slot");
            // Slots made before the failure stay in use, so other code has to go by itemList's
            // size and not by kSlotCount.
            return;
        }
        made->SetName("Slot" + std::to_string(i));
        made->SetActive(false);
        itemList.push_back(slot);
    }
}

// Up to five a row, the rows and each row's slots centred, and grown (up to slotGrowth) to fill
// the slots' box: a small chest fills the middle of the panel instead of a corner of it.
void UIPopup_ChestOpen2::ArrangeSlots(int shown) {
    constexpr int kColumns = 5;
    // Rounds up: 7 slots give (7 + 4) / 5 = 2 rows. 0 slots give 0 rows, and the rows test below
    // then skips the divisions by columns and rows.
    const int rows = (shown + kColumns - 1) / kColumns;
    const int columns = std::min(shown, kColumns);
    float scale = 1;
    if (auto* box = itemParent ? itemParent->GetComponent<eng::RectTransform>() : nullptr; box && rows > 0) {
        const eng::Vec2 room = box->sizeDelta();
        scale = std::min({slotGrowth_, room.x / (columns * slotStep_[0]), room.y / (rows * slotStep_[1])});
        // The scale never drops below 1, so a box too small for the grid does not shrink the
        // slots.
        scale = std::max(scale, 1.0f);
    }
    for (int i = 0; i < shown && i < static_cast<int>(itemList.size()); ++i) {
        const int row = i / kColumns;
        // Each row is centred on its own count. With 7 slots, a step of 170 by 200 and scale 1,
        // row 1 holds 2 slots at x -85 and 85, and y is 100 for row 0 and -100 for row 1.
        const int inRow = std::min(kColumns, shown - row * kColumns);
        const float x = (i % kColumns - (inRow - 1) / 2.0f) * slotStep_[0] * scale;
        const float y = ((rows - 1) / 2.0f - row) * slotStep_[1] * scale;
        eng::GameObject& g = itemList[i]->gameObject();
        g.SetLocalPosition({x, y, 0});
        g.SetLocalScale({scale, scale, 1});
    }
}

UIItem_ChestReward* UIPopup_ChestOpen2::slot(int index) const {
    return index >= 0 && index < static_cast<int>(itemList.size()) ? itemList[index] : nullptr;
}

eng::GameObject* UIPopup_ChestOpen2::GetRewardItem() const {
    return itemList.empty() ? nullptr : &itemList.front()->gameObject();
}

void UIPopup_ChestOpen2::Open(const FindChestList& reward, std::function<void()> finish) {
    BindWidgets();
    closePopup = std::move(finish);
    closeCo_.Stop();
    video_.Cancel();
    closing_ = false;
    // emplace evaluates BeginStep before it destroys the old value, so this reset is what ends a
    // leftover step before the new one begins.
    step_.reset();
    step_.emplace(UserDataManager::instance()->BeginStep());
    shownCount_ = 0;
    for (UIItem_ChestReward* s : itemList) s->gameObject().SetActive(false);
    for (int i = 0; i < static_cast<int>(itemList.size()) && i < static_cast<int>(reward.list.size()); ++i) {
        itemList[i]->gameObject().SetActive(true);
        itemList[i]->SetInfo(i, reward.list[i]);
        // The shown slots are the first shownCount_ entries of itemList; SlotLeftToPick and
        // OnVideoAnswer index the list on that basis.
        ++shownCount_;
    }
    ArrangeSlots(shownCount_);
    if (reward.list.size() > itemList.size())
        eng::Log::Warning("UIPopup_ChestOpen2: " + std::to_string(reward.list.size()) + " rewards, " +
                          std::to_string(itemList.size()) + " shown");
    pickCount_ = 0;
    pickEnableCount_ = reward.pickCount;
    adsPickCount_ = reward.adsPickCount;
    showAdsMode_ = false;
    shell::Show(buttonSkip, false);
    shell::Show(buttonAds, false);
    if (textOpenCount) textOpenCount->SetText("0/" + std::to_string(pickEnableCount_));
    shell::Show(bonusText, false);

    if (SoundManager::IsInstance()) SoundManager::instance()->PlayEffectSound(OpenSND);
    // The model of an earlier Open goes back to the goods list before its pointer is overwritten.
    if (createGoods) UIGoodsList::instance()->ReturnGoodsItem(createGoods);
    createGoods = reward.goods.empty() ? nullptr : UIGoodsList::instance()->SetGoodsItem(goods, reward.goods);

    if (UIGoldGem* g = Currency()) {
        g->Show(false, true, true);
        g->SetEnable(false);
    }
    if (IEconomyFlow* flow = links_.flow()) {
        if (flow->IsTutorialState()) StartCoroutine(PointTutorial(true));
        else if (flow->IsTutorialGameFailState()) StartCoroutine(PointTutorial(false));
    }
    // Nothing to pick at all (a pick count of 0, or an empty batch): the way out shows at once.
    if (pickEnableCount_ <= 0 || shownCount_ == 0) EndCountedPicks();
}

eng::Task UIPopup_ChestOpen2::PointTutorial(bool firstPlay) {
    co_await eng::WaitRealtime(openSeconds_);
    if (IEconomyFlow* flow = links_.flow()) {
        if (firstPlay) flow->SelectChestReward();
        else flow->SelectChestReward2();
    }
}

void UIPopup_ChestOpen2::ProcessMessage(const UIMessage& message) {
    if (!gameObject().activeInHierarchy() || message.messageID != UIMessageDefine::SelectChestItem) return;
    SelectItem(message.param1);
}

void UIPopup_ChestOpen2::SelectItem(int index) {
    UIItem_ChestReward* s = slot(index);
    if (closing_ || !s || !s->gameObject().activeSelf() || s->picked()) return;
    IEconomyFlow* flow = links_.flow();
    const bool tutorial = flow && (flow->IsTutorialState() || flow->IsTutorialGameFailState());
    // With 3 of 3 picks used a press is dropped here. A tutorial or bonus pick passes whatever the
    // count is, and leaves pickCount_ as it was.
    if (!tutorial && !showAdsMode_ && pickCount_ >= pickEnableCount_) return;
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick();
    if (tutorial || showAdsMode_) {
        Pick(index);
        step_.reset();  // the one pick of a tutorial (or the bonus) ends the picks
        LockSlots();
        CloseLater(tutorial ? kTutorialCloseSeconds : kBonusCloseSeconds);
        return;
    }
    ++pickCount_;
    Pick(index);
    if (textOpenCount) textOpenCount->SetText(std::to_string(pickCount_) + "/" + std::to_string(pickEnableCount_));
    if (pickCount_ >= pickEnableCount_ || !SlotLeftToPick()) EndCountedPicks();
}

// Relies on SelectItem having checked the index, as the slot is used without a null test. The slot
// gets the flow only for a character or a new character; other kinds get null.
void UIPopup_ChestOpen2::Pick(int index) {
    UIItem_ChestReward* s = slot(index);
    const GameItemType kind = s->ItemInfo().ItemType;
    const bool character = kind == GameItemType::character || kind == GameItemType::newCharacter;
    s->Select(character ? links_.flow() : nullptr, Currency());
}

bool UIPopup_ChestOpen2::SlotLeftToPick() const {
    for (int i = 0; i < shownCount_; ++i)
        if (!itemList[i]->picked()) return true;
    return false;
}

void UIPopup_ChestOpen2::LockSlots() {
    for (UIItem_ChestReward* s : itemList) s->ShowSelect(false);
}

void UIPopup_ChestOpen2::EndCountedPicks() {
    step_.reset();
    // adsPickCount_ works as a yes or no: 2 offers the same single bonus as 1, since the bonus
    // pick closes the popup.
    shell::Show(buttonAds, adsPickCount_ >= 1 && SlotLeftToPick());
    shell::Show(buttonSkip, true);
    LockSlots();
}

void UIPopup_ChestOpen2::OnShowAds() {
    SoundManager::instance()->PlayButtonClick();
    if (!links_.IsReachable()) {
        if (UIPopupManager* p = UIManager::instance()->GetPopup()) p->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoNetworkWord);
        return;
    }
    if (!buttonAds || !buttonAds->activeSelf() || showAdsMode_ || closing_) return;
    IRewardVideo* video = links_.video();
    if (!video) return;
    video_.Ask(*this, *video, AdsType::shopChest, [this](int result) { OnVideoAnswer(result); });
}

void UIPopup_ChestOpen2::OnVideoAnswer(int result) {
    links_.Event("AdsClick", kVideoLabel);
    // Only a result of 1 opens the bonus; other answers leave the button up so that the player can
    // ask again.
    if (result != 1) {
        links_.Event("AdsFail", kVideoLabel);
        shell::Show(buttonAds, true);
        return;
    }
    links_.Event("AdsSuccess", kVideoLabel);
    if (textOpenCount) textOpenCount->SetText("");
    shell::Show(buttonAds, false);
    shell::Show(bonusText, true);
    shell::Show(buttonSkip, false);
    // Slots already picked are switched on here too, but SelectItem still turns them down through
    // picked().
    for (int i = 0; i < shownCount_; ++i) itemList[i]->ShowSelect(true);
    showAdsMode_ = true;
}

void UIPopup_ChestOpen2::CloseLater(float seconds) {
    // Set before the wait starts, so that SelectItem and OnShowAds refuse presses until the popup
    // is gone.
    closing_ = true;
    closeCo_.Stop();
    closeCo_ = StartCoroutine(WaitThenClose(seconds));
}

eng::Task UIPopup_ChestOpen2::WaitThenClose(float seconds) {
    co_await eng::WaitRealtime(seconds);
    OnClose();
}

void UIPopup_ChestOpen2::OnClose() {
    SoundManager::instance()->PlayButtonClick();
    OwnClose::Close(*this);
}

void UIPopup_ChestOpen2::ClosePopup() {
    step_.reset();
    closeCo_.Stop();
    video_.Cancel();
    if (createGoods) UIGoodsList::instance()->ReturnGoodsItem(createGoods);
    createGoods = nullptr;
    finished_ = std::exchange(closePopup, nullptr);
}

void UIPopup_ChestOpen2::OnClosed() {
    // Emptied before the call, so the callback runs once even if OnClosed comes again, and a
    // callback that opens this popup anew finds finished_ free.
    auto finished = std::exchange(finished_, nullptr);
    if (finished) finished();
}
