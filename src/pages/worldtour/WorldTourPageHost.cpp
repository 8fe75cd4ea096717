/*
 * Connects the world-tour page's map panel and round list to page changes and UI messages.
 * ChangePage works out whether a city was cleared and sends the result as a WorldTourRoundInfo
 * message, and OnMessage turns that message into a list position, with or without the banner. The
 * widgets are bound on first use, whichever method is called first.
 */
#include "pages/worldtour/WorldTourPageHost.h"

#include "core/UIMessageProcess.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/worldtour/UILeftWorldTour.h"
#include "pages/worldtour/UIScrollView_WorldTourRound.h"

void WorldTourPageHost::Bind() {
    if (bound_) return;
    bound_ = true;
    left_ = shell::Bind<UILeftWorldTour>(gameObject(), "LeftWorldTour");
    rounds_ = shell::Bind<UIScrollView_WorldTourRound>(gameObject(), "WorldTourRoundList");
    cityClear_ = shell::BindObject(gameObject(), "CityClear");
    shell::Show(cityClear_, false);
}

void WorldTourPageHost::Init() {
    Bind();
    if (left_) left_->InitInfo();
    if (rounds_) rounds_->InitList();
}

void WorldTourPageHost::ChangePage(UIPage page) {
    if (page != UIPage::page_WorldTour) return;
    Bind();
    GameManager* game = GameManager::instance();
    bool cityCleared = false;
    if (game->IsCheckClearWorldTour() && left_) {
        cityCleared = left_->UpdateWorldTourLocationState();
        // The win is used up only when it brought a new city. The check flag below is dropped
        // either way.
        if (cityCleared) game->SetPlayWin(false);
        // Shown once: the next visit is a plain one.
        game->SetIsCheckClearWorldTour(false);
    }
    UIMessage m;
    m.messageID = UIMessageDefine::WorldTourRoundInfo;
    m.param1 = cityCleared ? 1 : 0;
    UIMessageProcess::instance()->ProcessMessage(m);
}

void WorldTourPageHost::OnMessage(const UIMessage& message) {
    Bind();
    if (left_) left_->OnMessage(message);
    if (message.messageID == UIMessageDefine::WorldTourRoundChange) selectRoundNo_ = message.param1;
    if (message.messageID != UIMessageDefine::WorldTourRoundInfo || !rounds_) return;
    const int last = GameManager::instance()->LastPlayWorldRound();
    // A banner still waiting from an earlier message would move the list to its own round later,
    // so it is stopped first. Since it then never reaches its hiding step, the plain case below
    // hides the banner itself.
    cityClearCo_.Stop();
    if (message.param1 == 1) {
        cityClearCo_ = StartCoroutine(CityClear(last));
    } else {
        shell::Show(cityClear_, false);
        rounds_->SetRoundPosition(last, 0);
    }
}

eng::Task WorldTourPageHost::CityClear(int lastRound) {
    shell::Show(cityClear_, true);
    // For last round 8 the list rests on round 7 while the banner shows, then moves on to round 8.
    rounds_->SetRoundPosition(lastRound, -1);
    co_await eng::Wait(kCityClearSeconds);
    shell::Show(cityClear_, false);
    rounds_->SetRoundPosition(lastRound, 0);
}
