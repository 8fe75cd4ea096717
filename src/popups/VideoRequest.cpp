/*
 * Allows one video request at a time and delivers its answer at most once. Each Ask and each
 * Cancel raises the serial, and an answer or timer carrying an older serial does nothing.
 */
#include "popups/VideoRequest.h"

#include <utility>

#include "ports/IRewardVideo.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

namespace {

template <class State>
eng::Task FreeLater(std::weak_ptr<State> weak, unsigned serial, float seconds) {
    co_await eng::WaitRealtime(seconds);
    // Frees the request but keeps the serial, so a late answer still counts until a newer Ask:
    // with request 2 started, an answer to request 1 is dropped.
    if (auto state = weak.lock(); state && state->serial == serial) state->busy = false;
}

}  // namespace

bool VideoRequest::Ask(eng::Component& owner, IRewardVideo& video, AdsType placement,
                       std::function<void(int)> answer) {
    if (state_->busy) return false;
    const unsigned serial = ++state_->serial;
    // Set before the video is asked, since a port may answer inside the call.
    state_->busy = true;
    owner.StartCoroutine(FreeLater(std::weak_ptr<State>(state_), serial, kBusySeconds));
    std::weak_ptr<State> weak(state_);
    video.ShowRewardVideo(placement, [weak, serial, answer = std::move(answer)](int result) mutable {
        auto state = weak.lock();
        if (!state || state->serial != serial || !answer) return;  // replaced, dropped or answered
        state->busy = false;
        // Taken out first, so a second call of this answer finds nothing to run.
        auto once = std::exchange(answer, nullptr);
        once(result);
    });
    return true;
}

void VideoRequest::Cancel() {
    ++state_->serial;
    state_->busy = false;
}
