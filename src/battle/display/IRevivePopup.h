#pragma once
// The revive panel as the battle display hands it an offer: the offer type and the answer
// (1 revive, anything else no). The revive popup implements it.
#include <functional>

class IRevivePopup {
public:
    virtual ~IRevivePopup() = default;
    virtual void SetInfo(int type, std::function<void(int)> answer) = 0;
};
