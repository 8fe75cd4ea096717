#pragma once
// One rewarded-video request of a popup or row: busy for 1 s after a tap (or until the answer),
// so a second tap asks for nothing; the answer reaches the caller at most once, and not at all
// once a newer request replaced it or the owner dropped it (Cancel, a closed popup).
#include <functional>
#include <memory>

#include "data/types/AdsType.h"

class IRewardVideo;
namespace eng {
class Component;
}

class VideoRequest {
public:
    static constexpr float kBusySeconds = 1.0f;

    // False, asking nothing, while a request is busy. The guard runs on the owner's clock: it
    // stops when the owner is switched off, and Cancel then frees the request.
    bool Ask(eng::Component& owner, IRewardVideo& video, AdsType placement, std::function<void(int)> answer);
    // Drops a pending answer and frees the request.
    void Cancel();
    bool busy() const { return state_->busy; }

private:
    struct State {
        unsigned serial = 0;
        bool busy = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
