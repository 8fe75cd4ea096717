#pragma once
// The settings record, stored as plain JSON: sound and notifications (1 = off), language,
// review given, starts counted, nickname changes, and the last seen rank of each league
// (relay, three-against-three, survival).

struct UserEtcInfo {
    int soundState = 0;
    int notificationState = 0;
    int languageType = 0;
    int reviewState = 0;
    int gameRunCount = 0;
    int changeNickNameCount = 0;
    int lastBattleRank = 0;
    int lastBattleRank2 = 0;
    int lastBattleRank3 = 0;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("soundState", r.soundState);
        visit("notificationState", r.notificationState);
        visit("languageType", r.languageType);
        visit("reviewState", r.reviewState);
        visit("gameRunCount", r.gameRunCount);
        visit("changeNickNameCount", r.changeNickNameCount);
        visit("lastBattleRank", r.lastBattleRank);
        visit("lastBattleRank2", r.lastBattleRank2);
        visit("lastBattleRank3", r.lastBattleRank3);
    }
};
