#pragma once
// The ten-digit text of one league team member: character number, character level, weapon level,
// equipped skill number and skill level, each as two decimal digits with a leading zero.
#include <optional>
#include <string>

class BattleModeCharacterCode {
public:
    // None when a field is outside 0 to 99 (the code would not be ten digits).
    static std::optional<std::string> Make(int characterNo, int characterLv, int weaponLv, int skillNo,
                                           int skillLv);
};
