// The match controller during play: the team bars, the HP pick-up, the targets, the camera
// shake and the buttons of the display.
#include "battle/match/GamePlayManager.h"

#include <algorithm>
#include <cmath>

#include "battle/match/CameraController.h"
#include "battle/fighter/PlayCharacter.h"
#include "core/InstancePool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

bool GamePlayManager::HPGapReached(float currentBlue, float totalBlue, float currentRed, float totalRed, float ratio) {
    // |cb/tb - cr/tr| * 100 >= ratio, multiplied out: two float products are exact in double,
    // so a gap of exactly the ratio (100 % against 60 % with 40) is not lost to rounding.
    if (!(totalBlue > 0) || !(totalRed > 0)) return false;
    // Multiplying both sides by the two positive totals keeps the comparison's direction. Blue at
    // 150 of 200 and red at 35 of 100 give |15000 - 7000| * 100 = 800000, and a ratio of 40 gives
    // 40 * 20000 = 800000, so the 40 points between 75 % and 35 % count as reached.
    const double gap = std::fabs(double(currentBlue) * totalRed - double(currentRed) * totalBlue) * 100.0;
    return gap >= double(ratio) * (double(totalBlue) * totalRed);
}

// In resultwait the survival fight goes on behind the player's exit, so the frame work continues
// there too. Survival skips the pick-up check because SetHPUI leaves the red sums untouched in
// that mode, and there is no gap to compare.
void GamePlayManager::Update() {
    if (gameState != GameState::play && gameState != GameState::resultwait) return;
    if (!IsSurvivalMode()) CheckItemRelease();
    CheckTutorialDistance();
}

void GamePlayManager::CheckItemRelease() {
    // The sums are those SetHPUI stored last, not a fresh reading of the fighters. Until both
    // sides have been reported the totals are 0, and HPGapReached then answers false.
    if (ItemDeployed || !HPGapReached(currentBlueHP, totalBlueHP, currentRedHP, totalRedHP, HPItemRatio)) return;
    ReleaseItem();
    // Set even when ReleaseItem had nothing to place, so the release is tried once per round.
    // ResetGame and ReviveGame clear it again.
    ItemDeployed = true;
}

void GamePlayManager::ReleaseItem() {
    if (Items.empty()) return;
    const int pick = world().matchRandom().Range(0, static_cast<int>(Items.size()));
    eng::GameObject* item = InstancePool::instance()->GetItem(Items[static_cast<size_t>(pick)].get());
    if (!item) return;
    item->SetParent(nullptr);
    item->SetPosition(ItemSpawnArea ? ItemSpawnArea->position() : eng::Vec3{});
    item->SetRotation(gameObject().rotation());
    // Remembered so that ReturnItems can give the item back to the pool after the round.
    createItemList.emplace_back(item);
}

void GamePlayManager::CheckTutorialDistance() {
    IMatchFlow* flow = Flow();
    if (!flow || !flow->IsTutorialState() || flow->IsAttackTutorialFinish()) return;
    if (PlayerBlueList.empty() || PlayerRedList.empty()) return;
    const float d = eng::Vec2::Distance(PlayerBlueList[0]->gameObject().position().xy(),
                                        PlayerRedList[0]->gameObject().position().xy());
    // Both limits are exclusive: a distance of 1.5 starts the tutorial, exactly 1 or 2 does not.
    // The call repeats on later frames until the flow reports the attack tutorial finished or
    // leaves the tutorial state.
    if (d > 1 && d < 2) flow->StartBattleTutorial();
}

// The outputs are overwritten, not added to, so an empty list yields zeros. Pass null for bonus
// when it is not wanted.
void GamePlayManager::SumHP(const FighterList& list, float& current, float& total, float* bonus) const {
    current = 0;
    total = 0;
    if (bonus) *bonus = 0;
    for (PlayCharacter* f : list) {
        // The hit that fells a fighter may take more than it had: the bar is told before the
        // knock-out sets 0, and a fallen member counts with none.
        current += std::max(0.0f, f->CurrentHP());
        // The total leaves the bonus out, which is why the current sum can exceed it and SetHPUI
        // can show an overflow.
        total += f->InitHP();
        if (bonus) *bonus += f->BonusHP();
    }
}

// Besides telling the display, this refreshes the sums the pick-up check reads, so it has to do
// the summing even when there is no display.
void GamePlayManager::SetHPUI(int team, bool reset) {
    IMatchDisplay* d = Display();
    const bool teamBattle = IsTeamBattleMode();
    if (team == static_cast<int>(PlayerID::red)) {
        if (IsSurvivalMode()) return;
        // In the team battle fallen members count with their HP (0), so the bar shows the share left.
        SumHP(teamBattle ? PlayerRedEnableList : PlayerRedActiveList, currentRedHP, totalRedHP, nullptr);
        const float p = totalRedHP > 0 ? currentRedHP / totalRedHP * 100.0f : 0.0f;
        if (d) d->SetPlayerHP(team, p, 0, !reset);
    } else if (team == static_cast<int>(PlayerID::blue)) {
        float bonus = 0;
        SumHP(teamBattle ? PlayerBlueEnableList : PlayerBlueActiveList, currentBlueHP, totalBlueHP, &bonus);
        const float p = totalBlueHP > 0 ? currentBlueHP / totalBlueHP * 100.0f : 0.0f;
        // The part above the normal total is given as a share of the bonus. With a total of 200, a
        // bonus of 50 and 225 HP left, p is 112.5 and over is 25 / 50 * 100 = 50, so the bar
        // receives 100 and 50.
        const float over = p > 100 && bonus > 0 ? (currentBlueHP - totalBlueHP) / bonus * 100.0f : 0.0f;
        if (d) d->SetPlayerHP(team, p < 100 ? p : 100, over, !reset);
    }
}

void GamePlayManager::AttackPlayer() {
    if (gameState != GameState::play && gameState != GameState::resultwait) return;
    if (CameraController* c = cameraController.get()) c->Shake();
}

Character* GamePlayManager::GetEnemy(Character* fighter, int team) {
    // Asked at every AI step: the mode is read once.
    const GameMode mode = gameMode();
    if (mode == GameMode::Mode_Battle3VS3) {
        if (team == static_cast<int>(PlayerID::red)) return Nearest(fighter, {&PlayerBlueActiveList}, false);
        if (team == static_cast<int>(PlayerID::blue)) return Nearest(fighter, {&PlayerRedActiveList}, false);
        return nullptr;
    }
    if (mode == GameMode::Mode_BattleSurvival) {
        // Blue looks only among the reds, while a red takes whoever is nearest on either side,
        // other reds included.
        if (team == static_cast<int>(PlayerID::blue)) return Nearest(fighter, {&PlayerRedActiveList}, false);
        // Both sides are walked where they are, not copied into one list.
        return Nearest(fighter, {&PlayerBlueActiveList, &PlayerRedActiveList}, true);
    }
    // The remaining modes take the front of the opposing active list, whatever the distance.
    if (team == static_cast<int>(PlayerID::blue)) return PlayerRedActiveList.empty() ? nullptr : PlayerRedActiveList.front();
    if (team == static_cast<int>(PlayerID::red)) return PlayerBlueActiveList.empty() ? nullptr : PlayerBlueActiveList.front();
    return nullptr;
}

PlayCharacter* GamePlayManager::Nearest(Character* from, std::initializer_list<const FighterList*> lists,
                                        bool skipSelf) const {
    if (!from) return nullptr;
    const eng::Vec2 at = from->gameObject().position().xy();
    PlayCharacter* best = nullptr;
    // Also the search limit: a fighter 100000 or more units away is not picked, and null is
    // returned when nobody is nearer.
    float bestDistance = 100000;
    for (const FighterList* list : lists)
        for (PlayCharacter* f : *list) {
            // The asker may stand in one of the lists; at distance 0 from itself it would win the
            // search.
            if (skipSelf && f == from) continue;
            const float d = eng::Vec2::Distance(at, f->gameObject().position().xy());
            if (d < bestDistance) {
                bestDistance = d;
                best = f;
            }
        }
    return best;
}

void GamePlayManager::Attack(int playerID) {
    if (PlayCharacter* f = SlotZeroOfAll(playerID)) f->Attack();
}

void GamePlayManager::UseSkill(int playerID) {
    if (PlayCharacter* f = SlotZeroOfAll(playerID)) f->UseSkill();
}

bool GamePlayManager::IsSkillEnable(int playerID) {
    if (gameState != GameState::play) return false;
    PlayCharacter* f = SlotZeroOfAll(playerID);
    return f && f->IsSkillEanble();
}

// The index counts in the full blue list. Knock-outs shorten only the active list, so a button
// keeps its fighter when a team mate falls.
void GamePlayManager::UseSkill_BattleMode(int index) {
    if (index >= 0 && index < static_cast<int>(PlayerBlueList.size())) PlayerBlueList[static_cast<size_t>(index)]->UseSkill();
}

bool GamePlayManager::IsSkillEnable_BattleMode(int index) {
    if (gameState != GameState::play || index < 0 || index >= static_cast<int>(PlayerBlueList.size())) return false;
    return PlayerBlueList[static_cast<size_t>(index)]->IsSkillEanble();
}

// Reads the full lists, where SlotZero reads the enabled ones. Ids other than blue and red have no
// slot here and give null.
PlayCharacter* GamePlayManager::SlotZeroOfAll(int playerID) const {
    if (playerID == static_cast<int>(PlayerID::blue)) return PlayerBlueList.empty() ? nullptr : PlayerBlueList.front();
    if (playerID == static_cast<int>(PlayerID::red)) return PlayerRedList.empty() ? nullptr : PlayerRedList.front();
    return nullptr;
}
