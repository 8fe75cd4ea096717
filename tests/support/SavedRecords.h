#pragma once
// Stored player records for tests and benchmarks: write one as the game would, read one back.
#include <optional>
#include <string>

#include "data/save/UserData.h"
#include "engine/store/PrefsStore.h"

// The record enciphered under the local-save key, as the game stores it.
std::string EncipheredPlayerText(const UserData& record);
void StorePlayerRecord(eng::PrefsStore& store, const UserData& record);
// The JSON text of the stored player record, deciphered; none when it is missing or unreadable.
std::optional<std::string> StoredPlayerJson(const eng::PrefsStore& store);
std::optional<UserData> StoredPlayerRecord(const eng::PrefsStore& store);
// The compact JSON of a record.
std::string PlayerJson(const UserData& record);
// A player well into the game: many characters, skills, chests, offers, missions and teams.
UserData SeasonedPlayer();
