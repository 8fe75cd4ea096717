/*
 * Takes one fighter into a survival match against up to four opponents. The opponents are built
 * from the server's entries in OnStartAnswer or generated in StartGameOfflineMode; Begin stores
 * them in GameManager and StartPlayWait runs the start sequence before play begins. gameStartWait_
 * spans the way from the request to the start of play and, through Busy, makes the back button do
 * nothing. It has to be cleared on the ways out, which Fail, OnDisable and the end of
 * StartPlayWait do.
 */
#include "pages/league/UIPageBattleSurvival.h"

#include <string>

#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "lobby/UIMain.h"
#include "online/league/BattleModeComs.h"
#include "pages/league/LeagueOpponentRecord.h"
#include "pages/league/UIBattle_EnemyCharacter.h"
#include "pages/league/UIBattle_SelectCharacter.h"

void UIPageBattleSurvival::Awake() {
    UIPageLeague::Awake();
    eng::BindWidgets(gameObject(), MyCharacterName, startAnimation);
    CharacterSlot = eng::BindWidget<UIBattle_SelectCharacter>(gameObject(), "Slots/Slot0");
    for (int i = 0; i < kEnemySlots; ++i)
        if (auto* e = eng::BindWidget<UIBattle_EnemyCharacter>(gameObject(), "Enemies/Enemy" + std::to_string(i)))
            EnemySlot.push_back(e);
}

void UIPageBattleSurvival::OnDisable() {
    UIPageLeague::OnDisable();
    // The start sequence ends with the page; a page left before it ran out is not held locked.
    gameStartWait_ = false;
}

void UIPageBattleSurvival::EnterSlots() {
    if (CharacterSlot) {
        CharacterSlot->InitItem(0);
        currentSlotCharacter = CharacterSlot->GetCharacterNo();
        if (currentSlotCharacter > 0) SetNoCharacterSet(false);
    }
    // Opponents shown for an earlier start would otherwise still stand there when the page is
    // opened again.
    ClearEnemySlots();
}

void UIPageBattleSurvival::ClearEnemySlots() {
    // A null opponent is how a slot is emptied.
    for (UIBattle_EnemyCharacter* e : EnemySlot) e->InitItem(nullptr);
}

void UIPageBattleSurvival::EnterAfter() {
    if (startAnimation) {
        // Back to the clip's first frame, held there until the start plays it.
        if (startAnimation->PlayFrom(kStartClip, 0)) {
            startAnimation->Sample();
            startAnimation->Stop();
        }
    }
    if (MyCharacterName) MyCharacterName->SetText(UserDataManager::instance()->GetNickName());
}

void UIPageBattleSurvival::CheckGameStartEnable() { ShowStartButtons(CharacterSlot && CharacterSlot->GetCharacterNo() > 0); }

void UIPageBattleSurvival::SlotMessage(const UIMessage& message) {
    if (CharacterSlot) CharacterSlot->OnMessage(message);
}

void UIPageBattleSurvival::TeamChanged() {
    // currentSlotCharacter is the number seen at entry or at the last change, so choosing the same
    // character again sends nothing.
    if (!CharacterSlot || CharacterSlot->GetCharacterNo() == currentSlotCharacter) return;
    UpdateServerBattleModeCharacterInfo();
    currentSlotCharacter = CharacterSlot->GetCharacterNo();
}

void UIPageBattleSurvival::OnStartGameDisable() {
    if (CharacterSlot && CharacterSlot->GetCharacterNo() == 0) CharacterSlot->AlertSelectGuide();
}

void UIPageBattleSurvival::OnStartGame() {
    // Both flags are needed: the server's answer ends startPending, but the start sequence still
    // runs under gameStartWait_.
    if (startPending() || gameStartWait_ || !CharacterSlot) return;
    const int no = CharacterSlot->GetCharacterNo();
    if (no < 1) return;
    // Set before the offline branch, since the offline start supplies only the opponents.
    GameManager::instance()->SetGameCharacterInfo(std::vector<int>{no});
    if (!Online()) {
        eng::WeakRef<UIPageBattleSurvival> self(this);
        if (UIPopupManager* p = Popups())
            p->OpenPopup_Notice(UIPopupOKStype::OKCancel, kOfflineOfferWord, [self](int result) {
                if (UIPageBattleSurvival* me = self.get(); me && result == 1) me->StartGameOfflineMode();
            });
        return;
    }
    if (noCharacterSet() || ProfileChanged()) UpdateServerBattleModeCharacterInfo();
    const int serial = LockForStart();
    // Outlives the lock that TakeStartAnswer releases, which leaves no gap between the answer and
    // the start sequence in which the page could be left.
    gameStartWait_ = true;
    eng::WeakRef<UIPageBattleSurvival> self(this);
    BattleModeComs::instance()->RequestStartGameSurvival(
        UserId(), 1, [self, serial](int code, const std::vector<BattleSurvivalModeEnemyInfo>* list) {
            UIPageBattleSurvival* me = self.get();
            if (!me || !me->TakeStartAnswer(serial)) return;
            me->OnStartAnswer(code, list);
        });
}

// Call this after BeginMatchRandom, as both callers do, so that the opponent is drawn from the
// coming match's stream.
SurvivalModeCharacterInfo UIPageBattleSurvival::GeneratedOpponent(const std::string& name) {
    SurvivalModeCharacterInfo o;
    o.nickName = name;
    o.grade = 1;
    o.countryCode = "QZ";
    o.isNPC = true;
    UserDataManager* data = UserDataManager::instance();
    // These levels stand when the slot or the save has no character. A fighter at level 12 with
    // weapon level 7 and no skill asks for an opponent with 12, 7 and 0.
    int lv = 1, weaponLv = 1, skillLv = 0;
    if (const UserCharacterInfo* c = CharacterSlot ? data->GetCharacterInfo(CharacterSlot->GetCharacterNo()) : nullptr) {
        lv = c->lv;
        weaponLv = c->weaponLv;
        if (c->skill01 > 0)
            if (const UserSkillInfo* s = data->GetSkillInfo(c->skill01)) skillLv = s->lv;
    }
    const GamePlayCharacterInfo f = GameManager::instance()->GetEnemyCharacterInfo(lv, weaponLv, skillLv);
    o.charcterInfo = UserBattleModeCharacterInfo{f.characterNo, f.lv, f.weaponLv, f.skillNo, f.skillLv};
    return o;
}

void UIPageBattleSurvival::OnStartAnswer(int code, const std::vector<BattleSurvivalModeEnemyInfo>* list) {
    // Entry i is shown in EnemySlot[i] below, so a list longer than the bound slots is refused as
    // a whole. A shorter one is accepted and leaves the last slots as they were cleared.
    if ((code != 1 && code != 2) || !list || list->empty() || list->size() > EnemySlot.size()) {
        Fail();
        return;
    }
    // The computer's opponents are the coming match's draws: from a fresh match stream, so they
    // are the same however long the last match's screens ran while a server was answering.
    world().BeginMatchRandom();
    UserBattleSurvivalModeEnemyInfo enemies;
    for (size_t i = 0; i < list->size(); ++i) {
        const BattleSurvivalModeEnemyInfo& entry = (*list)[i];
        SurvivalModeCharacterInfo o;
        if (code == 1) {
            auto read = league_record::ReadSurvivalOpponent(entry.enemyInfo, entry.rank, entry.score);
            if (!read) {
                // Entries before this one may already be on show; Fail clears them, so one
                // unreadable entry drops the whole list.
                Fail();
                return;
            }
            o = *read;
            // A member the page refused is played by the computer, under the player's name.
            if (o.charcterInfo.characterNo < 1) {
                // Only the fighter is taken from the generated opponent; the rest of the record
                // stays as it was read.
                const SurvivalModeCharacterInfo g = GeneratedOpponent(o.nickName);
                o.charcterInfo = g.charcterInfo;
            }
        } else {
            // With code 2 the entry supplies just a name, and the fighter is made here.
            auto name = league_record::ReadNpcName(entry.enemyInfo);
            if (!name) {
                Fail();
                return;
            }
            o = GeneratedOpponent(*name);
        }
        enemies.characterInfo.push_back(o);
        // The pointer is good only until the vector grows or this function ends.
        EnemySlot[i]->InitItem(&enemies.characterInfo.back());
    }
    Begin(enemies, false);
}

void UIPageBattleSurvival::Fail() {
    // Cleared before the offline offer, so a player who declines it can leave the page; accepting
    // sets it again in StartGameOfflineMode.
    gameStartWait_ = false;
    // Nobody from a start that did not happen stays on show.
    ClearEnemySlots();
    StartFailed();
}

// The base class has released its own lock by now, but gameStartWait_ belongs to this page and
// would keep it held.
void UIPageBattleSurvival::StartTimedOut() { Fail(); }

void UIPageBattleSurvival::StartGameOfflineMode() {
    gameStartWait_ = true;
    // Comes before the first GeneratedOpponent, in the same order as in the online start.
    world().BeginMatchRandom();
    UserBattleSurvivalModeEnemyInfo enemies;
    for (int i = 0; i < kEnemySlots; ++i) {
        SurvivalModeCharacterInfo o = GeneratedOpponent("AI");
        o.rank = 0;
        o.score = 0;
        enemies.characterInfo.push_back(o);
    }
    Begin(enemies, true);
}

void UIPageBattleSurvival::Begin(const UserBattleSurvivalModeEnemyInfo& enemies, bool offline) {
    GameManager* game = GameManager::instance();
    game->SetBattleModeOfflineMode(offline);
    game->SetSurvivalModeEnemyInfo(enemies);
    gameStartWait_ = true;
    // One sequence at a time: an earlier one still waiting would call StartPlay as well.
    startCo_.Stop();
    startCo_ = StartCoroutine(StartPlayWait());
}

eng::Task UIPageBattleSurvival::StartPlayWait() {
    if (startAnimation) startAnimation->Play(kStartClip);
    if (CharacterSlot) CharacterSlot->GameStart();
    UIManager* ui = UIManager::instance();
    if (UIMain* main = ui->GetMainUI()) main->HideChestShop();
    if (UIGoldGem* gold = ui->GetGoldGem()) gold->Show(false, false, false);
    // A fixed time, not the end of the clip, so the match also starts in a layout without the
    // animation.
    co_await eng::Wait(kStartSeconds);
    gameStartWait_ = false;
    GameManager::instance()->StartPlay();
}
