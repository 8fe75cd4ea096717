#pragma once
// The reward video of a run with no video network (headless runs, tests, the desktop until its
// overlay arrives): the answer comes a frame later, once, as the script last decided
// (`video watched|skipped|failed`): 1 watched, 0 skipped, -1 failed. A newer request replaces a
// pending one, whose answer then never comes, as the advertising front keeps one callback.
// It also answers reachability: the network counts as reachable unless set otherwise.
#include <functional>

#include "ports/INetworkReachability.h"
#include "ports/IRewardVideo.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

class ScriptedRewardVideo : public eng::Component, public IRewardVideo, public INetworkReachability {
public:
    void ShowRewardVideo(AdsType placement, std::function<void(int)> answer) override;
    bool IsReachable() const override { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

    int requests() const { return requests_; }
    AdsType lastPlacement() const { return placement_; }

private:
    eng::Task AnswerLater();

    std::function<void(int)> pending_;
    eng::Coroutine answering_;
    AdsType placement_ = AdsType::shopChest;
    int requests_ = 0;
    bool reachable_ = true;
};
