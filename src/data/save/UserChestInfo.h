#pragma once
// The chests held of one kind (the entry stays listed at 0).

struct UserChestInfo {
    int chestNo = 0;
    int amount = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("chestNo", r.chestNo);
        visit("amount", r.amount);
    }
};
