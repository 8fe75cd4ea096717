#pragma once
// A training-room slot in use: its character and the idle rewards stored in it.

struct UserLobbyTrainingInfo {
    int slotNo = 0;
    int characterNo = 0;
    int saveGoldAmount = 0;
    int saveGemAmount = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("slotNo", r.slotNo);
        visit("characterNo", r.characterNo);
        visit("saveGoldAmount", r.saveGoldAmount);
        visit("saveGemAmount", r.saveGemAmount);
    }
};
