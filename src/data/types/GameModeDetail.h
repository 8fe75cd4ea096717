#pragma once
// The modes rank points are kept for: the tag match once per team size.
enum class GameModeDetail : int {
    Mode_Battle = 0,
    Mode_1on1 = 1,
    Mode_WorldTour = 2,
    Mode_TagMatch2VS2 = 3,
    Mode_TagMatch3VS3 = 4,
    Mode_TagMatch4VS4 = 5,
    Mode_TagMatch5VS5 = 6,
    Mode_TagMatch6VS6 = 7,
    Mode_TagMatch7VS7 = 8,
    Mode_TagMatch8VS8 = 9,
    Mode_TagMatch9VS9 = 10,
};
