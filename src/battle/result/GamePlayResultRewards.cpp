// The match end's rewards: the mode reward with its chest or immediately drawn card, the
// consolation chest, and the gold or gem credit.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/match/GamePlayManager.h"
#include "battle/result/GameResultInfo.h"
#include "battle/result/GamePlayResult.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace {
constexpr int kPercent = 100;

// Multiplies in 64 bits and clamps to the int range from 0 up: 5 times 3 gives 15, 2000000000
// times 2 gives 2147483647 instead of overflowing, and a negative product gives 0.
int Multiplied(int amount, int multiply) {
    const int64_t v = static_cast<int64_t>(amount) * multiply;
    return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max()));
}
}  // namespace

// Picks one chest at random, then either draws its card at once or records the chest itself. The
// multiplier reaches only the drawn card; the gold and a carried chest are taken as given.
void GamePlayResult::ModeReward(const std::vector<GameConfig::GameRewardChestInfo>& chests, int gold, int prob,
                          int multiply, const char* what) {
    // Written before the chest check, so a reward without chests still leaves its amount for
    // Credit.
    result_->rewardAmount = gold;
    if (chests.empty()) {
        eng::Log::Error(std::string("GamePlayResult: the reward of ") + what + " has no chest");
        return;
    }
    eng::Random& random = world().matchRandom();
    // The drawn number is used directly as an index, so this relies on Range leaving out its upper
    // bound; the empty list has been turned away above.
    const auto& chest = chests[static_cast<size_t>(random.Range(0, static_cast<int>(chests.size())))];
    // A second draw from 0 to 99 is compared with prob: 30 opens the chest for 30 of the 100
    // values, 0 for none and 100 for all. Swapping the two draws would change the outcome for the
    // same random sequence.
    if (random.Range(0, kPercent) < prob) OpenImmediatly(chest, multiply);
    else CarryChest(chest.chestGoods, chest.chestNo, chest.chestAmount);
}

// Uses the mode's loss entry and one random draw to choose the chest. The chest is always carried,
// not opened here, and rewardAmount is left alone.
void GamePlayResult::Consolation() {
    result_->result = 3;
    const GameConfig::GameRewardInfo* entry = GameConfig::instance()->GetRewardInfo(Mode(), false);
    if (!entry) return;  // a mode may offer no consolation
    if (entry->chestInfo.empty()) {
        eng::Log::Error("GamePlayResult: the loss reward has no chest");
        return;
    }
    const auto& chests = entry->chestInfo;
    const auto& chest = chests[static_cast<size_t>(world().matchRandom().Range(0, static_cast<int>(chests.size())))];
    CarryChest(chest.chestGoods, chest.chestNo, chest.chestAmount);
}

void GamePlayResult::CarryChest(const std::string& goods, int chestNo, int chestAmount) {
    result_->chestGoods = Goods(goods);
    result_->chestNo = chestNo;
    result_->chestAmount = chestAmount;
}

// Draws from the chest and describes the first pick in the result record. The user's data is only
// read here, to tell a card already held, whose count goes to currentAmount, from a new one, which
// sets newCardAccuire.
void GamePlayResult::OpenImmediatly(const GameConfig::GameRewardChestInfo& chest, int multiply) {
    TableManager* tables = TableManager::instance();
    // An unknown chest number or an empty draw returns before the record is touched.
    if (!tables->GetChestInfo(chest.chestNo)) {
        eng::Log::Error("GamePlayResult: no chest " + std::to_string(chest.chestNo) + " to open");
        return;
    }
    const std::vector<FindChestInfo> picks = tables->OpenChest2(chest.chestNo, 1, true);
    if (picks.empty()) return;
    const FindChestInfo& pick = picks.front();
    const int amount = Multiplied(pick.Amount, multiply);
    UserDataManager* data = UserDataManager::instance();
    GameResultInfo& r = *result_;
    switch (pick.ItemType) {
        // Both character kinds are stored as character, so readers of cardType have one number to
        // test for them.
        case GameItemType::character:
        case GameItemType::newCharacter:
            r.cardType = static_cast<int>(GameItemType::character);
            if (const UserCharacterInfo* c = data->GetCharacterInfo(pick.Item)) r.currentAmount = c->amount;
            else r.newCardAccuire = true;
            r.chestGoods = Goods("Goods_Card_Character_01");
            break;
        case GameItemType::skill:
            r.cardType = static_cast<int>(GameItemType::skill);
            if (const UserSkillInfo* s = data->GetSkillInfo(pick.Item)) r.currentAmount = s->amount;
            else r.newCardAccuire = true;
            r.chestGoods = Goods("Goods_Card_Skill_01");
            break;
        case GameItemType::weapon:
            r.cardType = static_cast<int>(GameItemType::weapon);
            // The weapon count sits in the character's entry, so pick.Item is used as a character
            // key here as well.
            if (const UserCharacterInfo* c = data->GetCharacterInfo(pick.Item)) r.currentAmount = c->weaponAmount;
            else r.newCardAccuire = true;
            r.chestGoods = Goods("Goods_Card_Weapon_01");
            break;
        default:
            return;  // gold and gems were left out of the draw
    }
    // Reached only for the three card kinds, so the default case leaves cardNo and cardAmount
    // unwritten.
    r.cardNo = pick.Item;
    r.cardAmount = amount;
}

// Reads the amount and type from the result record, so both must be filled in first. Amounts below
// 1 are skipped, and a type other than gem or gold credits nothing.
void GamePlayResult::Credit() {
    const int amount = result_->rewardAmount;
    if (amount < 1) return;
    UserDataManager* data = UserDataManager::instance();
    if (result_->rewardType == static_cast<int>(RewardType::gem)) data->AddGem(amount);
    else if (result_->rewardType == static_cast<int>(RewardType::gold)) data->AddGold(amount);
}
