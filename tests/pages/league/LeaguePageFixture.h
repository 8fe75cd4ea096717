#pragma once
// The lobby with the league pages, the rank and league clients pointed at loopback servers and
// the match end reporting to them, and a player past the tutorial who owns characters 1 to 4
// with a relay team 1, 2, 3 and the survival fighter 4.
#include <string>

#include "data/types/AchieveType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "online/ranking/RankingFixture.h"
#include "platform/ads/ScriptedRewardVideo.h"

class LeaguePageFixture : public RankingFixture {
protected:
    static constexpr const char* kRelay = "UIManager/UIMain/Page_BattleNew";
    static constexpr const char* k3VS3 = "UIManager/UIMain/Page_Battle3VS3";
    static constexpr const char* kSurvival = "UIManager/UIMain/Page_BattleSurvival";
    static constexpr const char* kResult = "UIManager/UIPopupManager/Pop_BattleModeGameResult";
    static constexpr const char* kSelectPopup = "UIManager/UIPopupManager/Pop_BattleModeSelectCharacter";

    void SetUp() override {
        RankingFixture::SetUp();
        udm->SetTutorialFinish();
        for (int no = 1; no <= 4; ++no) udm->AddCharacterAmount(no, 1);
        SetTeam(GameMode::Mode_BattleNew, 1, 2, 3);
        udm->SetBattleModeCharacter(GameMode::Mode_BattleSurvival, 0, 4);
        wiring->UseOnlineServices();
        network = dynamic_cast<ScriptedRewardVideo*>(popups->ports().network);
        ASSERT_NE(network, nullptr);
    }

    void SetTeam(GameMode mode, int a, int b, int c) {
        udm->SetBattleModeCharacter(mode, 0, a);
        udm->SetBattleModeCharacter(mode, 1, b);
        udm->SetBattleModeCharacter(mode, 2, c);
    }
    // The lobby's mode button sets the mode before it switches to the page.
    void Enter(GameMode mode) {
        GameManager::instance()->SetGameMode(mode);
        ui->ChangeLobbyPage(mode == GameMode::Mode_BattleNew    ? UIPage::page_BattleNew
                            : mode == GameMode::Mode_Battle3VS3 ? UIPage::page_Battle3VS3
                                                                : UIPage::page_BattleSurvival);
        t.Frames(2);
    }
    // A player with this many matches of the mode gets player opponents.
    void Played(AchieveType mode, int matches) { udm->UpdateAchievementRecord(mode, matches); }

    eng::GameObject* At(const std::string& path) const {
        const size_t cut = path.find('/');
        eng::GameObject* root = t.world.Find(path.substr(0, cut));
        return root && cut != std::string::npos ? root->FindChild(path.substr(cut + 1)) : root;
    }
    bool Shown(const std::string& path) const {
        eng::GameObject* g = At(path);
        return g && g->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        eng::GameObject* g = At(path);
        auto* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static std::string In(const char* page, const std::string& rest) { return std::string(page) + "/" + rest; }
    // Frames at full speed (no network waits), until the condition holds.
    template <class F>
    bool Play(F&& condition, int maxFrames = 60 * 600) {
        return t.StepUntil(std::forward<F>(condition), maxFrames);
    }
    bool InMatch() const { return ui->GetCurrentPage() == UIPage::page_Play; }

    ScriptedRewardVideo* network = nullptr;
};
