#pragma once
// A rewarded video: the answer comes later, once, as 1 (watched) or another value (skipped,
// failed). The advertising front implements it.
#include <functional>

#include "data/types/AdsType.h"

class IRewardVideo {
public:
    virtual ~IRewardVideo() = default;
    virtual void ShowRewardVideo(AdsType placement, std::function<void(int)> answer) = 0;
};
