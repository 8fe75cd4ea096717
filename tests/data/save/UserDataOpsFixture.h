#pragma once
// A new player on an in-memory store, small tables and set configuration values, with the
// stored player record readable back after every change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "data/save/AES256Cipher.h"
#include "data/save/AchievementReporter.h"
#include "data/config/GameConfig.h"
#include "data/save/RecordJson.h"
#include "data/tables/TableData.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "support/SavedRecords.h"
#include "support/TestWorld.h"

namespace fakes {

// Stands in for the game-services client: remembers every reported key.
struct RecordingAchievementReporter : AchievementReporter {
    std::vector<std::string> keys;
    void SetAchievemntGame(const std::string& key) override { keys.push_back(key); }
};

}  // namespace fakes

class UserDataOpsFixture : public ::testing::Test {
protected:
    TestWorld t;
    eng::MemoryPrefsStore& store = t.prefs;
    fakes::RecordingAchievementReporter reporter;
    TableData tables = DefaultTables();
    UserDataManager* udm = nullptr;

    void SetUp() override {
        t.clock->SetLocal(2026, 12, 26, 10, 0, 0);
        GameConfig* config = GameConfig::instance();
        config->ChestRefreshTime = 600;
        config->CardSlotAmount = 3;
        config->BattleModeHPBonusTime = 60;
        InstallTables();
        udm = UserDataManager::instance();
        udm->Load();
        udm->SetAchievementReporter(&reporter);
    }

    // Loads `tables` into the table manager (call again after changing them).
    void InstallTables() {
        TableManager* tm = TableManager::instance();
        tm->SetTableData(std::make_shared<const TableData>(tables));
        tm->LoadGameTable([] {});
    }

    // The player record as stored now.
    UserData Stored() const {
        auto record = StoredPlayerRecord(store);
        EXPECT_TRUE(record.has_value());
        return record.value_or(UserData{});
    }
    std::string StoredText() const { return store.GetString(UserDataManager::kUserDataKey); }
    UserEtcInfo StoredEtc() const {
        return RecordFromJson<UserEtcInfo>(store.GetString(UserDataManager::kEtcInfoKey)).value_or(UserEtcInfo{});
    }
    static int Amount(const std::vector<UserDataInt>& list) { return list.at(0).value + list.at(0).randValue; }

    static TableData DefaultTables();
};
