/*
 * Turns the time between Leave and the next Credit into gold and gems in the occupied rooms' saved
 * stores, then clears the logout time so the same absence is not paid twice.
 */
#include "lobby/training/TrainingIdleReward.h"

#include <algorithm>
#include <cmath>

#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"

bool TrainingIdleReward::Credit(int now) {
    UserDataManager* data = UserDataManager::instance();
    const int logout = data->GetLogoutTime();
    if (logout <= 0) return false;
    const int e = now - logout;
    if (e > 0) {
        for (const auto& [stageNo, row] : TableManager::instance()->lobbyTraiingInfo) {
            // Table keys start at 1 and slots at 0: key 1 is slot 0.
            UserLobbyTrainingInfo* slot = data->GetLobbyTrainingCharacterInfo(stageNo - 1);
            if (!slot || slot->characterNo <= 0) continue;
            const float seconds = static_cast<float>(e);
            const int gold = static_cast<int>(std::floor(row.IdleGoldPerSec * seconds));
            const int gem = static_cast<int>(std::floor(row.IdleGemPerSec * seconds));
            // The cap stops growth but never shrinks a store. With a cap of 1000, 900 plus 300
            // becomes 1000, while a store already at 1200 stays at 1200.
            slot->saveGoldAmount = std::min(slot->saveGoldAmount + gold, std::max(slot->saveGoldAmount, row.MaxSaveGoldAmount));
            slot->saveGemAmount = std::min(slot->saveGemAmount + gem, std::max(slot->saveGemAmount, row.MaxSaveGemAmount));
        }
        UIMessage m;
        m.messageID = UIMessageDefine::UpdateTrainingReward;
        UIMessageProcess::instance()->ProcessMessage(m);
    }
    data->SetLogoutTime(0);  // saves the credited stores with it
    return e > 0;
}

void TrainingIdleReward::Leave(int now) { UserDataManager::instance()->SetLogoutTime(now); }
