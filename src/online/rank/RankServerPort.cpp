/*
 * Forwards a score to the current RankDataManager instance, or answers at once with 0 when there
 * is none.
 */
#include "online/rank/RankServerPort.h"

#include "online/rank/RankDataManager.h"

void RankServerPort::RequestSendScore(const std::string& userID, int score, Reply reply) {
    RankDataManager* client = RankDataManager::instance();
    if (!client) {
        if (reply) reply(0);
        return;
    }
    client->RequestSendScore(userID, score, std::move(reply));
}
