#pragma once
// An owned character: levels from 1, the equipped skill (0 = none; skill02 is always 0), cards held.

struct UserCharacterInfo {
    int characterNo = 0;
    int lv = 0;
    int skill01 = 0;
    int skill02 = 0;
    int amount = 0;
    int weaponLv = 0;
    int weaponAmount = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("characterNo", r.characterNo);
        visit("lv", r.lv);
        visit("skill01", r.skill01);
        visit("skill02", r.skill02);
        visit("amount", r.amount);
        visit("weaponLv", r.weaponLv);
        visit("weaponAmount", r.weaponAmount);
    }
};
