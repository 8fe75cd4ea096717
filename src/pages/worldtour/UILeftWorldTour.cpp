/*
 * Fills the world tour panel for a chosen round and slides the map until that round's location
 * lies under the focus point. A round-change message or a direct call leads to SetInfo, which
 * compares the round with the saved one to choose the reward, sets the enemy cards and starts
 * MoveLocation. InitInfo has to index the map's markers beforehand, or the map does not move.
 */
#include "pages/worldtour/UILeftWorldTour.h"

#include <string>

#include "widgets/UIWorldTourCharacter.h"
#include "core/TweenCurvePosition.h"
#include "core/UIConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/types/GameItemType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"
#include "pages/widgets/UICardCharacter.h"
#include "pages/widgets/UICardSkill.h"
#include "pages/widgets/UICardWeapon.h"
#include "pages/worldtour/UILocation.h"

void UILeftWorldTour::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    WorldMap = shell::BindObject(g, "WorldMap");
    // This is the same object as WorldMap, bound a second time for its tween component.
    mapTween = shell::Bind<TweenCurvePosition>(g, "WorldMap");
    if (WorldMap)
        for (UILocation* l : WorldMap->GetComponentsInChildren<UILocation>(true)) LocationList.push_back(l);
    SelectLocation = shell::BindObject(g, "WorldMap/SelectLocation");
    MapFocus = shell::BindObject(g, "MapFocus");
    SelectLocationText = shell::Bind<eng::Text>(g, "Info/SelectLocationText");
    RewardTypeIcon = shell::Bind<eng::Image>(g, "Info/RewardTypeIcon");
    RewardAmount = shell::Bind<eng::Text>(g, "Info/RewardAmount");
    RewardChest = shell::BindObject(g, "Info/RewardChest");
    RewardChestGoods = shell::BindObject(g, "Info/RewardChest/Goods");
    RewardChestAmount = shell::Bind<eng::Text>(g, "Info/RewardChest/Amount");
    // A card that is not found still takes its place in the list, as null, so index i here matches
    // index i of EnemyInfo.
    for (int i = 0; i < 3; ++i)
        characterList.push_back(shell::Bind<UIWorldTourCharacter>(g, "Info/Enemies/Enemy" + std::to_string(i)));
}

void UILeftWorldTour::Awake() { BindWidgets(); }

void UILeftWorldTour::InitInfo() {
    BindWidgets();
    // A repeated location number keeps the first marker.
    for (UILocation* l : LocationList) UILocationList.emplace(l->GetLocationIndex(), l);
}

void UILeftWorldTour::OnMessage(const UIMessage& message) {
    if (message.messageID == UIMessageDefine::WorldTourRoundChange) SetInfo(message.param1);
}

void UILeftWorldTour::ShowRewardModel(const TableWorldTourInfo& row) {
    shell::Show(RewardChest, true);
    eng::GameObject* model = UIGoodsList::instance()->SetGoodsItem(RewardChestGoods, row.RewardGoods);
    // The placed model is kept so that ShowRewardCard can look for its card widget.
    rewardChestGoods_ = model;
}

void UILeftWorldTour::ShowRewardCard(const TableWorldTourInfo& row, int cardType, int cardNo, int cardAmount) {
    // The model must be placed first, as the card widgets filled below are children of it. When
    // there is no model, only the amount is written.
    ShowRewardModel(row);
    if (eng::GameObject* model = rewardChestGoods_.get()) {
        // A weapon card is numbered by the character that owns the weapon, as the match end credits it.
        if (cardType == static_cast<int>(GameItemType::skill)) {
            if (auto* c = model->GetComponentInChildren<UICardSkill>(true)) c->SetInfo(cardNo);
        } else if (cardType == static_cast<int>(GameItemType::weapon)) {
            if (auto* c = model->GetComponentInChildren<UICardWeapon>(true)) c->SetInfo(cardNo);
        } else if (cardType == static_cast<int>(GameItemType::character)) {
            if (auto* c = model->GetComponentInChildren<UICardCharacter>(true)) c->SetInfo(cardNo);
        }
    }
    // Card amounts carry an "x", as in "x3"; a chest's amount is written by SetInfo as a bare
    // number.
    if (RewardChestAmount) RewardChestAmount->SetText("x" + std::to_string(cardAmount));
}

void UILeftWorldTour::SetInfo(int selectRound) {
    BindWidgets();
    TableManager* tables = TableManager::instance();
    const TableWorldTourInfo* row = tables->GetWorldTourInfo(selectRound);
    // A round without a row leaves the whole panel and the map as they were.
    if (!row) return;
    const int saved = UserDataManager::instance()->GetCurrentWorldTourRoundNo();

    // A screen without its currency pictures shows the goods pictures of gold and gems.
    const UIConfig* config = UIConfig::instance();
    if (RewardTypeIcon && row->RewardType == GameItemType::gold)
        RewardTypeIcon->SetSprite(config->goldIcon.empty() ? "Goods_Gold" : config->goldIcon);
    else if (RewardTypeIcon && row->RewardType == GameItemType::gem)
        RewardTypeIcon->SetSprite(config->gemIcon.empty() ? "Goods_Gem" : config->gemIcon);
    if (RewardAmount) RewardAmount->SetText(std::to_string(row->RewardAmount));

    // The first-time reward belongs only to the saved round, and a card goes before a chest there.
    // Other rounds, earlier or later, use the Retry columns: with round 12 saved, 12 shows
    // RewardCardType while 11 and 13 show RewardCardTypeRetry, or no chest if that is 0.
    if (selectRound == saved) {
        if (row->RewardCardType > 0) {
            ShowRewardCard(*row, row->RewardCardType, row->RewardCardNo, row->RewardCardAmount);
        } else if (row->RewardChestNo > 0) {
            ShowRewardModel(*row);
            if (RewardChestAmount) RewardChestAmount->SetText(std::to_string(row->RewardChestAmount));
        } else {
            shell::Show(RewardChest, false);
        }
    } else if (row->RewardCardTypeRetry > 0) {
        ShowRewardCard(*row, row->RewardCardTypeRetry, row->RewardCardNoRetry, row->RewardCardAmountRetry);
    } else {
        shell::Show(RewardChest, false);
    }

    bool drawEnemies = true;
    if (selectRound < saved) {
        // This overwrites the amount written above, so it has to come after it: a round below the
        // saved one shows 0.
        if (RewardAmount) RewardAmount->SetText("0");
        // In such a round the enemies are drawn only if its RewardType differs from the enum's
        // zero value.
        drawEnemies = row->RewardType != GameItemType{};
    }
    // The loop stops at the shorter list; cards beyond the row's enemies are not touched.
    for (size_t i = 0; i < characterList.size() && i < row->EnemyInfo.size(); ++i) {
        UIWorldTourCharacter* card = characterList[i];
        if (!card) continue;
        const TableWorldTourEnemyInfo& e = row->EnemyInfo[i];
        // A CharacterNo below 1 marks an empty enemy slot, and its card is hidden.
        if (!drawEnemies || e.CharacterNo < 1) {
            card->gameObject().SetActive(false);
            continue;
        }
        // CharacterSkillType goes in the argument where UIScrollItem_Character passes the equipped
        // skill's number.
        card->SetInfo(e.CharacterNo, e.CharacterLv, e.CharacterWeaponLv, e.CharacterSkillType, e.CharacterSkillLv);
    }

    // The selection marker stays hidden while the map moves; MoveLocation shows it on arrival. If
    // the location has no marker on the map, it stays hidden.
    shell::Show(SelectLocation, false);
    cards::SetWord(SelectLocationText, tables->GetLanguageWord(row->LocationName, tables->DisplayLanguage()));

    // Stopping the earlier move keeps it from showing the marker at the old location after a quick
    // change of round.
    moveLocationCo.Stop();
    if (auto it = UILocationList.find(row->Location); it != UILocationList.end())
        moveLocationCo = StartCoroutine(MoveLocation(&it->second->gameObject()));
}

eng::Task UILeftWorldTour::MoveLocation(eng::GameObject* moveLocation) {
    if (!WorldMap || !mapTween || !moveLocation || !MapFocus) co_return;
    const eng::Vec3 goal = MapFocus->position();
    const eng::Vec3 marker = moveLocation->position();
    const eng::Vec3 from = WorldMap->position();
    mapTween->From = from;
    // The map moves, not the marker, so it shifts by focus minus marker. With the focus at (0, 0),
    // the marker at (120, -40) and the map at (10, 5), the map goes to (-110, 45); its z is kept.
    mapTween->To = from + eng::Vec3{goal.x - marker.x, goal.y - marker.y, 0};
    mapTween->Play(true);
    // curveSpeed acts as a rate: 2 gives a wait of 0.5 seconds, and zero or less gives no division
    // and a wait of 0.
    co_await eng::Wait(mapTween->curveSpeed > 0 ? 1.0f / mapTween->curveSpeed : 0.0f);
    if (SelectLocation) {
        // The position is read again after the wait because the marker is a child of the map and
        // has moved with it.
        SelectLocation->SetPosition(moveLocation->position());
        SelectLocation->SetActive(true);
    }
}

// Tells whether the saved round lies at another location than the round before it. If round 4 is
// at location 1 and round 5 at location 2, a saved round of 5 gives true.
bool UILeftWorldTour::UpdateWorldTourLocationState() {
    const TableManager* tables = TableManager::instance();
    const int n = UserDataManager::instance()->GetCurrentWorldTourRoundNo();
    // A saved round past the last one has no row to compare, yet counts as a change.
    if (n > tables->GetMaxWorldTourRoundNo()) return true;
    const TableWorldTourInfo* row = tables->GetWorldTourInfo(n);
    const TableWorldTourInfo* before = tables->GetWorldTourInfo(n - 1);
    // A round with no row before it, or none of its own, counts as no change.
    if (!row || !before) return false;
    return row->Location != before->Location;
}
