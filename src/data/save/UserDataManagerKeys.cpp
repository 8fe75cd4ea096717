// The player's keys, nickname and country code.
#include "data/save/CountryCode.h"
#include "data/save/GenerateUserIndex.h"
#include "data/save/UserDataManager.h"
#include "engine/crypto/Base64.h"
#include "engine/util/Log.h"

namespace {

constexpr size_t kUserKeyLength = 12;
// Characters 10 and 11, the last two of the key, are the country code.
constexpr size_t kCountryCodeAt = 10;

std::string LeagueKeyTail(eng::Random& random) {
    return GenerateUserIndex::GenAlphabetNumericCode(random.Range(0, GenerateUserIndex::kLeagueKeyRange), 4);
}

}  // namespace

void UserDataManager::SetUserKey(std::string key) {
    if (key.size() != kUserKeyLength) {
        eng::Log::Error("SetUserKey: a user key has 12 characters; the key was not taken");
        return;
    }
    userData.UserKey = std::move(key);
    // Reads the key just stored, so it must come after the move. Each accepted key also gets a new
    // random tail, even if the key itself is unchanged.
    CountryCodeFromUserKey();
    userData.UserKeyVer2 = userData.UserKey + LeagueKeyTail(world().random());
    Save();
}

// Made on first use and saved, so later calls return the same key until SetUserKey replaces it.
const std::string& UserDataManager::GetUserKeyVer2() {
    if (userData.UserKeyVer2.empty()) {
        userData.UserKeyVer2 = GenerateUserIndex::GenRandomUserKey() + std::string(kFallbackCountryCode) +
                               LeagueKeyTail(world().random());
        Save();
    }
    return userData.UserKeyVer2;
}

std::string UserDataManager::GetFullUserKey() const { return GetFullUserKeyFor(userData.nickName); }

// The key comes first and has a fixed length once set, so the encoded name starts at character 12.
std::string UserDataManager::GetFullUserKeyFor(std::string_view nickName) const {
    return userData.UserKey + eng::Base64::Encode(nickName);
}

void UserDataManager::SetNickName(std::string name) {
    userData.nickName = std::move(name);
    Save();
}

void UserDataManager::CountryCodeFromUserKey() {
    // Any other length leaves countryCode as it was; substr would throw on a key shorter than 10.
    if (userData.UserKey.size() == kUserKeyLength) countryCode = userData.UserKey.substr(kCountryCodeAt, 2);
}
