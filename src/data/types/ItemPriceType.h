#pragma once
// How an offer is paid.
enum class ItemPriceType : int {
    showAds = 2,
    gem = 11,
    gold = 12,
};
