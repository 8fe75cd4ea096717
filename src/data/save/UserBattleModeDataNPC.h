#pragma once
// A computer opponent's profile in a league start reply: a nickname only.
#include <string>

struct UserBattleModeDataNPC {
    std::string nickName = "Player";

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("nickName", r.nickName);
    }
};
