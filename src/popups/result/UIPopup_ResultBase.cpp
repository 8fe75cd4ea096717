/*
 * Runs the result popup from its opening to the end of the play. SetInfo stores the match result,
 * fills in the prize and calls the subclass's art, fighter and standings steps; the claim button
 * then reveals the card or flies the chest away, and both paths end in offering a further prize
 * for a reward video. OnOpenChest asks for the video, OnVideoAnswer pays, and the opened chest or
 * card leads to OnExit. videoRequest_ ties a video's answer to the request and opening it belongs
 * to, and exited_ lets the exit run once per opening.
 */
#include "popups/result/UIPopup_ResultBase.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "ports/INetworkReachability.h"
#include "ports/IRewardVideo.h"
#include "battle/result/GameResultInfo.h"
#include "core/SoundManager.h"
#include "core/UIConfig.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/ITutorialHooks.h"
#include "pages/widgets/UICardCharacter.h"
#include "pages/widgets/UICardSkill.h"
#include "pages/widgets/UICardWeapon.h"
#include "popups/result/IResultAnalytics.h"

namespace {

constexpr eng::Vec3 kCardScale{0.7f, 0.7f, 0.7f};
constexpr eng::Vec3 kChestScale{1, 1, 1};

// Leaves the owned amount and the new flag to the callers: GetCard takes them from the match
// result, OpenMoreCard from the save.
FindChestInfo CardOf(const GameResultInfo& r) {
    FindChestInfo info;
    info.ItemType = static_cast<GameItemType>(r.cardType);
    info.Item = r.cardNo;
    info.Amount = r.cardAmount;
    info.probSum = 0;
    return info;
}

}  // namespace

// Both Awake and SetInfo call this, so the widgets are bound whichever comes first, and the flag
// makes a later call do nothing.
void UIPopup_ResultBase::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    NoChest = shell::BindObject(g, "NoChest");
    RewardChest = shell::BindObject(g, "RewardChest");
    goodsChest = shell::BindObject(g, "RewardChest/goodsChest");
    iconReward = shell::Bind<eng::Image>(g, "RewardChest/iconReward");
    rewardRewardAmount = shell::Bind<eng::Text>(g, "RewardChest/rewardRewardAmount");
    rewardChestAmount = shell::Bind<eng::Text>(g, "RewardChest/rewardChestAmount");
    buttonSkip = shell::BindObject(g, "Buttons/buttonSkip");
    buttonShowAds = shell::BindObject(g, "Buttons/buttonShowAds");
    buttonOpen = shell::BindObject(g, "Buttons/buttonOpen");
    loseNotification = shell::BindObject(g, "Buttons/loseNotification");
    Ranking = shell::BindObject(g, "Ranking");
    Main_ChestShop = shell::BindObject(g, "Main_ChestShop");
    Main_ChestShopGoods = shell::BindObject(g, "Main_ChestShop/Main_ChestShopGoods");
    BindOwnWidgets();
}

void UIPopup_ResultBase::Load(const nlohmann::json& values) {
    UIPopup::Load(values);
    // A sound missing from the values leaves its member as it was.
    if (auto it = values.find("WinSND"); it != values.end()) WinSND = eng::AudioClip::FromJson(*it);
    if (auto it = values.find("LoseSND"); it != values.end()) LoseSND = eng::AudioClip::FromJson(*it);
}

void UIPopup_ResultBase::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnExit", [this] { OnExit(); });
    BindMessage("OnOpenChest", [this] { OnOpenChest(); });
    BindMessage("OnClaimChest", [this] { OnClaimChest(); });
    BindMessage("AccuireItem", [this] { AccuireItem(); });
    BindMessage("OnAnimFinish", [this] { OnAnimFinish(); });
    BindMessage("OnAnimTutorialOpen1", [this] { OnAnimTutorialOpen1(); });
    BindMessage("OnAnimTutorialOpen2", [this] { OnAnimTutorialOpen2(); });
    BindMessage("OnShareGIF", [this] { OnShareGIF(); });
}

UIPopupManager* UIPopup_ResultBase::Popups() const { return UIManager::instance()->GetPopup(); }

ITutorialHooks& UIPopup_ResultBase::Tutorial() const {
    UIPopupManager* popups = Popups();
    // Callers use the result without a null test; with no popup manager they get
    // ITutorialHooks::None() instead.
    return popups ? popups->tutorial() : ITutorialHooks::None();
}

void UIPopup_ResultBase::PlayClip(eng::GameObject* object, const char* clip) {
    if (!object) return;
    if (auto* anim = object->GetComponent<eng::Animation>()) anim->Play(clip);
}

void UIPopup_ResultBase::StopClips(eng::GameObject* object) {
    if (!object) return;
    if (auto* anim = object->GetComponent<eng::Animation>()) anim->Stop();
}

// With an offer the player chooses between skipping and the video; without one only the open
// button is left.
void UIPopup_ResultBase::ShowButtons(bool offer) {
    shell::Show(buttonSkip, offer);
    shell::Show(buttonShowAds, offer);
    shell::Show(buttonOpen, !offer);
}

void UIPopup_ResultBase::SetInfo(GameResultInfo& info) {
    BindWidgets();
    // Only the address is kept, so the result has to outlive the popup's use of it; OpenChest also
    // writes to it.
    resultInfo = &info;
    exited_ = false;
    ++videoRequest_;  // nothing asked before this opening answers into it
    if (rewardRewardAmount) rewardRewardAmount->SetText(std::to_string(info.rewardAmount));
    if (iconReward) {
        // The configured icons, or the goods pictures while the configuration names none.
        const UIConfig* config = UIConfig::instance();
        if (info.rewardType == 12) iconReward->SetSprite(config->goldIcon.empty() ? "Goods_Gold" : config->goldIcon);
        else if (info.rewardType == 11) iconReward->SetSprite(config->gemIcon.empty() ? "Goods_Gem" : config->gemIcon);
    }
    shell::Show(loseNotification, false);
    showLoseNotification = false;
    canExit = false;

    // A result outside 0 to 3 leaves the art, the buttons and the chest box as they were.
    if (info.result >= 0 && info.result <= 3) {
        ShowArt(info.result);
        if (SoundManager::IsInstance())
            SoundManager::instance()->PlayEffectSound(info.result == 1 || info.result == 2 ? WinSND : LoseSND);
        // Only result 2 gets the plain open button and no later notification; the other win, 1,
        // gets the offer just as a loss does.
        ShowButtons(info.result != 2);
        showLoseNotification = info.result != 2;
        shell::Show(RewardChest, true);
        shell::Show(NoChest, false);
    }

    eng::GameObject* goods = info.chestGoods.get();
    // A card takes precedence over a chest when both are set. Each branch sets the slot's scale
    // itself, because the previous opening may have shown the other kind.
    if (info.cardType > 0) {
        if (goodsChest) goodsChest->SetLocalScale(kCardScale);
        if (goods && goodsChest) {
            chestObject = UIGoodsList::instance()->SetGoodsItem(goodsChest, *goods);
            if (eng::GameObject* model = chestObject.get()) {
                model->SetActive(true);
                // Card types, here and in OpenMoreCard: 3 is a skill, 2 a weapon, 1 a character.
                if (info.cardType == 3) {
                    if (auto* card = model->GetComponentInChildren<UICardSkill>(true)) card->SetInfo(info.cardNo);
                } else if (info.cardType == 2) {
                    if (auto* card = model->GetComponentInChildren<UICardWeapon>(true)) card->SetInfo(info.cardNo);
                } else if (info.cardType == 1) {
                    if (auto* card = model->GetComponentInChildren<UICardCharacter>(true)) card->SetInfo(info.cardNo);
                }
            }
            if (rewardChestAmount) rewardChestAmount->SetText("x" + std::to_string(info.cardAmount));
        }
    } else if (info.chestNo > 0) {
        if (goodsChest) goodsChest->SetLocalScale(kChestScale);
        if (goods && goodsChest) {
            chestObject = UIGoodsList::instance()->SetGoodsItem(goodsChest, *goods);
            if (eng::GameObject* model = chestObject.get()) model->SetActive(true);
            if (rewardChestAmount) rewardChestAmount->SetText("x" + std::to_string(info.chestAmount));
        }
    }

    UIManager* ui = UIManager::instance();
    if (UIGoldGem* gold = ui->GetGoldGem()) {
        // Stays disabled until OnExit enables it again, so leaving the popup has to go through
        // OnExit.
        gold->SetEnable(false);
        gold->Show(true, true, true);
    }
    ui->ShowGoldGem(true);
    // Comes after ShowArt, since the league popup reads the shown win pictures to choose its
    // clips.
    PoseFighters();
    ShowStandings();
    shell::Show(Main_ChestShop, false);
    showAdsFlag = false;
    openingClip_ = OpeningClipName();
    PlayClip(&gameObject(), OpeningClipName());
}

// The key goes to the top popup only: a notice over this one hears it first. Before the
// opening is over and during a tutorial it is used up doing nothing.
bool UIPopup_ResultBase::OnBackKey() {
    if (!Tutorial().IsTutorialState() && !Tutorial().IsTutorialGameFailState() && canExit) OnExit();
    return true;
}

void UIPopup_ResultBase::AccuireItem() {
    if (!resultInfo) return;
    const GameResultInfo& r = *resultInfo;
    UIGoldGem* gold = UIManager::instance()->GetGoldGem();
    if (r.rewardAmount > 0 && gold && iconReward) {
        const bool gem = r.rewardType == 11;
        eng::GameObject* target = gem ? gold->GetIconGem() : gold->GetIconGold();
        // The flight outlasts this call, so the callback holds a weak reference and its own copies
        // of the kind and amount instead of reading the result later.
        eng::WeakRef<UIGoldGem> goldRef(gold);
        const int amount = r.rewardAmount;
        // Only the display counts up: the match end saved the amount already.
        StartAttach(target, &iconReward->gameObject(), [goldRef, gem, amount] {
            if (UIGoldGem* g = goldRef.get()) {
                if (gem) g->RefreshGem(amount);
                else g->RefreshGold(amount);
            }
        });
    }
    if (r.rankScore > 0 && gold) gold->RefreshRankPoint(r.rankScore);
    if (showLoseNotification) shell::Show(loseNotification, true);
}

// A copy flies, not the item itself. When there is nothing to fly, finish runs at once, so the
// counter is still updated.
void UIPopup_ResultBase::StartAttach(eng::GameObject* target, eng::GameObject* item, std::function<void()> finish) {
    if (!item) {
        if (finish) finish();
        return;
    }
    eng::GameObject* copy = eng::Templates::Clone(world(), *item, gameObject().parent());
    if (!copy) {
        if (finish) finish();
        return;
    }
    copy->SetPosition(item->position());
    // The copy hangs under the popup's parent, outside the item's own chain of scales, so it takes
    // the item's overall scale as its local one to keep its size.
    copy->SetLocalScale(item->lossyScale());
    copy->SetAsLastSibling();
    const eng::Vec3 to = target ? target->position() : copy->position();
    StartCoroutine(FlyCopy(copy, to, copy->localScale(), kFlySeconds, std::move(finish)));
}

// Moves and scales in a straight line by t, the elapsed share of the time: after 0.25 of 1 second,
// a quarter of the way. A duration of 0 or less jumps to the end without waiting a frame.
eng::Task UIPopup_ResultBase::FlyCopy(eng::WeakRef<eng::GameObject> copy, eng::Vec3 to, eng::Vec3 scaleTo, float seconds,
                                      std::function<void()> finish) {
    eng::GameObject* c = copy.get();
    const eng::Vec3 from = c ? c->position() : to;
    const eng::Vec3 scaleFrom = c ? c->localScale() : scaleTo;
    float elapsed = 0;
    for (;;) {
        const float t = seconds > 0 ? std::min(1.0f, elapsed / seconds) : 1.0f;
        // Fetched anew each round because the copy may be destroyed between frames; the clock runs
        // on regardless, so finish still comes at its time.
        if ((c = copy.get())) {
            c->SetPosition(from + (to - from) * t);
            c->SetLocalScale(scaleFrom + (scaleTo - scaleFrom) * t);
        }
        if (t >= 1) break;
        co_await eng::NextFrame();
        elapsed += world().time().deltaTime();
    }
    if ((c = copy.get())) world().Destroy(c);
    if (finish) finish();
}

void UIPopup_ResultBase::OnClaimChest() {
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2();
    if (!resultInfo) return;
    // A card goes to the reveal popup, whose closing brings up the video offer; a chest gets there
    // through WaitClose.
    if (resultInfo->cardType > 0) GetCard();
    else StartCoroutine(WaitClose());
}

void UIPopup_ResultBase::GetCard() {
    if (!resultInfo) return;
    FindChestInfo info = CardOf(*resultInfo);
    info.currentAmount = resultInfo->currentAmount;
    info.isNewAccuire = resultInfo->newCardAccuire;
    UIPopupManager* popups = Popups();
    if (!popups) return;
    gameObject().SetActive(false);  // hidden, still on the stack
    eng::WeakRef<UIPopup_ResultBase> self(this);
    // The match end credited this card: the reveal shows it and credits nothing.
    popups->OpenPopup_CardOpen(info, [self] {
        UIPopup_ResultBase* p = self.get();
        if (!p) return;
        p->gameObject().SetActive(true);
        p->ShowButtons(true);
        p->StopArtClips();
        PlayClip(&p->gameObject(), "UI_Result_Root_MoreChest_01");
    });
}

// The chest is in the saved chests already (the match end put it there): it only flies to the
// shop icon, then the video offer appears.
eng::Task UIPopup_ResultBase::WaitClose() {
    eng::GameObject* model = chestObject.get();
    if (model) {
        eng::GameObject* copy = eng::Templates::Clone(world(), *model, gameObject().parent());
        if (copy) {
            copy->SetPosition(model->position());
            copy->SetLocalScale(model->lossyScale());
            const eng::Vec3 to = Main_ChestShop ? Main_ChestShop->position() : copy->position();
            // A target scale of zero shrinks the chest on its way into the shop icon; without that
            // icon it shrinks in place.
            StartCoroutine(FlyCopy(copy, to, {0, 0, 0}, kFlySeconds, nullptr));
        }
        model->SetActive(false);
    }
    SetChestShopInfo();
    co_await eng::Wait(1.0f);
    ShowButtons(true);
    // Asked for again after the wait instead of reusing the earlier pointer, which may have gone
    // stale in that second.
    if (eng::GameObject* m = chestObject.get()) m->SetActive(true);
    PlayClip(&gameObject(), "UI_Result_Root_MoreChest_01");
    co_await eng::Wait(1.0f);
    // The shop icon stays for two seconds in all: one for the flight and one beside the offer.
    shell::Show(Main_ChestShop, false);
}

void UIPopup_ResultBase::SetChestShopInfo() {
    shell::Show(Main_ChestShop, true);
    if (!Main_ChestShopGoods || !resultInfo) return;
    if (eng::GameObject* goods = resultInfo->chestGoods.get())
        UIGoodsList::instance()->SetGoodsItem(Main_ChestShopGoods, *goods);
}

void UIPopup_ResultBase::OnOpenChest() {
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2();
    if (!resultInfo) return;
    if (resultInfo->chestNo == 0 && resultInfo->cardNo == 0) {
        OnExit();
        return;
    }
    if (OpensWithoutVideo()) {
        OpenChest();
        return;
    }
    UIPopupManager* popups = Popups();
    const PopupPorts ports = popups ? popups->ports() : PopupPorts{};
    // Checked before showAdsFlag is set, so a refused tap does not block the next one.
    if (!ports.network || !ports.network->IsReachable()) {
        if (popups) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoNetworkWord);
        return;
    }
    if (showAdsFlag) return;  // a second tap within a second
    showAdsFlag = true;
    // Frees the button even if the video never answers.
    ShowWait(kAdsBlockSeconds, [this] { showAdsFlag = false; });
    const unsigned request = ++videoRequest_;
    eng::WeakRef<UIPopup_ResultBase> self(this);
    auto answer = [self, request, answered = false](int code) mutable {
        if (answered) return;  // one answer per request
        answered = true;
        UIPopup_ResultBase* p = self.get();
        // An answer counts only if the popup still exists, has not exited and its number is still
        // current. Request 4, followed by an exit and a new opening, finds the number at 6 and is
        // dropped.
        if (p && p->videoRequest_ == request && !p->exited_) p->OnVideoAnswer(code);
    };
    if (!ports.video) {
        eng::Log::Error("UIPopup_GameResult: no reward video is installed");
        // Takes the same failure path as an unwatched video, which also clears showAdsFlag.
        answer(0);
        return;
    }
    ports.video->ShowRewardVideo(AdsType::gameEndReward, std::move(answer));
}

void UIPopup_ResultBase::LogVideoEvent(const char* name) const {
    if (!SendsVideoEvents() || !resultInfo) return;
    // The card is tested first, in the order in which OnVideoAnswer pays, so the label names what
    // is paid; with neither, nothing is logged.
    const char* label = resultInfo->cardType >= 1 ? "double" : resultInfo->chestNo >= 1 ? "onemore" : nullptr;
    if (!label) return;
    UIPopupManager* popups = Popups();
    if (IResultAnalytics* events = popups ? popups->ports().analytics : nullptr) events->LogEvent(name, label);
    else eng::Log::Info(std::string("analytics ") + name + " " + label);
}

void UIPopup_ResultBase::OnVideoAnswer(int code) {
    LogVideoEvent("AdsClick");  // the video was answered: the click counts with its outcome
    showAdsFlag = false;
    ++videoRequest_;  // a watched video is spent: the same request never pays twice
    if (!resultInfo) return;
    // Only 1 pays. After any other code the popup stays as it is and the flag is clear again, so
    // the player can ask anew.
    if (code != 1) {
        LogVideoEvent("AdsFail");
        return;
    }
    LogVideoEvent("AdsSuccess");
    if (resultInfo->cardType >= 1) OpenMoreCard();
    else if (resultInfo->chestNo >= 1) OpenChest();
}

void UIPopup_ResultBase::OpenChest() {
    if (!resultInfo) return;
    // A chest taken out of the saved ones is stored with its picks (the pick popup's step).
    const auto step = UserDataManager::instance()->BeginStep();
    // The step object lives until the function returns, so the mission and achievement records
    // below fall within it too.
    GameResultInfo& r = *resultInfo;
    UIPopupManager* popups = Popups();
    FindChestList list;
    // A subclass can supply the whole list itself; the chest table is used only when it declines.
    bool built = TutorialChest(list);
    if (!built) {
        if (Tutorial().IsTutorialState()) {
            // The first clear put the starter chest in the saved chests; the shop sells no such
            // chest, so opening it here takes it out, or it would wait there unopenable for ever.
            if (r.result == 2 && r.chestNo == 101) UserDataManager::instance()->OpenChest(101);
            // In the tutorial the chest becomes 101 whatever the match gave, but only after the
            // test above has seen the match's own number. The change lands in the caller's result.
            r.chestNo = 101;
        }
        TableManager* tables = TableManager::instance();
        if (const TableChestInfo* row = tables->GetChestInfo(r.chestNo)) {
            list.list = tables->OpenChest2(r.chestNo, 0, false);
            list.pickCount = row->pickCount;
            list.adsPickCount = row->adsPickCount;
            list.goods = row->goods;
            built = true;
        } else {
            eng::Log::Warning("UIPopup_GameResult: chest " + std::to_string(r.chestNo) + " has no row");
        }
    }
    if (built && popups) {
        // Hidden, not closed: the chest popup's callback still has to find it to run OnExit.
        gameObject().SetActive(false);
        eng::WeakRef<UIPopup_ResultBase> self(this);
        popups->OpenPopup_ChestOpen2(list, nullptr, [self] {
            if (UIPopup_ResultBase* p = self.get()) p->OnExit();
        });
    }
    UserDataManager* data = UserDataManager::instance();
    data->UpdateDailyMissionRecord(DailyMissionType::openChest, 1);
    data->UpdateAchievementRecord(AchieveType::OpenChest, 1);
    UIMessage message;
    message.messageID = UIMessageDefine::UpdateMissionNotify;
    UIMessageProcess::instance()->ProcessMessage(message);
    UIManager* ui = UIManager::instance();
    if (UIGoldGem* gold = ui->GetGoldGem()) gold->Show(true, true, true);
    ui->ShowGoldGem(true);
}

// This card is a further prize that the match end did not credit, so unlike GetCard this adds it
// to the save.
void UIPopup_ResultBase::OpenMoreCard() {
    if (!resultInfo) return;
    const GameResultInfo& r = *resultInfo;
    FindChestInfo info = CardOf(r);
    UserDataManager* data = UserDataManager::instance();
    bool newCharacter = false;
    switch (r.cardType) {
        case 3:
            // Owned amounts are read before the add: with 12 owned and 5 won the reveal gets 12
            // and 5, where reading later would count the 5 twice.
            if (const UserSkillInfo* s = data->GetSkillInfo(r.cardNo)) info.currentAmount = s->amount;
            else info.isNewAccuire = true;
            data->AddSkillAmount(r.cardNo, r.cardAmount);
            break;
        case 2:
            if (const UserCharacterInfo* c = data->GetCharacterInfo(r.cardNo)) info.currentAmount = c->weaponAmount;
            data->AddWeaponAmount(r.cardNo, r.cardAmount);
            break;
        case 1:
            // newCharacter is kept apart from isNewAccuire because a new skill sets the latter
            // too, and only a new character may trigger the unlock check below.
            if (const UserCharacterInfo* c = data->GetCharacterInfo(r.cardNo)) info.currentAmount = c->amount;
            else info.isNewAccuire = newCharacter = true;
            data->AddCharacterAmount(r.cardNo, r.cardAmount);
            break;
        default:
            return;
    }
    // A third character opens the league modes, whichever way it came.
    if (newCharacter)
        if (IShellFlow* flow = UIManager::instance()->flow()) flow->CheckUnlockBattleModeNew();
    UIPopupManager* popups = Popups();
    if (!popups) return;
    gameObject().SetActive(false);
    eng::WeakRef<UIPopup_ResultBase> self(this);
    popups->OpenPopup_CardOpen(info, [self] {
        if (UIPopup_ResultBase* p = self.get()) p->OnExit();
    });
}

// The exit message, the back key and the callbacks of the opened chest and card all end here.
void UIPopup_ResultBase::OnExit() {
    if (exited_) return;  // EndPlay runs once per opening
    exited_ = true;
    // Drops a video answer still under way.
    ++videoRequest_;
    ReturnFighters();
    UIManager* ui = UIManager::instance();
    if (UIGoldGem* gold = ui->GetGoldGem()) gold->SetEnable(true);
    CloseSelf();
    TutorialReturnLobby();
    ++endPlays_;
    if (IShellFlow* flow = ui->flow()) flow->EndPlay(true);
    else eng::Log::Error("UIPopup_GameResult: no game flow to return to");
}

void UIPopup_ResultBase::ShowWait(float seconds, std::function<void()> callback) {
    StartCoroutine(WaitThen(seconds, std::move(callback)));
}

// The callback is taken by value, so it lives in the coroutine's frame across the wait; a
// reference could dangle by then.
eng::Task UIPopup_ResultBase::WaitThen(float seconds, std::function<void()> callback) {
    co_await eng::Wait(seconds);
    if (callback) callback();
}
