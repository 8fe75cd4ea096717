#pragma once
// One card offer of the chest shop: its product number and 0 on offer / 1 taken.

struct UserShopCardInfo {
    int cardNo = 0;
    int state = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("cardNo", r.cardNo);
        visit("state", r.state);
    }
};
