// The match end's reports: the score to the rank server, the result to the league server. Each
// reply is matched to the result that sent it.
#include "battle/match/GamePlayManager.h"
#include "battle/result/GameResultInfo.h"
#include "battle/result/GamePlayResult.h"
#include "battle/ports/BattlePorts.h"
#include "ports/ILeagueServer.h"
#include "ports/IRankServer.h"
#include "data/save/UserDataManager.h"
#include "engine/util/Log.h"

// Takes the player count from the size of the first blue list, 0 when there is none, and asks the
// config for the score of that mode and size. A loss is still sent, with score 0. The method reads
// match_, so it has to run while SetGameResult is at work.
void GamePlayResult::SendRankingScore(bool win) {
    IRankServer* server = BattlePorts::Rank();
    if (!server) return;
    GamePlayManager* match = match_;
    const GameMatchInfo& info = *match->matchInfoPtr();
    const int players = info.characterListBlue.empty() ? 0 : static_cast<int>(info.characterListBlue[0].size());
    const int score = win ? GameConfig::instance()->GetRankScore(Mode(), players) : 0;
    // Both flags are set before the request goes out; set afterwards, they would wipe recvRank if
    // the reply came during the call itself.
    match->sendRank = true;
    match->recvRank = false;
    eng::WeakRef<GamePlayResult> self(this);
    eng::WeakRef<GamePlayManager> target(match);
    // The serial is copied into the callback and compared with the member when the reply comes. A
    // request sent under serial 4 is dropped once resultSerial_ is 5, before it can touch the
    // flags or the record of the newer result.
    const unsigned serial = resultSerial_;
    server->RequestSendScore(UserDataManager::instance()->GetFullUserKey(), score,
                             [self, target, serial, win, score](int code) {
                                 GamePlayResult* end = self.get();
                                 GamePlayManager* m = target.get();
                                 if (!end || !m || end->resultSerial_ != serial) return;
                                 // Set for any code, so a refused request counts as answered too.
                                 // Only code 1 sets rankData, and rankScore is written only after
                                 // a win.
                                 m->recvRank = true;
                                 if (code != 1) return;
                                 m->resultInfo().rankData = true;
                                 if (win) m->resultInfo().rankScore = score;
                             });
}

// The league gets one plain number whose meaning depends on the mode: 1 or 0 for a win or loss
// here, the finishing rank for survival.
void GamePlayResult::SendBattleModeScore(bool win) { SendLeague(win ? 1 : 0); }
void GamePlayResult::SendSurvivalModeScore(int rank) { SendLeague(rank); }

void GamePlayResult::SendLeague(int value) {
    ILeagueServer* server = BattlePorts::League();
    const GameMode mode = Mode();
    if (!server || !server->IsSeasonRunning(mode)) {
        // With no server or no running season nothing is sent and the send and receive flags stay
        // as they were; only the score is zeroed.
        result_->battleModeScore = 0;
        return;
    }
    GamePlayManager* match = match_;
    match->sendRank2 = true;
    match->recvRank2 = false;
    eng::WeakRef<GamePlayResult> self(this);
    eng::WeakRef<GamePlayManager> target(match);
    const unsigned serial = resultSerial_;
    server->RequestEndGame(mode, UserDataManager::instance()->GetUserKeyVer2(), value,
                           [self, target, serial](int code, int /*rank*/, int score) {
                               GamePlayResult* end = self.get();
                               GamePlayManager* m = target.get();
                               if (!end || !m || end->resultSerial_ != serial) return;
                               m->recvRank2 = true;
                               // The score comes from the server's reply, not from the value sent;
                               // any other code leaves battleModeScore unchanged.
                               if (code == 1) m->resultInfo().battleModeScore = score;
                           });
}
