// TableManager's chest draws: the chest's rows handed to ChestDraw with the world's random source.
#include "data/tables/ChestDraw.h"
#include "data/tables/TableManager.h"

namespace {

// Empty row list for chest numbers without rewards, so OpenChest and OpenTutorialChest can pass a
// valid reference and leave the outcome to ChestDraw.
const ChestDraw::Rows kNoRows;

}  // namespace

std::vector<FindChestInfo> TableManager::OpenChest2(int chestNo, int selectCount, bool skipGoldGem) {
    const ChestDraw::Rows* rows = ChestRewardList.Find(chestNo);
    if (!rows || rows->empty()) return {};
    int count = selectCount;
    // Only 0 asks for the chest's own count. Reward rows without a matching ChestList row leave
    // the count at 0.
    if (count == 0) {
        const TableChestInfo* chest = GetChestInfo(chestNo);
        count = chest ? chest->selectCount : 0;
    }
    // Made for each call, so a draw uses the collection that is current at that moment.
    ChestDraw draw(ChestCollection::Current(), world().random());
    return draw.OpenChest2(*rows, count, skipGoldGem);
}

FindChestResult TableManager::OpenChest(int chestNo) {
    const ChestDraw::Rows* rows = ChestRewardList.Find(chestNo);
    ChestDraw draw(ChestCollection::Current(), world().random());
    return draw.OpenChest(rows ? *rows : kNoRows);
}

FindChestResult TableManager::OpenTutorialChest(int chestNo) {
    const ChestDraw::Rows* rows = ChestRewardList.Find(chestNo);
    ChestDraw draw(ChestCollection::Current(), world().random());
    return draw.OpenTutorialChest(rows ? *rows : kNoRows);
}
