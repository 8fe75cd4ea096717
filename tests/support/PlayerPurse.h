#pragma once
// What a player record holds of chests and currencies, read as the popups' tests compare them
// (none held reads as 0).
#include "data/save/UserData.h"

inline int Chests(const UserData& d, int chestNo) {
    for (const auto& c : d.chestList)
        if (c.chestNo == chestNo) return c.amount;
    return 0;
}
inline int Gold(const UserData& d) { return d.goldList.empty() ? 0 : d.goldList[0].Amount(); }
inline int Gems(const UserData& d) { return d.gemList.empty() ? 0 : d.gemList[0].Amount(); }
