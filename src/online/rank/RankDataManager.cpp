/*
 * Sends the rank server's requests and keeps what their replies say about the player's standing
 * and the board page. Each request builds a form and hands it to Start, which runs the exchange as
 * a coroutine and passes its outcome to the request's handler. The handler sorts out network
 * errors and unreadable replies, then codes. Where the reply writes kept state, a tag drawn before
 * sending must still be accepted by order_ before anything is written. The settings must be in
 * place first, as OnCreate sees to.
 */
#include "online/rank/RankDataManager.h"

#include <algorithm>
#include <utility>

#include "engine/net/HttpForm.h"
#include "engine/util/Log.h"
#include "online/ServerExchange.h"
#include "online/rank/RankServerReplies.h"

namespace {

// Replies that write the kept rank and score ("sendscore" and "getmyrank") share one order.
const std::string kRankKind = "rank";

}  // namespace

void RankDataManager::OnCreate() {
    SceneSingleton::OnCreate();
    Configure(ServerSettings::FromGameSettings());
}

// Only later requests use the new settings, because a running one was given its address and form
// when it started. The kept rank, score and page are not touched.
void RankDataManager::Configure(const ServerSettings& settings) {
    GameCode = settings.gameCode;
    BoardName = settings.boardName;
    BoardNamePrev = settings.boardNamePrev;
    serverType = settings.rankServerType;
    ServerAddress = settings.RankAddress();
}

void RankDataManager::Start(const std::string& path, const eng::HttpForm& form, int attempts,
                            std::function<void(const ServerOutcome&)> handle) {
    // No separator is put between address and path, so the address has to end with its own slash.
    StartCoroutine(PostExchange(
        ServerAddress + path, form, attempts,
        [](const std::string& error) { eng::Log::Info("Rank Error " + error); }, std::move(handle)));
}

void RankDataManager::RequestCheckUserKey(const std::string& userKey, CheckUserKeyCallback sendResult) {
    // The wrapper lets callers pass an empty callback, and copies it so that it is still there
    // when the reply comes. The other requests do the same.
    auto answer = [sendResult](int result, std::optional<std::string> number) {
        if (sendResult) sendResult(result, std::move(number));
    };
    // A single attempt is made here, where the score, rank and page requests ask for two.
    Start("checkUserKey", eng::HttpForm().AddField("gameCode", GameCode).AddField("userKey", userKey), 1,
          [answer](const ServerOutcome& o) {
              if (o.networkError) return answer(0, std::nullopt);
              // The reply carries a code and a number, never a key.
              eng::Log::Info("pq:check key result = " + o.body);
              if (o.body.empty()) return answer(0, std::nullopt);
              auto parsed = rank_reply::ParseCheckUserKey(o.body);
              if (!parsed) {
                  eng::Log::Error("RequestCheckUserKeyWWW Error " + parsed.error);
                  return answer(0, std::nullopt);
              }
              // The code is passed on as the server sent it, so the caller can tell the server's
              // different refusals apart.
              answer(parsed.reply->code, parsed.reply->number);
          });
}

void RankDataManager::RequestSendScore(const std::string& userID, int score, ResultCallback sendResult) {
    auto answer = [sendResult](int result) {
        if (sendResult) sendResult(result);
    };
    // An id of 13 characters is refused and one of 14 is sent. The callback then runs before this
    // method returns, unlike a real reply, and no tag is drawn, so the order of other requests is
    // unaffected.
    if (userID.size() <= 13) {
        eng::Log::Info("pq:ID was less than 14");
        return answer(0);
    }
    // Drawn before sending, so that replies are ordered by when their requests were made, not by
    // when they arrive.
    const uint64_t tag = order_.Issue();
    Start("sendscore",
          eng::HttpForm()
              .AddField("gameCode", GameCode)
              .AddField("boardName", BoardName)
              .AddField("userID", userID)
              .AddField("score", std::to_string(score)),
          2, [this, answer, tag](const ServerOutcome& o) {
              if (o.networkError || o.body.empty()) return answer(0);
              auto parsed = rank_reply::ParseRankScore(o.body);
              if (!parsed) {
                  eng::Log::Error("RequestSendScoreWWW Error " + parsed.error);
                  return answer(0);
              }
              const auto& r = *parsed.reply;
              if (r.code != 1) {
                  // Code 0 is an ordinary "no" from the server and is not logged as an error;
                  // other codes are.
                  if (r.code != 0) eng::Log::Error("RequestSendScoreWWW Error code " + std::to_string(r.code));
                  return answer(0);
              }
              // Asked only once the reply is known to be usable, so a failed one does not take the
              // place of an older good one. If a later RequestGetMyRank was answered first, this
              // reply is dropped and the caller gets 0, although the server did answer 1.
              if (!order_.Accept(kRankKind, tag)) {
                  eng::Log::Warning("RequestSendScoreWWW Error late reply dropped");
                  return answer(0);
              }
              // The old rank must be saved before it is overwritten. From rank 12 a reply of 9
              // gives previous 12 and current 9; a further reply of 9, from either request, makes
              // both 9. The previous rank is thus the one before the last applied reply, not
              // before the last match.
              myRankPrev = myRank;
              myRank = r.rank;
              myScore = r.score;
              answer(1);
          });
}

void RankDataManager::ForgetMyStanding() {
    myRankPrev = myRank = myScore = 0;
    // Accepting a fresh tag at once makes every rank or score request sent before it an older one,
    // so their replies are dropped when they come. Zeroing the fields alone would let such a reply
    // bring the old standing back.
    order_.Accept(kRankKind, order_.Issue());
}

void RankDataManager::RequestGetMyRank(const std::string& userID, ResultCallback sendResult) {
    auto answer = [sendResult](int result) {
        if (sendResult) sendResult(result);
    };
    const uint64_t tag = order_.Issue();
    Start("getmyrank",
          eng::HttpForm().AddField("gameCode", GameCode).AddField("boardName", BoardName).AddField("userID", userID), 2,
          [this, answer, tag](const ServerOutcome& o) {
              if (o.networkError || o.body.empty()) return answer(0);
              auto parsed = rank_reply::ParseRankScore(o.body);
              if (!parsed) {
                  eng::Log::Error("RequestGetMyRankWWW Error " + parsed.error);
                  return answer(0);
              }
              const auto& r = *parsed.reply;
              if (r.code != 1) {
                  if (r.code != 0) eng::Log::Error("RequestGetMyRankWWW Error code " + std::to_string(r.code));
                  return answer(0);
              }
              // Shares its order with the score replies, as both write the same three fields.
              if (!order_.Accept(kRankKind, tag)) {
                  eng::Log::Warning("RequestGetMyRankWWW Error late reply dropped");
                  return answer(0);
              }
              myRankPrev = myRank;
              myRank = r.rank;
              myScore = r.score;
              // Answers with the rank itself, not with the code 1 as RequestSendScore does.
              answer(r.rank);
          });
}

void RankDataManager::RequestGetRankList(const std::string& userID, int page, RankListCallback sendResult) {
    auto answer = [sendResult](const HighscoreRankInfo* list) {
        if (sendResult) sendResult(list);
    };
    eng::Log::Info("RequestGetRankList " + BoardName);
    const uint64_t tag = order_.Issue();
    // The order is kept per page number: a second request for page 3 outdates the first for page
    // 3, while a reply for page 2 is judged on its own.
    const std::string kind = "page/" + std::to_string(page);
    Start("getrankpage",
          eng::HttpForm()
              .AddField("gameCode", GameCode)
              .AddField("boardName", BoardName)
              .AddField("userID", userID)
              .AddField("page", std::to_string(page)),
          2, [this, answer, tag, kind](const ServerOutcome& o) {
              if (o.networkError) return answer(nullptr);
              // The page holds full user keys: its size is logged, never its text.
              eng::Log::Info("pq:getrankpage reply of " + std::to_string(o.body.size()) + " bytes");
              if (o.body.empty()) return answer(nullptr);
              auto parsed = rank_reply::ParseRankPage(o.body);
              if (!parsed) {
                  eng::Log::Error("RequestGetRankListWWW Error " + parsed.error);
                  return answer(nullptr);
              }
              auto& r = *parsed.reply;
              if (r.code != 1) {
                  if (r.code != 0) eng::Log::Error("RequestGetRankListWWW Error code " + std::to_string(r.code));
                  return answer(nullptr);
              }
              // Up to here nothing has been written, so a failure leaves the page loaded earlier
              // in place, even though the caller is given none.
              if (!order_.Accept(kind, tag)) {
                  eng::Log::Warning("RequestGetRankListWWW Error late reply dropped");
                  return answer(nullptr);
              }
              if (!rankList) rankList.emplace();
              rankList->pageCurrent = r.page.pageCurrent;
              rankList->pageMax = r.page.pageMax;
              rankList->rankUserList = std::move(r.page.rankUserList);
              // The pointer leads into this object's own page, which the next accepted reply
              // overwrites. That is why rows to be kept have to be copied.
              answer(&*rankList);
          });
}

// Moves the entry on the server only; the kept rank and score are not touched, so no tag is
// needed.
void RankDataManager::RequestChangeNickName(const std::string& userIDPrev, const std::string& userIDNew,
                                            ResultCallback sendResult) {
    auto answer = [sendResult](int result) {
        if (sendResult) sendResult(result);
    };
    Start("changeNickName",
          eng::HttpForm()
              .AddField("gameCode", GameCode)
              .AddField("boardName", BoardName)
              .AddField("userIDPrev", userIDPrev)
              .AddField("userIDNew", userIDNew),
          2, [answer](const ServerOutcome& o) {
              // A 0 from here does not prove that the entry stayed where it was, since the answer
              // may have been lost after the server acted. RequestFindEntry can settle that.
              if (o.networkError || o.body.empty()) return answer(0);
              auto parsed = rank_reply::ParseChangeNickName(o.body);
              if (!parsed) {
                  eng::Log::Error("RequestChangeNickNameWWW Error " + parsed.error);
                  return answer(0);
              }
              answer(parsed.reply->code);
          });
}

// Sends the same request as RequestGetMyRank but leaves the kept standing alone, as the id asked
// about may be one the player no longer has or does not have yet.
void RankDataManager::RequestFindEntry(const std::string& userID,
                                       std::function<void(std::optional<int> rank)> sendResult) {
    auto answer = [sendResult](std::optional<int> rank) {
        if (sendResult) sendResult(rank);
    };
    Start("getmyrank",
          eng::HttpForm().AddField("gameCode", GameCode).AddField("boardName", BoardName).AddField("userID", userID), 2,
          [answer](const ServerOutcome& o) {
              if (o.networkError || o.body.empty()) return answer(std::nullopt);
              auto parsed = rank_reply::ParseRankScore(o.body);
              // Codes other than 0 and 1 count as no answer. Taken as "no entry", a server error
              // would make PendingRename::Find settle on NotRenamed.
              if (!parsed || (parsed.reply->code != 0 && parsed.reply->code != 1)) return answer(std::nullopt);
              // An entry is reported as at least 1, because 0 means there is none: code 1 with
              // rank 0 gives 1, code 0 gives 0.
              answer(parsed.reply->code == 1 ? std::max(parsed.reply->rank, 1) : 0);
          });
}

void RankDataManager::RequestGetPrevSeason(const std::string& userID, PrevSeasonCallback sendResult) {
    auto answer = [sendResult](int rank, int score) {
        if (sendResult) sendResult(rank, score);
    };
    // The same request as for the current board, with the previous board's name. Its result goes
    // to the caller alone, so it can never replace the current rank.
    Start("getmyrank",
          eng::HttpForm().AddField("gameCode", GameCode).AddField("boardName", BoardNamePrev).AddField("userID", userID),
          2, [answer](const ServerOutcome& o) {
              if (o.networkError || o.body.empty()) return answer(0, 0);
              auto parsed = rank_reply::ParseRankScore(o.body);
              if (!parsed) {
                  eng::Log::Error("RequestGetPrevSeasonWWW Error " + parsed.error);
                  return answer(0, 0);
              }
              const auto& r = *parsed.reply;
              if (r.code != 1) {
                  if (r.code != 0) eng::Log::Error("RequestGetPrevSeasonWWW Error code " + std::to_string(r.code));
                  return answer(0, 0);
              }
              answer(r.rank, r.score);
          });
}

void RankDataManager::RequestGetSeasonInfo(ResultCallback sendResult) {
    auto answer = [sendResult](int result) {
        if (sendResult) sendResult(result);
    };
    Start("getcurrentseasoninfo", eng::HttpForm().AddField("gameCode", GameCode), 1,
          [answer](const ServerOutcome& o) {
              if (o.networkError || o.body.empty()) return answer(0);
              auto parsed = rank_reply::ParseSeasonInfo(o.body);
              if (!parsed) {
                  eng::Log::Error("RequestGetSeasonInfoWWW Error " + parsed.error);
                  return answer(0);
              }
              const auto& r = *parsed.reply;
              if (r.code != 1) {
                  if (r.code != 0) eng::Log::Error("RequestGetSeasonInfoWWW Error code " + std::to_string(r.code));
                  return answer(0);
              }
              // The season number comes from the reply's value; the code only says whether there
              // is one.
              answer(r.value);
          });
}
