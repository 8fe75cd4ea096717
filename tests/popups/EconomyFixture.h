#pragma once
// The game screen on the lobby's main page with the economy popups' ports installed as fakes:
// a rewarded video that answers what the script said ("video watched|skipped|failed"), or holds
// its answer; a switchable network; a game flow with switchable tutorials; recorded analytics.
#include <functional>
#include <string>
#include <vector>

#include "ports/INetworkReachability.h"
#include "ports/IRewardVideo.h"
#include "flow/shell/ShellFixture.h"
#include "popups/EconomyPorts.h"
#include "support/SavedRecords.h"

namespace fakes {

class RewardVideo : public IRewardVideo {
public:
    void ShowRewardVideo(AdsType placement, std::function<void(int)> answer) override {
        placements.push_back(placement);
        if (hold) pending = std::move(answer);
        else answer(ScriptAnswer());
    }
    static int ScriptAnswer() {
        switch (eng::ScriptedAnswers::videoAnswer()) {
            case eng::VideoAnswer::Watched: return 1;
            case eng::VideoAnswer::Skipped: return 0;
            default: return -1;
        }
    }
    bool hold = false;
    std::function<void(int)> pending;
    std::vector<AdsType> placements;
};

class Network : public INetworkReachability {
public:
    bool IsReachable() const override { return reachable; }
    bool reachable = true;
};

class EconomyFlow : public IEconomyFlow {
public:
    void CheckUnlockBattleModeNew() override { ++unlockChecks; }
    bool IsTutorialState() const override { return tutorial; }
    bool IsTutorialGameFailState() const override { return tutorialFail; }
    void SelectChestReward() override { ++hints; }
    void SelectChestReward2() override { ++hints2; }
    bool tutorial = false, tutorialFail = false;
    int unlockChecks = 0, hints = 0, hints2 = 0;
};

class Analytics : public IEconomyAnalytics {
public:
    void SendEvent(std::string_view name, std::string_view label) override {
        events.push_back(std::string(name) + ":" + std::string(label));
    }
    std::vector<std::string> events;
};

}  // namespace fakes

class EconomyFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        InstallEconomyPorts(*popups, EconomyPorts{&video, &network, &flow, &analytics});
    }
    UserData Stored() const { return StoredPlayerRecord(t.prefs).value_or(UserData{}); }
    // A script line on an object below the popup stack.
    static std::string Line(const std::string& verb, const std::string& path, const std::string& rest = "") {
        return verb + " " + kPopups + "/" + path + (rest.empty() ? "" : " " + rest);
    }

    fakes::RewardVideo video;
    fakes::Network network;
    fakes::EconomyFlow flow;
    fakes::Analytics analytics;
};
