#pragma once
// Reading the league opponents that a start reply carries: each record is enciphered text from
// another player's game (or the server's computer opponent), so it is deciphered, read strictly
// and checked against the game tables and the fighter templates before a match is built from it.
//   - a record that does not decipher, is not the record's JSON, or has a member code that is
//     not ten digits: none (the start failed);
//   - a member naming a character the tables or the fighter templates do not know: left empty
//     (character 0), and the match makes a computer fighter in its place;
//   - levels are clamped to the tables' level lists; a skill the tables do not know is none.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/types/SurvivalModeCharacterInfo.h"
#include "data/save/UserBattleModeCharacterInfo.h"
#include "data/save/UserBattleModeEnemyInfo.h"

namespace league_record {

// The five two-digit fields of a member code; none when it is not ten decimal digits.
std::optional<UserBattleModeCharacterInfo> SplitMemberCode(std::string_view code);
// The member as the match may use it: character 0 (empty) when the character is unknown, else
// its levels clamped to the tables.
UserBattleModeCharacterInfo CheckMember(const UserBattleModeCharacterInfo& member);
// Whether the tables and the fighter templates both know the character.
bool KnownFighter(int characterNo);

// A player opponent of a team league (start code 1), rank and score from the reply. A record
// whose members are all empty is played as a computer opponent with the record's name.
std::optional<UserBattleModeEnemyInfo> ReadTeamOpponent(const std::string& record, int rank, int score);
// A computer opponent of a team league (start code 2): its name only.
std::optional<UserBattleModeEnemyInfo> ReadTeamNpc(const std::string& record);

// A survival player opponent: its first member only; an empty member is filled in by the page.
std::optional<SurvivalModeCharacterInfo> ReadSurvivalOpponent(const std::string& record, int rank, int score);
// A survival computer opponent's name; none when the record cannot be read.
std::optional<std::string> ReadNpcName(const std::string& record);

}  // namespace league_record
