/*
 * Locks the league list's scrolling and lays out new pages after a wait. Both page calls share one
 * coroutine handle, so a newer page ends a wait still running, whose callback then never runs.
 */
#include "online/ranking/UIScrollView_RankBattleMode.h"

#include "engine/scene/GameObject.h"

void UIScrollView_RankBattleMode::ScrollLock(bool stop) {
    scrollEnable = !stop;
    if (eng::ScrollRect* view = scrollRect()) {
        view->SetEnabled(!stop);
        view->inertia = !stop;
        if (stop) view->StopMovement();
    }
}

void UIScrollView_RankBattleMode::UpdateNextPageInfo(Action done) {
    if (!gameObject().activeInHierarchy()) return;
    layoutWait_.Stop();
    layoutWait_ = StartCoroutine(LayOutLater(0, false, std::move(done)));
}

void UIScrollView_RankBattleMode::UpdatePrevPageInfo(int amount, Action done) {
    if (!gameObject().activeInHierarchy()) return;
    layoutWait_.Stop();
    layoutWait_ = StartCoroutine(LayOutLater(amount, true, std::move(done)));
}

eng::Task UIScrollView_RankBattleMode::LayOutLater(int amount, bool prev, Action done) {
    co_await eng::Wait(kLayoutWaitSeconds);
    // With 20 rows put in front, old row 0 is now row 20; amount carries that shift.
    if (prev) {
        ResizeContent();
        UpdateIndexPrevPage(amount);
    } else {
        UpdateData();
    }
    ScrollLock(false);
    // The callback runs after the unlock, so it may lock again.
    if (done) done();
}
