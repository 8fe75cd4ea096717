/*
 * Posts league requests as coroutines and writes usable replies into the league state of their
 * mode. A task whose reply changes that state first takes a tag from the shared ReplyOrder, posts
 * through Exchange, and rules out network errors, unreadable bodies and unlisted codes. Only then
 * does it ask Stale whether a newer reply of the same kind was already applied, and after that it
 * writes the state, updates the saved data where needed and answers the callback. The order
 * matters: state written before the Stale check could be overwritten with older values.
 */
#include "online/league/BattleModeNetManager.h"

#include <utility>

#include "core/TimeManager.h"
#include "data/save/AES256Cipher.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/types/RewardType.h"
#include "engine/net/HttpForm.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "online/ServerExchange.h"
#include "online/league/LeagueServerReplies.h"

namespace {

// The mode is part of the key, so replies of different modes never compete: a my-rank request in
// mode 5 is ordered under "myrank/5".
std::string Kind(const char* request, GameMode mode) {
    return std::string(request) + "/" + std::to_string(static_cast<int>(mode));
}

// Posts and waits; the outcome of the last attempt lands in `outcome`.
eng::Task Exchange(const BattleModeNetManager::Target& t, const char* path, eng::HttpForm form, int attempts,
                   std::string networkLine, ServerOutcome& outcome) {
    // The exchange is made before it is awaited: temporaries with destructors inside a co_await
    // expression are not safe with every compiler.
    eng::Task exchange = PostExchange(
        t.address + path, std::move(form), attempts,
        [line = std::move(networkLine)](const std::string& error) { eng::Log::Error(line + error); },
        [&outcome](const ServerOutcome& o) { outcome = o; });
    // `t` and `outcome` refer to objects in the calling task's frame, and the callback given to
    // PostExchange writes through that reference. Callers therefore have to await this task before
    // they leave.
    co_await exchange;
}

// Ends in two spaces because Exchange appends the error text directly to it.
std::string NetworkLine(const char* request, GameMode mode) {
    return std::string(request) + " Error " + BattleModeNetManager::ModeName(mode) + "  ";
}

// Called after the wait, when a reply is about to be parsed, so the table manager pointer is
// fetched fresh and not held while the request is pending.
league_reply::RowDecoder Decoder() {
    league_reply::RowDecoder decoder;
    decoder.leagueKey = AES256Cipher::LeagueKey();
    decoder.tables = TableManager::instance();
    return decoder;
}

// True means the caller must drop the reply and answer with its failure value. If requests with
// tags 5 and 6 are of one kind and 6 is answered first, the later answer to 5 is refused. Callers
// ask only once the reply has proved usable, so a broken newer reply does not push out a good
// older one.
bool Stale(const BattleModeNetManager::Target& t, const char* kind, uint64_t tag, const char* line) {
    if (t.order->Accept(Kind(kind, t.mode), tag)) return false;
    eng::Log::Warning(std::string(line) + " late reply dropped");
    return true;
}

// What both kinds of match start send.
eng::HttpForm StartForm(const BattleModeNetManager::Target& t, const std::string& userID, int totalLevel,
                        int NPCBattle) {
    // The league number is read from the state when the form is built; a player not yet placed in
    // a league sends 0.
    return eng::HttpForm()
        .AddField("userID", userID)
        .AddField("leagueNo", std::to_string(t.data->leagueNo))
        .AddField("totalLevel", std::to_string(totalLevel))
        .AddField("NPCBattle", std::to_string(NPCBattle));
}

}  // namespace

// The addresses are empty until this has run, and Address then returns empty strings for league
// modes too.
void BattleModeNetManager::OnCreate() {
    SceneSingleton::OnCreate();
    Configure(ServerSettings::FromGameSettings());
}

// Builds all three addresses at once, so later changes to the settings have no effect until this
// is called again. The cast does not check the number; an unknown server type shows itself as
// empty addresses.
void BattleModeNetManager::Configure(const ServerSettings& settings) {
    serverType = static_cast<ServerType>(settings.leagueServerType);
    ServerAddressBattleModeNew = settings.LeagueAddress(GameMode::Mode_BattleNew);
    ServerAddressBattleMode3VS3 = settings.LeagueAddress(GameMode::Mode_Battle3VS3);
    ServerAddressBattleModeSurvival = settings.LeagueAddress(GameMode::Mode_BattleSurvival);
}

std::string BattleModeNetManager::Address(GameMode mode) const {
    switch (mode) {
        case GameMode::Mode_BattleNew: return ServerAddressBattleModeNew;
        case GameMode::Mode_Battle3VS3: return ServerAddressBattleMode3VS3;
        case GameMode::Mode_BattleSurvival: return ServerAddressBattleModeSurvival;
        default: return {};
    }
}

const char* BattleModeNetManager::ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Mode_BattleNew: return "Mode_BattleNew";
        case GameMode::Mode_Battle3VS3: return "Mode_Battle3VS3";
        case GameMode::Mode_BattleSurvival: return "Mode_BattleSurvival";
        default: return "Mode_None";
    }
}

// Changes no league state, so it takes no tag and skips the Stale check that the other replies
// with a result go through.
eng::Task BattleModeNetManager::RequestUpdateMyInfoWWW(Target t, std::string userID, std::string userInfo,
                                                       ResultCallback sendResult) {
    // The lambda refers to sendResult in the coroutine's own frame, which stays alive across the
    // wait. It returns void, so `co_return answer(0)` answers and leaves in one statement, which
    // keeps each path to a single answer.
    auto answer = [&](int result) {
        if (sendResult) sendResult(result);
    };
    ServerOutcome o;
    eng::Task exchange = Exchange(t, "updateplayerinfo", eng::HttpForm().AddField("userID", userID).AddField("userInfo", userInfo),
                      1, NetworkLine("RequestUpdateMyInfo", t.mode), o);
    co_await exchange;
    if (o.networkError || o.body.empty()) co_return answer(0);
    auto parsed = league_reply::ParseUpdatePlayerInfo(o.body);
    if (!parsed) {
        eng::Log::Error("RequestUpdateMyInfoWWW Error " + parsed.error);
        co_return answer(0);
    }
    answer(parsed.reply->code);
}

eng::Task BattleModeNetManager::RequestStartGameWWW(Target t, std::string userID, int totalLevel, int NPCBattle,
                                                    StartGameCallback sendResult) {
    auto answer = [&](int result, std::optional<std::string> record, int rank, int score) {
        if (sendResult) sendResult(result, std::move(record), rank, score);
    };
    // The tag is taken before the wait, so it reflects the order in which requests were made, not
    // the order in which replies arrive.
    const uint64_t tag = t.order->Issue();
    ServerOutcome o;
    eng::Task exchange = Exchange(t, "startgame",
                      StartForm(t, userID, totalLevel, NPCBattle),
                      1, NetworkLine("RequestStartGame", t.mode), o);
    co_await exchange;
    if (o.networkError) co_return answer(0, std::nullopt, 0, 0);
    // An empty body is not a parse error here: it becomes a default reply, and the code check
    // below decides what is answered.
    auto parsed = o.body.empty() ? Parsed<league_reply::StartGame>::Ok({}) : league_reply::ParseStartGame(o.body);
    if (!parsed) {
        eng::Log::Error("RequestStartGameWWW Error " + parsed.error);
        co_return answer(0, std::nullopt, 0, 0);
    }
    const auto& r = *parsed.reply;
    // Only 1 and 2 carry an opponent. Another code is passed on unchanged without a record, and
    // the league state and the saved league number stay as they were.
    if (r.code != 1 && r.code != 2) {
        answer(r.code, std::nullopt, 0, 0);
        eng::Log::Error("RequestStartGameWWW Error " + std::to_string(r.code));
        co_return;
    }
    if (Stale(t, "start", tag, "RequestStartGameWWW Error")) co_return answer(0, std::nullopt, 0, 0);
    BattleModeData& d = *t.data;
    d.leagueNo = r.leagueNo;
    // The old score has to be kept before the next line replaces it.
    d.myScorePrev = d.myScore;
    d.myScore = r.myScore;
    // Uses the last known rank, which may be out of date if a my-rank request is still pending;
    // RequestGetMyRankWWW corrects it when that answer arrives.
    d.myRankGameStart = d.myRank;
    // Lets a my-rank reply tell whether it was asked before this match: a my-rank tag of 7 against
    // a start tag of 8 means that it was.
    d.gameStartTag = tag;
    UserDataManager::instance()->SetBattleModeLeagueNo(t.mode, r.leagueNo);
    // The rank and score handed over are separate reply fields from myScore, which goes into the
    // league state above.
    answer(r.code, r.opponent, r.rank, r.score);
}

// Runs the same steps as RequestStartGameWWW, but answers with a list of opponents instead of one
// record.
eng::Task BattleModeNetManager::RequestStartGameSurvivalWWW(Target t, std::string userID, int totalLevel,
                                                            int NPCBattle, StartGameSurvivalCallback sendResult) {
    auto answer = [&](int result, const std::vector<BattleSurvivalModeEnemyInfo>* enemies) {
        if (sendResult) sendResult(result, enemies);
    };
    const uint64_t tag = t.order->Issue();
    ServerOutcome o;
    eng::Task exchange = Exchange(t, "startgamesurvival",
                      StartForm(t, userID, totalLevel, NPCBattle),
                      1, "RequestStartGameSurvivalWWW Error Mode_BattleSurvival  ", o);
    co_await exchange;
    if (o.networkError) co_return answer(0, nullptr);
    auto parsed = o.body.empty() ? Parsed<league_reply::StartGameSurvival>::Ok({})
                                 : league_reply::ParseStartGameSurvival(o.body);
    if (!parsed) {
        eng::Log::Error("RequestStartGameSurvivalWWW Error " + parsed.error);
        co_return answer(0, nullptr);
    }
    const auto& r = *parsed.reply;
    if (r.code != 1 && r.code != 2) {
        answer(r.code, nullptr);
        eng::Log::Error("RequestStartGameSurvivalWWW Error " + std::to_string(r.code));
        co_return;
    }
    // Shares the kind "start" with RequestStartGameWWW; the mode that Kind appends keeps the two
    // apart.
    if (Stale(t, "start", tag, "RequestStartGameSurvivalWWW Error")) co_return answer(0, nullptr);
    BattleModeData& d = *t.data;
    d.leagueNo = r.leagueNo;
    d.myScorePrev = d.myScore;
    d.myScore = r.myScore;
    d.myRankGameStart = d.myRank;
    d.gameStartTag = tag;
    UserDataManager::instance()->SetBattleModeLeagueNo(t.mode, r.leagueNo);
    // The list belongs to the reply in this coroutine's frame and is gone once the task ends, so
    // the callback has to copy whatever it wants to keep.
    answer(r.code, &r.enemies);
}

eng::Task BattleModeNetManager::RequestEndGameWWW(Target t, std::string userID, int gameResult,
                                                  EndGameCallback sendResult) {
    auto answer = [&](int result, int rank, int score) {
        if (sendResult) sendResult(result, rank, score);
    };
    const uint64_t tag = t.order->Issue();
    ServerOutcome o;
    // Survival uses its own path, while the form fields and the reply handling are the same for
    // all three modes.
    const char* path = t.mode == GameMode::Mode_BattleSurvival ? "endgamesurvival" : "endgame";
    // currentScore and leagueNo come from the league state, where the start reply put them, so the
    // match has to be started before it is reported.
    eng::Task exchange = Exchange(t, path,
                      eng::HttpForm()
                          .AddField("userID", userID)
                          .AddField("gameResult", std::to_string(gameResult))
                          .AddField("currentScore", std::to_string(t.data->myScore))
                          .AddField("leagueNo", std::to_string(t.data->leagueNo)),
                      1, NetworkLine("RequestEndGame", t.mode), o);
    co_await exchange;
    if (o.networkError || o.body.empty()) co_return answer(0, 0, 0);
    auto parsed = league_reply::ParseEndGame(o.body);
    if (!parsed) {
        eng::Log::Error("RequestEndGameWWW Error " + parsed.error);
        co_return answer(0, 0, 0);
    }
    const auto& r = *parsed.reply;
    // -1 is let through along with 1 because it also changes the state. Other codes go to the
    // caller with zeros and leave the state alone.
    if (r.code != 1 && r.code != -1) co_return answer(r.code, 0, 0);
    if (Stale(t, "end", tag, "RequestEndGameWWW Error")) co_return answer(0, 0, 0);
    BattleModeData& d = *t.data;
    if (r.code == -1) {
        // The server has no place for the player: the result was not recorded.
        d.myRankPrev = 0;
        // A rank of 0 means none, so the next my-rank reply is treated as a first one and sets the
        // previous values from itself.
        d.myRank = 0;
        d.myScore = 0;
        co_return answer(-1, 0, 0);
    }
    d.leagueNo = r.leagueNo;
    // The previous rank moves only on a real change. Going from 12 to 9 stores 12 as the previous
    // rank; a second reply with 9 leaves that 12 in place, so the last change can still be shown.
    if (r.rank != d.myRank) d.myRankPrev = d.myRank;
    d.myRank = r.rank;
    d.myScore = r.score;
    UserDataManager::instance()->SetBattleModeLeagueNo(t.mode, r.leagueNo);
    answer(1, r.rank, r.score);
}

eng::Task BattleModeNetManager::RequestGetMyRankWWW(Target t, std::string userID, ResultCallback sendResult) {
    auto answer = [&](int rank) {
        if (sendResult) sendResult(rank);
    };
    const uint64_t tag = t.order->Issue();
    ServerOutcome o;
    // Two attempts, as in RequestGetRankListWWW; the other tasks post once.
    eng::Task exchange = Exchange(t, "getmyrank",
                      eng::HttpForm().AddField("userID", userID).AddField("leagueNo", std::to_string(t.data->leagueNo)),
                      2, NetworkLine("RequestGetMyRank", t.mode), o);
    co_await exchange;
    if (o.networkError || o.body.empty()) co_return answer(0);
    auto parsed = league_reply::ParseMyRank(o.body);
    if (!parsed) {
        eng::Log::Error("RequestGetMyRankWWW Error " + parsed.error);
        co_return answer(0);
    }
    const auto& r = *parsed.reply;
    // Answers 0 without a log line and without touching requestMyRankInfoTime, so the next call is
    // not held back by this reply.
    if (r.code == 0) co_return answer(0);
    if (r.code != 1 && r.code != -1) {
        eng::Log::Error("RequestGetMyRankWWW Error code " + std::to_string(r.code));
        co_return answer(0);
    }
    if (Stale(t, "myrank", tag, "RequestGetMyRankWWW Error")) co_return answer(0);
    BattleModeData& d = *t.data;
    // Has to be the same real-time clock that BattleModeComs::RequestGetMyRank compares against.
    const double now = eng::World::Current().time().realtimeSinceStartup();
    // The player has no place on the board. Unlike the failures above, this counts as a real
    // answer: the time is stored, so the 0 is reused until the cache runs out.
    if (r.code == -1) {
        d.myRankPrev = 0;
        d.myRank = 0;
        d.myScore = 0;
        d.seasonState = 0;
        d.requestMyRankInfoTime = now;
        co_return answer(0);
    }
    d.myRankPage = r.rankPage;
    // With no earlier rank there is nothing to compare with, so the previous values are set equal
    // to the new ones and no change appears. A first reply of 50 gives 50 and 50; a following 42
    // gives previous 50 and current 42. Both comparisons must run before myRank and myScore are
    // overwritten.
    if (d.myRank != 0) {
        if (r.rank != d.myRank) d.myRankPrev = d.myRank;
        if (r.score != d.myScore) d.myScorePrev = d.myScore;
    } else {
        d.myRankPrev = r.rank;
        d.myScorePrev = r.score;
    }
    d.myRank = r.rank;
    d.myScore = r.score;
    // Asked before the match began but answered after its start: the rank it began from.
    if (tag < d.gameStartTag) d.myRankGameStart = r.rank;
    d.seasonState = 1;
    d.requestMyRankInfoTime = now;
    answer(r.rank);
}

eng::Task BattleModeNetManager::RequestGetRankListWWW(Target t, std::string userID, int page, int pageDir,
                                                      RankListCallback sendResult) {
    // The list is null for every result except 1.
    auto answer = [&](int result, BattleModeRankInfo* list) {
        if (sendResult) sendResult(result, list);
    };
    const uint64_t tag = t.order->Issue();
    ServerOutcome o;
    eng::Task exchange = Exchange(t, "getrankpage",
                      eng::HttpForm()
                          .AddField("userID", userID)
                          .AddField("page", std::to_string(page))
                          .AddField("leagueNo", std::to_string(t.data->leagueNo)),
                      2, NetworkLine("RequestGetRankList", t.mode), o);
    co_await exchange;
    if (o.networkError || o.body.empty()) co_return answer(-1, nullptr);
    auto parsed = league_reply::ParseRankPage(o.body, Decoder());
    if (!parsed) {
        eng::Log::Error("RequestGetRankListWWW Error " + parsed.error);
        co_return answer(-1, nullptr);
    }
    // Not const, because the rows are edited and then moved into the league state.
    auto& r = *parsed.reply;
    if (r.code == 0) co_return answer(0, nullptr);
    if (r.code != 1) {
        eng::Log::Error("RequestGetRankListWWW Error code " + std::to_string(r.code));
        co_return answer(-1, nullptr);
    }
    // Pages are told apart by number and direction: pages above and below both add their rows.
    const std::string kind = "page/" + std::to_string(page) + "/" + std::to_string(pageDir);
    // With the mode added by Kind, page 3 above the loaded rows in mode 4 is ordered under
    // "page/3/-1/4", so it never competes with another page that is still loading.
    if (Stale(t, kind.c_str(), tag, "RequestGetRankListWWW Error")) co_return answer(-1, nullptr);
    BattleModeData& d = *t.data;
    UserDataManager* udm = UserDataManager::instance();
    for (BattleModeRankUserInfo& row : r.rows) {
        // Only the player's own row is changed below. It also refreshes the stored rank and score,
        // and its name and country come from the local saved data instead of the reply.
        if (row.UserID != userID) continue;
        if (row.Rank != d.myRank) d.myRankPrev = d.myRank;
        if (row.Score != d.myScore) d.myScorePrev = d.myScore;
        d.myRank = row.Rank;
        d.myScore = row.Score;
        row.UserName = udm->GetNickName();
        row.CountryCode = udm->GetCountryCode();
        udm->GetBattleModeCharacterInfo(t.mode, row);
    }
    d.rankList.pageCurrent = r.pageCurrent;
    d.rankList.pageMax = r.pageMax;
    // rankUserList holds the rows of earlier pages too, so this count is what tells the receiver
    // how many were added by this page.
    d.rankList.addCount = static_cast<int>(r.rows.size());
    auto& list = d.rankList.rankUserList;
    // Inserting a range keeps its inner order: with ranks 11 to 20 loaded, a page of 1 to 10 and
    // pageDir -1 gives 1 to 20. With another pageDir the page goes after the last loaded row.
    list.insert(pageDir == -1 ? list.begin() : list.end(), std::make_move_iterator(r.rows.begin()),
                std::make_move_iterator(r.rows.end()));
    // Points into the league state, not to a copy, so the contents change when a later page
    // arrives.
    answer(1, &d.rankList);
}

eng::Task BattleModeNetManager::RequestGetSeasonInfoWWW(Target t, std::string userID, int seasonNo,
                                                        ResultCallback sendResult) {
    auto answer = [&](int result) {
        if (sendResult) sendResult(result);
    };
    const uint64_t tag = t.order->Issue();
    UserDataManager* udm = UserDataManager::instance();
    ServerOutcome o;
    // The league number comes from the saved data here, not from the league state as in the other
    // requests.
    eng::Task exchange = Exchange(t, "getcurrentseasoninfo",
                      eng::HttpForm()
                          .AddField("userID", userID)
                          .AddField("seasonNo", std::to_string(seasonNo))
                          .AddField("leagueNo", std::to_string(udm->GetBattleModeLeagueNo(t.mode))),
                      1, NetworkLine("RequestGetSeasonInfo", t.mode), o);
    co_await exchange;
    if (o.networkError) co_return answer(-1);
    if (o.body.empty()) {
        answer(-1);
        eng::Log::Error("RequestGetSeasonInfoWWW Error text length zero");
        co_return;
    }
    BattleModeData& d = *t.data;
    // Set before parsing, so it says that the server sent something, not that the season data is
    // usable.
    d.loadData = true;
    auto parsed = league_reply::ParseSeasonInfo(o.body, Decoder());
    if (!parsed) {
        eng::Log::Error("RequestGetSeasonInfoWWW Error " + parsed.error);
        co_return answer(-1);
    }
    auto& r = *parsed.reply;
    if (r.code != 0 && r.code != 1) {
        eng::Log::Error("RequestGetSeasonInfoWWW Error code " + std::to_string(r.code));
        co_return answer(-1);
    }
    if (Stale(t, "season", tag, "RequestGetSeasonInfoWWW Error")) co_return answer(-1);
    // Only the season state changes; the season info, league number and rewards of an earlier
    // reply stay in place.
    if (r.code == 0) {
        d.seasonState = 0;
        co_return answer(0);
    }
    d.seasonState = 1;
    d.leagueNo = r.leagueNo;
    d.seasonInfo = r.season;
    // A last-season result belongs to the season it arrives with: once that season number is
    // stored, the same result arriving again is old news and grants nothing.
    const bool newSeason = udm->GetBattleModeSeasonNo(t.mode) != r.season.seasonNo;
    // `code` says whether a season runs, while `r` says whether a last-season result came with it.
    // Values of `r` other than 1 reach the caller unchanged.
    int result = r.r;
    // The reward and the top three are stored even for a result already granted, so they can still
    // be shown. Only the answer drops to 0: with season 7 stored, a result arriving with season 8
    // answers 1, and the same reply again compares 8 with 8 and answers 0.
    if (r.r == 1) {
        d.rewardInfo = r.reward;
        d.top3UserList = std::move(r.top3);
        if (!newSeason) {
            eng::Log::Warning("RequestGetSeasonInfoWWW season result already granted");
            result = 0;
        }
    }
    // The time manager may not exist, and the season reply is still applied without it.
    if (TimeManager* time = TimeManager::instance()) time->SetServerTime(r.serverTime);
    // The season number is stored before the reward is added, so a reward is never added twice.
    udm->SetBattleModeSeasonNo(t.mode, r.season.seasonNo);
    // newSeason was worked out before the season number was stored; comparing again here would
    // always find the numbers equal and grant nothing. An amount of zero or less, or a type other
    // than gold and gem, adds nothing.
    if (r.r == 1 && newSeason && r.reward.rewardAmount > 0) {
        if (r.reward.rewardType == static_cast<int>(RewardType::gold)) udm->AddGold(r.reward.rewardAmount);
        else if (r.reward.rewardType == static_cast<int>(RewardType::gem)) udm->AddGem(r.reward.rewardAmount);
    }
    answer(result);
}

// Needs neither the league state nor the reply order, and there is no callback. PostExchange gets
// no log function, so a failure leaves one plain line without the error text.
eng::Task BattleModeNetManager::RequestSendErrorWWW(Target t, std::string userID, std::string error) {
    ServerOutcome o;
    eng::Task exchange = PostExchange(t.address + "errormsg",
                                      eng::HttpForm().AddField("userID", userID).AddField("error", error), 1, nullptr,
                                      [&o](const ServerOutcome& out) { o = out; });
    co_await exchange;
    if (o.networkError) eng::Log::Error("RequestSendErrorWWW Error");
}
