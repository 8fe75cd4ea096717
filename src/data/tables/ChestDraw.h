#pragma once
// The chest draws over one chest's reward rows: weighted picks that spread character and weapon
// cards over the owned characters whose cards are still useful, leave out skills already at
// their top level and turn an owned new character into cards. They only choose; the caller grants.
#include <vector>

#include "data/tables/ChestCollection.h"
#include "data/tables/FindChestInfo.h"
#include "data/tables/FindChestResult.h"
#include "data/tables/TableChestRewardInfo.h"
#include "engine/util/Random.h"

class ChestDraw {
public:
    using Rows = std::vector<TableChestRewardInfo>;

    ChestDraw(const ChestCollection& collection, eng::Random& random) : collection_(collection), random_(random) {}

    // count picks without repetition, each weighted among the candidates still left.
    std::vector<FindChestInfo> OpenChest2(const Rows& rows, int count, bool skipGoldGem);
    // One weighted pick; every candidate in random order. Nothing drawn: findIndex kNone.
    FindChestResult OpenChest(const Rows& rows);
    // Every candidate in random order; the drawn entry is the skill 1 card.
    FindChestResult OpenTutorialChest(const Rows& rows);

    // The candidates in row order, with their running weight totals.
    std::vector<FindChestInfo> Candidates(const Rows& rows, bool skipGoldGem) const;

private:
    std::vector<FindChestInfo> TutorialCandidates(const Rows& rows) const;
    // Index of the weighted pick among the candidates, or -1 when the weights are all 0.
    int Pick(const std::vector<FindChestInfo>& candidates, bool logDraw);
    void TurnOwnedNewCharacterIntoCards(FindChestInfo& pick) const;
    // Inserts at a random position before the end (at 0 into an empty list); returns where.
    template <class T>
    size_t PlaceRandomly(std::vector<T>& list, T item);
    FindChestResult PlaceAll(const std::vector<FindChestInfo>& candidates, int drawn);

    const ChestCollection& collection_;
    eng::Random& random_;
};
