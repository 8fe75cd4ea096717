#pragma once
// The player's league profile as the league servers keep it and hand it to opponents:
// compact JSON in declaration order (RecordToJson / RecordFromJson), enciphered under the
// league key. A member that is none is an empty text.
#include <string>

struct UserBattleModeData {
    std::string nickName = "Player";
    int grade = 1;
    std::string countryCode;
    std::string character01;  // BattleModeCharacterCode of team entry 0
    std::string character02;
    std::string character03;

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("nickName", r.nickName);
        visit("grade", r.grade);
        visit("countryCode", r.countryCode);
        visit("character01", r.character01);
        visit("character02", r.character02);
        visit("character03", r.character03);
    }
};
