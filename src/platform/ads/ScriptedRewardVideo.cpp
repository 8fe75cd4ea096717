/*
 * Holds the newest request's callback and answers it from a coroutine on the next frame.
 */
#include "platform/ads/ScriptedRewardVideo.h"

#include <utility>

#include "engine/host/ScriptedAnswers.h"

void ScriptedRewardVideo::ShowRewardVideo(AdsType placement, std::function<void(int)> answer) {
    ++requests_;
    placement_ = placement;
    pending_ = std::move(answer);
    // Without the stop, the earlier request's coroutine would still wake and could answer the new
    // request too soon.
    answering_.Stop();
    answering_ = StartCoroutine(AnswerLater());
}

eng::Task ScriptedRewardVideo::AnswerLater() {
    co_await eng::NextFrame();
    auto answer = std::exchange(pending_, nullptr);
    if (!answer) co_return;
    switch (eng::ScriptedAnswers::videoAnswer()) {
        case eng::VideoAnswer::Watched: answer(1); break;
        case eng::VideoAnswer::Skipped: answer(0); break;
        case eng::VideoAnswer::Failed: answer(-1); break;
    }
}
