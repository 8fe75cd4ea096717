/*
 * Turns an enciphered opponent record into data a match can be built from. Decipher does the
 * decrypting and parsing for all four Read functions; for player records each member code is then
 * split and checked against the tables. Nothing is kept between calls. A refusal comes back as an
 * empty optional, with a warning in the log unless the record was simply empty.
 */
#include "pages/league/LeagueOpponentRecord.h"

#include <algorithm>

#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/UserBattleModeData.h"
#include "data/save/UserBattleModeDataNPC.h"
#include "data/tables/TableManager.h"
#include "engine/util/Log.h"
#include "flow/FighterModels.h"
#include "online/ServerNames.h"

namespace league_record {

namespace {

// The inner max keeps the upper bound from falling below 1, which std::clamp does not allow. With
// 10 level rows, 12 becomes 10 and 0 becomes 1; with no rows the result is 1.
int ClampLevel(int lv, size_t levels) { return std::clamp(lv, 1, std::max(1, static_cast<int>(levels))); }

// R names the record type the text has to parse as, so a text that deciphers well but holds the
// other kind of record can still be refused.
template <class R>
std::optional<R> Decipher(const std::string& record) {
    if (record.empty()) return std::nullopt;
    AES256Cipher::Failure failure = AES256Cipher::Failure::None;
    auto json = AES256Cipher::AES_decrypt(record, AES256Cipher::LeagueKey(), &failure);
    if (!json) {
        eng::Log::Warning(fmt::format("league opponent record refused: {}", AES256Cipher::Describe(failure)));
        return std::nullopt;
    }
    auto read = RecordFromJson<R>(*json);
    if (!read) eng::Log::Warning("league opponent record refused: not a league record");
    return read;
}

// The member of a code, checked; none when the code itself is malformed.
std::optional<UserBattleModeCharacterInfo> Member(const std::string& code) {
    auto split = SplitMemberCode(code);
    if (!split) return std::nullopt;
    // An unknown fighter comes back as an empty member, not as none; callers refuse the record
    // only for none.
    return CheckMember(*split);
}

}  // namespace

std::optional<UserBattleModeCharacterInfo> SplitMemberCode(std::string_view code) {
    // The length is tested first because the code below reads up to index 9. Comparing with '0'
    // and '9' also copes with negative char values, which isdigit does not.
    if (code.size() != 10 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    auto two = [&](size_t at) { return (code[at] - '0') * 10 + (code[at + 1] - '0'); };
    // "0312050710" splits into 3, 12, 5, 7 and 10. They fill the struct by position, so its field
    // order has to match the code's.
    return UserBattleModeCharacterInfo{two(0), two(2), two(4), two(6), two(8)};
}

bool KnownFighter(int characterNo) {
    if (characterNo < 1 || !TableManager::instance()->GetCharacterInfo(characterNo)) return false;
    return FighterModelKnown(characterNo);
}

UserBattleModeCharacterInfo CheckMember(const UserBattleModeCharacterInfo& member) {
    if (!KnownFighter(member.characterNo)) {
        // Number 0 is the ordinary empty place and is not worth a warning; any other refused
        // number is logged.
        if (member.characterNo != 0)
            eng::Log::Warning(fmt::format("league opponent member refused: character {}", member.characterNo));
        return {};
    }
    const TableManager* tables = TableManager::instance();
    UserBattleModeCharacterInfo m;
    m.characterNo = member.characterNo;
    const auto* upgrades = tables->CharacterUpgradeList.Find(m.characterNo);
    // A fighter without an upgrade list counts as having one level, so its level becomes 1
    // whatever the record says.
    m.characterLv = ClampLevel(member.characterLv, upgrades ? upgrades->size() : 1);
    const auto* weapon = tables->WeaponList.Find(m.characterNo);
    m.weaponLv = ClampLevel(member.weaponLv, weapon ? weapon->size() : 1);
    // For skill 0 or an unknown skill, both skill fields keep their defaults, so no level is left
    // without a skill.
    if (const auto* skill = member.skillNo != 0 ? tables->SkillList.Find(member.skillNo) : nullptr) {
        m.skillNo = member.skillNo;
        m.skillLv = ClampLevel(member.skillLv, skill->size());
    }
    return m;
}

std::optional<UserBattleModeEnemyInfo> ReadTeamOpponent(const std::string& record, int rank, int score) {
    auto profile = Decipher<UserBattleModeData>(record);
    if (!profile) return std::nullopt;
    UserBattleModeEnemyInfo enemy;
    enemy.nickName = ShownPlayerName(profile->nickName);
    enemy.grade = std::max(1, profile->grade);
    enemy.countryCode = ShownCountryCode(profile->countryCode);
    enemy.rank = std::max(0, rank);
    enemy.score = std::max(0, score);
    bool anyone = false;
    // One malformed code refuses the whole record, whereas an empty member is still added, so the
    // others keep their places in the team.
    for (const std::string* code : {&profile->character01, &profile->character02, &profile->character03}) {
        auto m = Member(*code);
        if (!m) {
            eng::Log::Warning("league opponent record refused: a member code is not ten digits");
            return std::nullopt;
        }
        anyone = anyone || m->characterNo > 0;
        enemy.characterInfo.push_back(*m);
    }
    if (!anyone) {
        // Nobody in the record can fight: the computer fields the team under the record's name.
        enemy.isNPC = true;
        // Three codes of ten zeros end here. The member list is emptied as it is for a computer
        // opponent, but name, grade, country, rank and score stay.
        enemy.characterInfo.clear();
    }
    return enemy;
}

// Only the name and the computer flag are set; the member list stays empty, and the name is used
// as the record gives it.
std::optional<UserBattleModeEnemyInfo> ReadTeamNpc(const std::string& record) {
    auto npc = Decipher<UserBattleModeDataNPC>(record);
    if (!npc) return std::nullopt;
    UserBattleModeEnemyInfo enemy;
    enemy.nickName = npc->nickName;
    enemy.isNPC = true;
    return enemy;
}

std::optional<SurvivalModeCharacterInfo> ReadSurvivalOpponent(const std::string& record, int rank, int score) {
    auto profile = Decipher<UserBattleModeData>(record);
    if (!profile) return std::nullopt;
    // The second and third codes are not looked at, so a malformed one there does not refuse a
    // survival record.
    auto m = Member(profile->character01);
    if (!m) {
        eng::Log::Warning("league opponent record refused: a member code is not ten digits");
        return std::nullopt;
    }
    SurvivalModeCharacterInfo o;
    o.nickName = ShownPlayerName(profile->nickName);
    o.countryCode = ShownCountryCode(profile->countryCode);
    o.rank = std::max(0, rank);
    o.score = std::max(0, score);
    o.charcterInfo = *m;
    return o;
}

std::optional<std::string> ReadNpcName(const std::string& record) {
    auto npc = Decipher<UserBattleModeDataNPC>(record);
    if (!npc) return std::nullopt;
    return npc->nickName;
}

}  // namespace league_record
