#pragma once
// One member of a league team as the ranking rows and the match set-up carry it.
struct UserBattleModeCharacterInfo {
    int characterNo = 0;
    int characterLv = 0;
    int weaponLv = 0;
    int skillNo = 0;
    int skillLv = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("characterNo", r.characterNo);
        visit("characterLv", r.characterLv);
        visit("weaponLv", r.weaponLv);
        visit("skillNo", r.skillNo);
        visit("skillLv", r.skillLv);
    }
};
