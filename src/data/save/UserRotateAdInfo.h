#pragma once
// The countdown reward: its row of the countdown-reward table and the clock seconds it started.

struct UserRotateAdInfo {
    int rewardNo = 0;
    int startTime = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("rewardNo", r.rewardNo);
        visit("startTime", r.startTime);
    }
};
