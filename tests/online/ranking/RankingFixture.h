#pragma once
// The lobby screen with the rank and league clients pointed at loopback servers and installed
// for the ranking popups, and a player with a relay team.
#include <string>

#include "data/types/GameMode.h"
#include "engine/crypto/Base64.h"
#include "engine/ui/PointerHandler.h"
#include "flow/shell/ShellFixture.h"
#include "online/ServerSettings.h"
#include "online/league/BattleModeComs.h"
#include "online/league/BattleModeNetManager.h"
#include "online/rank/RankDataManager.h"
#include "online/ranking/RankingPorts.h"
#include "support/LoopbackLeagueServer.h"
#include "support/LoopbackRankServer.h"
#include "support/NetworkSteps.h"

class RankingFixture : public ShellFixture {
protected:
    static constexpr GameMode kNew = GameMode::Mode_BattleNew;

    void SetUp() override {
        ShellFixture::SetUp();
        udm = UserDataManager::instance();
        udm->SetUserKey("ABCDEFGHIJKR");
        udm->AddCharacterAmount(2, 1);
        for (int slot = 0; slot < 3; ++slot) udm->SetBattleModeCharacter(kNew, slot, 2);
        rank = RankDataManager::instance();
        rank->Configure(ServerSettings::FromJson(rankServer.Settings()));
        BattleModeNetManager::instance()->Configure(ServerSettings::FromJson(leagueServer.Settings()));
        coms = BattleModeComs::instance();
        RankingPorts::Install(rank, coms);
        me = udm->GetUserKeyVer2();
    }
    void TearDown() override {
        RankingPorts::Install(nullptr, nullptr);
        ShellFixture::TearDown();
    }

    template <class F>
    bool Until(F&& condition, int maxFrames = 1500) {
        return StepUntilAnswered(t, std::forward<F>(condition), maxFrames);
    }
    // The HTTP layer's 20 s bound passes (it counts real time), and so do the frames of it.
    void PastTheBound() {
        t.PassHttpTime(eng::HttpService::kTimeoutSeconds + 0.5);
        t.Frames(20 * 60 + 30);
    }
    // A drag on the list object past its ends: up (dy > 0) asks for rows below.
    static void Drag(eng::GameObject& list, float dy) {
        eng::PointerEvent e;
        e.delta = {0, dy};
        eng::SendPointerEvent(&list, eng::kBeginDrag, e);
        eng::SendPointerEvent(&list, eng::kDrag, e);
        eng::SendPointerEvent(&list, eng::kEndDrag, e);
    }
    static std::string RankKey(const std::string& tenChars, const std::string& country, const std::string& name) {
        return tenChars + country + eng::Base64::Encode(name);
    }

    LoopbackRankServer rankServer;
    LoopbackLeagueServer leagueServer;
    UserDataManager* udm = nullptr;
    RankDataManager* rank = nullptr;
    BattleModeComs* coms = nullptr;
    std::string me;
};
