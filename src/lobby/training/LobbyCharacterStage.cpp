/*
 * Decides what a training room shows, fills its store from kills and pays the store out. InitInfo
 * must come first, since it supplies the list and the table row; SetInfo then derives the state
 * from progress and the saved slot, again each time the room is shown. A kill reaches GetReward,
 * which draws an amount for the saved store, and HarvestReward later moves that store into the
 * player's currency. The icons AccuireItem sends off carry only the display's update, and flight_
 * tells their callbacks whether they still belong to the current harvest.
 */
#include "lobby/training/LobbyCharacterStage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/fighter/NinjaList.h"
#include "core/TweenCurvePosition.h"
#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/types/RewardType.h"
#include "engine/render/JsonValues.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "lobby/fighters/LobbyCharacterEnemy.h"
#include "lobby/fighters/LobbyCharacterPlayer.h"
#include "lobby/training/LobbyCharacterStageList.h"
#include "lobby/training/LobbyStageSlot.h"

namespace {

// Null when there is no UIManager, so callers check before they refresh the display.
UIGoldGem* GoldGem() { return UIManager::IsInstance() ? UIManager::instance()->GetGoldGem() : nullptr; }

// A room opens as soon as the rounds cleared reach the row's condition: in round 5 four are
// cleared, so condition 4 is open and condition 5 still locked.
bool Locked(const TableLobbyStageTrainingInfo& row) {
    // The current round counts from 1, so the rounds cleared are one fewer.
    return UserDataManager::instance()->GetCurrentWorldTourRoundNo() - 1 < row.WorldBattleLvCondition;
}

}  // namespace

void LobbyCharacterStage::Load(const nlohmann::json& values) {
    normal = eng::JsonColor(values, "normal", normal);
    empty = eng::JsonColor(values, "empty", empty);
    locked = eng::JsonColor(values, "locked", locked);
}

// Each entry point calls this, so the room works whether InitInfo or Awake comes first. bound_ is
// set before the lookups, which keeps a missing fighter from being logged again on every call.
void LobbyCharacterStage::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    if (eng::GameObject* g = self.FindChild("Player")) Player = g->GetComponent<LobbyCharacterPlayer>();
    if (eng::GameObject* g = self.FindChild("Enemy")) Enemy = g->GetComponent<LobbyCharacterEnemy>();
    if (eng::GameObject* g = self.FindChild("BG")) BG = g->GetComponent<eng::SpriteRenderer>();
    if (!Player || !Enemy) eng::Log::Error(gameObject().name() + ": a training room needs its Player and Enemy");
}

void LobbyCharacterStage::Awake() { BindWidgets(); }

void LobbyCharacterStage::InitInfo(int slot, LobbyCharacterStageList* list) {
    BindWidgets();
    list_ = list;
    stageIndex_ = slot;
    // The same number picks the table row and the saved slot. A missing row leaves this null, and
    // SetInfo then reports NoRow.
    trainingInfo = TableManager::instance()->GetLobbyStageTrainingInfo(slot);
    SetInfo();
}

void LobbyCharacterStage::OnEnable() {
    // Progress or the saved slot may have changed while the room was hidden. Before InitInfo there
    // is no list yet and nothing to work out.
    if (list_) SetInfo();
}

void LobbyCharacterStage::SetInfo() {
    BindWidgets();
    if (!trainingInfo) {
        state_ = State::NoRow;
        return;
    }
    auto showFighters = [this](bool show) {
        if (Player) Player->gameObject().SetActive(show);
        if (Enemy) Enemy->gameObject().SetActive(show);
    };
    const UserLobbyTrainingInfo* slot = UserDataManager::instance()->GetLobbyTrainingCharacterInfo(stageIndex_);
    // The lock is tested before the slot, so a locked room hides its fighters even if a character
    // is saved for it.
    if (Locked(*trainingInfo)) {
        state_ = State::Locked;
        if (BG) BG->SetColor(locked);
        showFighters(false);
    } else if (slot && slot->characterNo > 0) {
        state_ = State::Training;
        if (BG) BG->SetColor(normal);
        SetCharacter(slot->characterNo);
    } else {
        state_ = State::Empty;
        if (BG) BG->SetColor(empty);
        showFighters(false);
    }
}

void LobbyCharacterStage::SetCharacter(int characterNo) {
    BindWidgets();
    if (!Player || !Enemy || !trainingInfo) return;
    // Set here as well as in SetInfo, because the list's character-selection message comes
    // straight to this method.
    state_ = State::Training;
    if (BG) BG->SetColor(normal);
    Player->gameObject().SetActive(true);
    Enemy->gameObject().SetActive(true);
    Player->SetInfo(characterNo, Enemy);
    int lv = 1;
    if (const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(characterNo)) lv = c->lv;
    // EnemyHP is a factor on the fighter's own life at its level, so the target grows with the
    // fighter: 1.5 times a life of 200 gives 300. A character without a saved record counts as
    // level 1.
    const float hp = trainingInfo->EnemyHP * static_cast<float>(NinjaList::instance()->GetNinjaHP(characterNo, lv));
    Enemy->InitInfo(1, hp, this);
}

void LobbyCharacterStage::GetReward() {
    if (!trainingInfo) return;
    const TableLobbyStageTrainingInfo& row = *trainingInfo;
    eng::Random& random = world().random();
    // Both ends of the table's ranges are possible draws.
    const int r = random.Range(0, 100);
    RewardType kind = RewardType::gold;
    int amount = 0;
    int cap = 0;
    // r runs from 0 to 99, so GemProb reads as a percentage: 5 wins on 0 to 4, 0 never wins and
    // 100 always does. A fraction rounds up, as 4.5 also wins on 0 to 4.
    if (row.GemProb > static_cast<float>(r)) {
        kind = RewardType::gem;
        amount = random.Range(row.RewardGemMin, row.RewardGemMax + 1);
        cap = row.MaxSaveGemAmount;
    } else {
        amount = random.Range(row.RewardGoldMin, row.RewardGoldMax + 1);
        cap = row.MaxSaveGoldAmount;
    }
    UserDataManager::instance()->AddLobbyTrainingSaveAmount(stageIndex_, kind, amount, cap);
    UIMessage m;
    m.messageID = UIMessageDefine::AddTrainingReward;
    m.param1 = stageIndex_;
    m.param2 = static_cast<int>(kind);
    // This is the amount drawn, not one read back from the store, which was given a cap.
    m.param3 = amount;
    UIMessageProcess::instance()->ProcessMessage(m);
}

// One icon stands for each full tenth of the store: 350 of 1000 gives 3, and 50 gives 0, raised to
// 1. A max of zero or less also gives 1, which avoids the division.
int LobbyCharacterStage::GoldIconCount(int amount, int max) {
    const float tenth = static_cast<float>(max) * 0.1f;
    if (tenth <= 0.0f) return 1;
    const float q = static_cast<float>(amount) / tenth;
    return std::max(1, static_cast<int>(q));
}

// Only the value 1 asks for the advert's multipliers, which come from the config separately for
// gold and gems. Without a saved slot nothing happens.
void LobbyCharacterStage::HarvestReward(int isDouble) {
    if (!trainingInfo) return;
    UserDataManager* data = UserDataManager::instance();
    UserLobbyTrainingInfo* slot = data->GetLobbyTrainingCharacterInfo(stageIndex_);
    if (!slot) return;
    FinishFlights();  // an earlier harvest's count-up ends first
    const GameConfig* config = GameConfig::instance();
    const int gold = slot->saveGoldAmount;
    const int gem = slot->saveGemAmount;
    const bool doubled = isDouble == 1;
    const int goldAmount = gold > 0 ? (doubled ? gold * config->GetTrainingAdsRewardGold() : gold) : 0;
    const int gemAmount = gem > 0 ? (doubled ? gem * config->GetTrainingAdsRewardGem() : gem) : 0;
    // The store is emptied and the currency credited in the same save: whatever happens to the
    // game afterwards, the harvest is in the saved data exactly once.
    const auto step = data->BeginStep();
    // The amounts were copied out above; from here on the slot no longer holds them.
    slot->saveGoldAmount = 0;
    slot->saveGemAmount = 0;
    if (goldAmount > 0) data->AddGold(goldAmount);
    if (gemAmount > 0) data->AddGem(gemAmount);
    data->ResetLobbyTrainingAmount(stageIndex_);

    UIGoldGem* display = GoldGem();
    const int maxIcons = list_ ? list_->maxFlyIcons : 20;
    eng::Vec3 start = gameObject().position();
    // Icons start at the reward store on the room's card; without cards they start at the room's
    // own position.
    if (list_ && list_->slotList()) start = list_->slotList()->GetRewardStorageUIPOS(stageIndex_);
    if (goldAmount > 0) {
        // The icon count takes a doubled harvest as twice the store, whatever the config's
        // multiplier: 500 of 1000 doubled flies 10 icons. Gems below fly one icon each, up to the
        // same limit.
        const int icons = GoldIconCount(doubled ? gold * 2 : gold, trainingInfo->MaxSaveGoldAmount);
        accuireGold = goldAmount;
        AccuireItem(static_cast<int>(RewardType::gold), std::min(icons, maxIcons), start,
                    display ? display->GetIconGold() : nullptr, &accuireGold);
    }
    if (gemAmount > 0) {
        accuireGem = gemAmount;
        AccuireItem(static_cast<int>(RewardType::gem), std::min(gemAmount, maxIcons), start,
                    display ? display->GetIconGem() : nullptr, &accuireGem);
    }
}

// Sends count icons to target and refreshes the display when the last one lands. pending points at
// the member holding the credited amount; it is read at landing and then zeroed, which marks the
// count-up as done.
void LobbyCharacterStage::AccuireItem(int kind, int count, eng::Vec3 start, eng::GameObject* target, int* pending) {
    const bool gold = kind == static_cast<int>(RewardType::gold);
    int& left = gold ? goldLeft_ : gemLeft_;
    eng::GameObject* parent = list_ ? list_->iconParent() : nullptr;
    const std::string path = list_ ? (gold ? list_->rewardGoldIcon01 : list_->rewardGemIcon01) : std::string();
    if (count < 1 || !target || !parent || path.empty() || !gameObject().activeInHierarchy()) {
        // Nothing to fly: the display counts up at once.
        if (UIGoldGem* display = GoldGem()) gold ? display->RefreshGold(*pending) : display->RefreshGem(*pending);
        *pending = 0;
        return;
    }
    left = count;
    // Each callback keeps the number of its own harvest. If that was 1 and a new harvest raises
    // flight_ to 2, a late callback sees the difference and leaves the new counters alone.
    const unsigned flight = flight_;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* icon = eng::Templates::Instantiate(world(), path, parent);
        if (!icon) {
            // An icon that could not be made will never land, so it must not be waited for.
            --left;
            continue;
        }
        icon->SetLocalScale({1, 1, 1});
        icon->SetPosition(start);
        getItemList.emplace_back(icon);
        auto* tween = icon->GetComponent<TweenCurvePosition>();
        if (!tween) {
            tween = icon->AddComponent<TweenCurvePosition>();
            tween->curveSpeed = 2;
        }
        eng::WeakRef<eng::GameObject> iconRef(icon);
        eng::WeakRef<eng::GameObject> targetRef(target);
        tween->SetStopCallback([this, iconRef, flight, gold, pending] {
            if (flight != flight_) return;
            eng::GameObject* done = iconRef.get();
            std::erase_if(getItemList, [done](const auto& w) { return !w.get() || w.get() == done; });
            if (done) world().Destroy(done);
            int& remaining = gold ? goldLeft_ : gemLeft_;
            if (--remaining > 0) return;
            if (UIGoldGem* display = GoldGem()) gold ? display->RefreshGold(*pending) : display->RefreshGem(*pending);
            *pending = 0;
        });
        // Icons leave one after another: the first after 0.3 s, the second after 0.35 s, the
        // twentieth after 1.25 s.
        const float delay = 0.3f + 0.05f * static_cast<float>(i);
        // The values are passed as parameters, not captured: the coroutine keeps its own copies,
        // while the lambda object is gone at the end of this statement.
        StartCoroutine([](float wait, eng::WeakRef<eng::GameObject> ic, eng::WeakRef<eng::GameObject> to) -> eng::Task {
            co_await eng::Wait(wait);
            eng::GameObject* o = ic.get();
            eng::GameObject* t = to.get();
            // Either object may have been destroyed during the wait. Both positions are read only
            // now, so the flight aims at where the target is at take-off.
            if (!o || !t) co_return;
            auto* tw = o->GetComponent<TweenCurvePosition>();
            tw->From = o->position();
            tw->To = t->position();
            tw->isLocal = false;
            tw->Play(true);
        }(delay, iconRef, targetRef));
    }
    // No icon could be made, so no callback will come to update the display.
    if (left <= 0) {
        if (UIGoldGem* display = GoldGem()) gold ? display->RefreshGold(*pending) : display->RefreshGem(*pending);
        *pending = 0;
    }
}

void LobbyCharacterStage::FinishFlights() {
    // Raised before the icons are destroyed, so a stop callback that fires meanwhile returns early
    // and does not erase from the list being walked.
    ++flight_;
    for (auto& w : getItemList)
        if (eng::GameObject* g = w.get()) world().Destroy(g);
    getItemList.clear();
    goldLeft_ = gemLeft_ = 0;
    UIGoldGem* display = GoldGem();
    // These are above zero only while a count-up is outstanding, so an amount already shown is not
    // shown again.
    if (accuireGold > 0 && display) display->RefreshGold(accuireGold);
    if (accuireGem > 0 && display) display->RefreshGem(accuireGem);
    accuireGold = accuireGem = 0;
}

void LobbyCharacterStage::OnDisable() {
    // Icons still waiting to leave are stopped first; the display then gets the outstanding
    // amounts at once.
    StopAllCoroutines();
    FinishFlights();
}

void LobbyCharacterStage::Update() {
    if (!list_) return;
    LobbyStageSlot* cards = list_->slotList();
    if (!cards) return;
    // The column moves under a drag, so the room's screen point is passed to the cards every
    // frame.
    cards->UpdateUI(stageIndex_, list_->ScreenPointOf(gameObject().position()));
}
