#pragma once
// An owned skill: level from 1 and the skill cards held.

struct UserSkillInfo {
    int skillNo = 0;
    int lv = 0;
    int amount = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("skillNo", r.skillNo);
        visit("lv", r.lv);
        visit("amount", r.amount);
    }
};
