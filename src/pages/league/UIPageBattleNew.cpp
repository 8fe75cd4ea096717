/*
 * Runs the slots of a team page and turns a full team into a league match. At entry the slots load
 * the saved team; a later choice goes to the slots first and then to TeamChanged, which uploads
 * the profile if a number differs from currentSlotCharacterList. OnStartGame hands the team to
 * GameManager, then either offers the offline match or takes the base class's start lock and asks
 * the server. Both ways end in Play.
 */
#include "pages/league/UIPageBattleNew.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/WidgetRef.h"
#include "flow/GameManager.h"
#include "flow/shell/UIPopupManager.h"
#include "online/league/BattleModeComs.h"
#include "pages/league/LeagueOpponentRecord.h"
#include "pages/league/UIBattle_SelectCharacter.h"

void UIPageBattleNew::Awake() {
    UIPageLeague::Awake();
    // A slot the layout lacks is left out, not stored as null, so the loops over CharacterSlot
    // need no null check.
    for (int i = 0; i < kSlots; ++i)
        if (auto* slot = eng::BindWidget<UIBattle_SelectCharacter>(gameObject(), "Slots/Slot" + std::to_string(i)))
            CharacterSlot.push_back(slot);
}

void UIPageBattleNew::EnterSlots() {
    currentSlotCharacterList.clear();
    for (size_t i = 0; i < CharacterSlot.size(); ++i) {
        CharacterSlot[i]->InitItem(static_cast<int>(i));
        const int no = CharacterSlot[i]->GetCharacterNo();
        currentSlotCharacterList.push_back(no);
        // While noCharacterSet holds, OnStartGame uploads the profile even if it is not marked as
        // changed; one filled slot is enough to drop it.
        if (no > 0) SetNoCharacterSet(false);
    }
}

void UIPageBattleNew::CheckGameStartEnable() {
    // The count is part of the test: with two slots bound, two filled ones would otherwise pass
    // for a full team.
    bool full = CharacterSlot.size() == kSlots;
    for (const UIBattle_SelectCharacter* s : CharacterSlot) full = full && s->GetCharacterNo() > 0;
    ShowStartButtons(full);
}

void UIPageBattleNew::SlotMessage(const UIMessage& message) {
    // Not just the addressed slot gets the message, since another one may have to give the
    // character up.
    for (UIBattle_SelectCharacter* s : CharacterSlot) s->OnMessage(message);
}

void UIPageBattleNew::TeamChanged() {
    for (size_t i = 0; i < CharacterSlot.size(); ++i) {
        // -1 differs from 0, the empty slot, so a slot without a remembered number counts as
        // changed.
        const int was = i < currentSlotCharacterList.size() ? currentSlotCharacterList[i] : -1;
        if (CharacterSlot[i]->GetCharacterNo() == was) continue;
        // One upload covers the whole team: a move from 3, 5, 0 to 0, 5, 3 changes two slots, but
        // the first difference sends the profile, renews the list and returns.
        UpdateServerBattleModeCharacterInfo();
        currentSlotCharacterList.clear();
        for (const UIBattle_SelectCharacter* s : CharacterSlot) currentSlotCharacterList.push_back(s->GetCharacterNo());
        return;
    }
}

void UIPageBattleNew::OnStartGameDisable() {
    for (UIBattle_SelectCharacter* s : CharacterSlot)
        if (s->GetCharacterNo() == 0) s->AlertSelectGuide();
}

void UIPageBattleNew::OnStartGame() {
    // One start at a time: a press while the server is asked sends nothing more.
    if (startPending()) return;
    std::vector<int> team;
    for (const UIBattle_SelectCharacter* s : CharacterSlot) {
        if (s->GetCharacterNo() < 1) return;
        team.push_back(s->GetCharacterNo());
    }
    if (team.size() != kSlots) return;
    // Set before the offline branch, because StartGameOfflineMode passes on only the opponent.
    GameManager::instance()->SetGameCharacterInfo(team);
    if (!Online()) {
        eng::WeakRef<UIPageBattleNew> self(this);
        if (UIPopupManager* p = Popups())
            p->OpenPopup_Notice(UIPopupOKStype::OKCancel, kOfflineOfferWord, [self](int result) {
                if (UIPageBattleNew* me = self.get(); me && result == 1) me->StartGameOfflineMode();
            });
        return;
    }
    // Sent ahead of the start request, which does not wait for the upload's answer.
    if (noCharacterSet() || ProfileChanged()) UpdateServerBattleModeCharacterInfo();
    const int serial = LockForStart();
    eng::WeakRef<UIPageBattleNew> self(this);
    BattleModeComs::instance()->RequestStartGame(
        Mode(), UserId(), 1, [self, serial](int code, std::optional<std::string> record, int rank, int score) {
            UIPageBattleNew* me = self.get();
            if (!me || !me->TakeStartAnswer(serial)) return;  // given up on: the bound passed or the page left
            me->OnStartAnswer(code, record, rank, score);
        });
}

void UIPageBattleNew::OnStartAnswer(int code, const std::optional<std::string>& record, int rank, int score) {
    // Stays empty for another code, a missing record or one the reader refuses; each of these
    // leads to StartFailed and its offline offer.
    std::optional<UserBattleModeEnemyInfo> enemy;
    if (code == 1 && record) enemy = league_record::ReadTeamOpponent(*record, rank, score);
    else if (code == 2 && record) enemy = league_record::ReadTeamNpc(*record);
    if (!enemy) {
        StartFailed();
        return;
    }
    Play(*enemy, false);
}

void UIPageBattleNew::StartGameOfflineMode() {
    // Built once: GCC 12 at -O3 takes the copy of a freshly assigned short string for a read of
    // uninitialised bytes.
    static const UserBattleModeEnemyInfo offline = [] {
        UserBattleModeEnemyInfo enemy;
        enemy.grade = 1;
        enemy.nickName = "AI";
        enemy.isNPC = true;
        enemy.rank = 0;
        enemy.countryCode = "QZ";
        enemy.score = 0;
        return enemy;
    }();
    Play(offline, true);
}

void UIPageBattleNew::Play(const UserBattleModeEnemyInfo& enemy, bool offline) {
    GameManager* game = GameManager::instance();
    game->SetBattleModeOfflineMode(offline);
    game->SetGameEnemyInfo(enemy);
    // Comes last: the offline flag and the opponent set above belong to the match it starts.
    game->StartPlay();
}

UIPageBattle3VS3::UIPageBattle3VS3() { SetDefaultMode(GameMode::Mode_Battle3VS3); }
