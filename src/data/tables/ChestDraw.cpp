/*
 * Turns a chest's reward rows into candidates, draws among them and returns the outcome in
 * shuffled order. Candidates expands the rows, Pick chooses an index by weight, and PlaceRandomly,
 * directly or through PlaceAll, sets the order. The tutorial draw skips Pick and searches for a
 * fixed entry instead. Picks and placements take their numbers from the same generator, so adding
 * or reordering a call changes what the later ones receive.
 */
#include "data/tables/ChestDraw.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/util/Log.h"

namespace {

bool IsCardKind(GameItemType t) { return t == GameItemType::character || t == GameItemType::weapon; }
bool IsGoldGem(GameItemType t) { return t == GameItemType::gem || t == GameItemType::gold; }
bool IsSingleKind(GameItemType t) {
    return t == GameItemType::skill || t == GameItemType::newCharacter || IsGoldGem(t);
}

FindChestInfo Candidate(const TableChestRewardInfo& row, int item, int weight) {
    FindChestInfo c;
    c.ItemType = row.ItemType;
    c.Item = item;
    c.Amount = row.Amount;
    c.prob = weight;
    c.goods = row.Goods;
    return c;
}

// Weights from the table are never negative here: a negative one would break every running total.
int Weight(int prob) { return std::max(prob, 0); }

int64_t TotalWeight(const std::vector<FindChestInfo>& candidates) {
    int64_t total = 0;
    for (const auto& c : candidates) total += c.prob;
    return total;
}

}  // namespace

std::vector<FindChestInfo> ChestDraw::Candidates(const Rows& rows, bool skipGoldGem) const {
    std::vector<FindChestInfo> out;
    int64_t total = 0;
    auto add = [&](FindChestInfo c) {
        total += c.prob;
        // The sum is kept in 64 bits and capped, so many large weights cannot wrap the int. Pick
        // does not read this field; it adds up prob itself.
        c.probSum = static_cast<int>(std::min<int64_t>(total, INT_MAX));
        out.push_back(std::move(c));
    };
    for (const auto& row : rows) {
        if (IsCardKind(row.ItemType)) {
            const auto owners = row.ItemType == GameItemType::character ? collection_.GetUserCharacterListChest()
                                                                        : collection_.GetUserWeaponListChest();
            // Also keeps the division below from dividing by zero.
            if (owners.empty()) continue;
            // Integer division drops the remainder: a weight of 100 over 3 owners gives 33 each,
            // 99 in all. A weight of 2 over 3 owners gives 0 each; those candidates stay in the
            // list, but Pick cannot land on them.
            const int share = Weight(row.Prob) / static_cast<int>(owners.size());
            for (int characterNo : owners) add(Candidate(row, characterNo, share));
        } else if (IsSingleKind(row.ItemType)) {
            // Unlike a card row, a row of these kinds without weight gets no candidate at all, so
            // OpenChest does not list it either.
            if (Weight(row.Prob) == 0) continue;
            if (row.ItemType == GameItemType::skill && collection_.CheckSkillEnableMaxLv(row.Item)) continue;
            if (skipGoldGem && IsGoldGem(row.ItemType)) continue;
            add(Candidate(row, row.Item, row.Prob));
        }
    }
    return out;
}

std::vector<FindChestInfo> ChestDraw::OpenChest2(const Rows& rows, int count, bool skipGoldGem) {
    std::vector<FindChestInfo> result;
    if (rows.empty() || count <= 0) return result;
    std::vector<FindChestInfo> left = Candidates(rows, skipGoldGem);
    for (int i = 0; i < count; ++i) {
        const int index = Pick(left, true);
        // No weight is left among the candidates, so the result can hold fewer than count entries.
        if (index < 0) continue;
        // Copied because the entry is erased from the list below.
        FindChestInfo pick = left[static_cast<size_t>(index)];
        TurnOwnedNewCharacterIntoCards(pick);
        PlaceRandomly(result, std::move(pick));
        left.erase(left.begin() + index);
    }
    return result;
}

FindChestResult ChestDraw::OpenChest(const Rows& rows) {
    if (rows.empty()) return {};
    std::vector<FindChestInfo> candidates = Candidates(rows, false);
    const int drawn = Pick(candidates, false);
    // Must come before PlaceAll, which copies the candidates into the result.
    if (drawn >= 0) TurnOwnedNewCharacterIntoCards(candidates[static_cast<size_t>(drawn)]);
    return PlaceAll(candidates, drawn);
}

FindChestResult ChestDraw::OpenTutorialChest(const Rows& rows) {
    if (rows.empty()) return {};
    const std::vector<FindChestInfo> candidates = TutorialCandidates(rows);
    int drawn = -1;
    // The first match wins; with no such row, drawn stays -1 and findIndex stays kNone.
    for (size_t i = 0; i < candidates.size() && drawn < 0; ++i)
        if (candidates[i].ItemType == GameItemType::skill && candidates[i].Item == 1) drawn = static_cast<int>(i);
    return PlaceAll(candidates, drawn);
}

// Weights are 0 because no Pick follows. Neither Prob nor the skill's level filters a row here, so
// the skill 1 entry is found even when Candidates would drop it. New-character rows are left out.
std::vector<FindChestInfo> ChestDraw::TutorialCandidates(const Rows& rows) const {
    std::vector<FindChestInfo> out;
    for (const auto& row : rows) {
        if (IsCardKind(row.ItemType)) {
            const auto owners = row.ItemType == GameItemType::character ? collection_.GetUserCharacterListChest()
                                                                        : collection_.GetUserWeaponListChest();
            for (int characterNo : owners) out.push_back(Candidate(row, characterNo, 0));
        } else if (row.ItemType == GameItemType::skill || IsGoldGem(row.ItemType)) {
            out.push_back(Candidate(row, row.Item, 0));
        }
    }
    return out;
}

// a in [0, total); the first candidate whose running total (over the list as it is now) passes a.
int ChestDraw::Pick(const std::vector<FindChestInfo>& candidates, bool logDraw) {
    const int total = static_cast<int>(std::min<int64_t>(TotalWeight(candidates), INT_MAX));
    const int a = random_.Range(0, total);
    if (logDraw) eng::Log::Info("Find Prob " + std::to_string(a) + "/" + std::to_string(total));
    int64_t running = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        running += candidates[i].prob;
        // With weights 50, 30, 20 and a = 50, the running total 50 does not pass but 80 does,
        // giving index 1. The strict comparison also keeps a zero weight from being chosen.
        if (running > a) return static_cast<int>(i);
    }
    return -1;
}

void ChestDraw::TurnOwnedNewCharacterIntoCards(FindChestInfo& pick) const {
    // Only the kind changes: Item still names the same character, and Amount is kept as the number
    // of cards.
    if (pick.ItemType == GameItemType::newCharacter && collection_.HasCharacter(pick.Item))
        pick.ItemType = GameItemType::character;
}

template <class T>
size_t ChestDraw::PlaceRandomly(std::vector<T>& list, T item) {
    const auto at = static_cast<size_t>(random_.Range(0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return at;
}

FindChestResult ChestDraw::PlaceAll(const std::vector<FindChestInfo>& candidates, int drawn) {
    std::vector<int> order;  // candidate indices in their placed order
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) PlaceRandomly(order, i);
    FindChestResult result;
    for (size_t pos = 0; pos < order.size(); ++pos) {
        result.chestList.push_back(candidates[static_cast<size_t>(order[pos])]);
        // The order holds indices from 0 up, so a drawn of -1 matches nothing.
        if (order[pos] == drawn) result.findIndex = static_cast<int>(pos);
    }
    return result;
}
