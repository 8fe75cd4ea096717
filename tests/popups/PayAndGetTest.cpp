// What a player pays and what they get for it reach the store in one save: every value the
// stored record takes is one that a kill at that moment would leave, so no write may hold half
// of a step. Played on the game screen as its wiring sets it up, over a store that keeps every
// value written under the player record's key.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/save/UserDataManager.h"
#include "engine/store/Prefs.h"
#include "flow/shell/ShellFixture.h"
#include "support/SavedRecords.h"
#include "support/PlayerPurse.h"

namespace fakes {

// Forwards to another store and keeps every text written as the player record.
class RecordingStore final : public eng::PrefsStore {
public:
    // Keeps a reference, so the wrapped store must outlive this one.
    explicit RecordingStore(eng::PrefsStore& inner) : inner_(inner) {}
    std::vector<std::string> records;

    bool HasKey(std::string_view k) const override { return inner_.HasKey(k); }
    int GetInt(std::string_view k, int d) const override { return inner_.GetInt(k, d); }
    std::string GetString(std::string_view k, std::string_view d) const override { return inner_.GetString(k, d); }
    eng::StringRead ReadString(std::string_view k) const override { return inner_.ReadString(k); }
    bool SetInt(std::string_view k, int v) override { return inner_.SetInt(k, v); }
    bool SetString(std::string_view k, std::string_view v) override {
        // The text is noted before it is forwarded, so a write is listed whatever the inner store
        // answers.
        Note(k, v);
        return inner_.SetString(k, v);
    }
    bool SetStrings(std::span<const StringEntry> entries) override {
        // A batch may carry the player record among other keys, so each entry is looked at; the
        // batch then goes on as one call, which keeps the inner store's own handling of it.
        for (const auto& [k, v] : entries) Note(k, v);
        return inner_.SetStrings(entries);
    }
    bool DeleteKey(std::string_view k) override { return inner_.DeleteKey(k); }
    bool DeleteAll() override { return inner_.DeleteAll(); }

private:
    void Note(std::string_view k, std::string_view v) {
        // Writes under other keys are not part of the claim and would only blur the count of
        // states. The view is copied into a string because the caller's text need not last.
        if (k == UserDataManager::kUserDataKey) records.emplace_back(v);
    }
    eng::PrefsStore& inner_;
};

}  // namespace fakes

namespace {

class PayAndGet : public ShellFixture {};

constexpr const char* kShopRow1 = "UIManager/UIPopupManager/Popup_ChestShop/ChestList/Rows/Row1/";
constexpr const char* kPick = "UIManager/UIPopupManager/Popup_ChestOpen2/Slots/";
constexpr const char* kMission0 = "UIManager/UIPopupManager/Popup_DailyMission/Mission01/";

}  // namespace

// For each case the data is arranged and the screen brought into place first, and recording begins
// after that, so the list holds the step's own writes. The cases share one world and one player
// record, which is why the checks compare the end with the start instead of with fixed amounts.
TEST_F(PayAndGet, EveryStoredRecordHoldsAWholeStep) {
    struct Case {
        const char* what;
        std::function<void(UserDataManager&)> arrange;
        std::string before;  // script lines that bring the screen there
        std::string step;    // the player's step
        std::function<void(const UserData& start, const UserData& end)> check;
    };
    const Case cases[] = {
        {"a chest bought for gold", [](UserDataManager& d) { d.AddGold(350); }, "press UIManager/UIMain/Main_ChestShop\n",
         std::string("press ") + kShopRow1 + "Inventory/Buy/Two/Buy01\n",
         [](const UserData& start, const UserData& end) {
             EXPECT_EQ(Gold(end), Gold(start) - 300);
             EXPECT_EQ(Chests(end, 2), Chests(start, 2) + 1);
         }},
        {"a chest opened and its picks", [](UserDataManager& d) { d.AddChestAmount(2, 1); },
         "press UIManager/UIMain/Main_ChestShop\n",
         std::string("press ") + kShopRow1 + "Inventory/Item/ButtonOpen\npress " + kPick + "Slot0\npress " + kPick + "Slot1\n" +
             "press UIManager/UIPopupManager/Popup_ChestOpen2/ButtonSkip\n",
         [](const UserData& start, const UserData& end) {
             EXPECT_EQ(Chests(end, 2), Chests(start, 2) - 1);
             EXPECT_EQ(end.achieveRecord.openChestCount, start.achieveRecord.openChestCount + 1);
             EXPECT_NE(PlayerJson(end), PlayerJson(start));
         }},
        {"a mission claimed and its reward",
         [](UserDataManager& d) {
             d.CheckNewDailyMission();
             // Each of the nine mission types gets 500 progress, so the first slot can be claimed
             // without the test knowing which mission it holds.
             for (int type = 1; type <= 9; ++type) d.UpdateDailyMissionRecord(static_cast<DailyMissionType>(type), 500);
         },
         "press UIManager/UIMain/UILobbyLeft/Main/Main_DailyMission\n", std::string("press ") + kMission0 + "Enable/ButtonClaim\n",
         [](const UserData& start, const UserData& end) {
             EXPECT_EQ(end.dailyMissionInfo->missionInfo[0].State, 1);
             // The reward may be gold or gems, so their sum is compared: a change in either one
             // shows.
             EXPECT_NE(Gold(end) + end.gemList[0].Amount(), Gold(start) + start.gemList[0].Amount()) << "paid";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserDataManager& data = *UserDataManager::instance();
        c.arrange(data);
        ASSERT_TRUE(Run(c.before));
        // Lets writes caused by the preparation settle before the recording store takes over.
        t.Frames(2);
        fakes::RecordingStore store(eng::Prefs::Current());
        const UserData start = *StoredPlayerRecord(store);
        {
            // The recording store is the current one only inside this block. Leaving it brings
            // back the inner store, which is then read for the end state and must already hold the
            // forwarded writes.
            eng::Prefs::Scope scope(store);
            ASSERT_TRUE(Run(c.step));
            t.Frames(2);
        }
        ASSERT_FALSE(store.records.empty()) << "the step was stored";
        // A set folds repeated writes of the same text into one, so saving twice without a change
        // is allowed. Paying and receiving in separate saves would give two texts, say 350 gold
        // without the chest paid as 50 gold and then 50 gold with the chest, and the size would be
        // 2.
        const std::set<std::string> states(store.records.begin(), store.records.end());
        EXPECT_EQ(states.size(), 1u) << "a kill between two of these writes would leave half the step";
        const UserData end = *StoredPlayerRecord(eng::Prefs::Current());
        c.check(start, end);
        // Two back presses and half a second of frames leave the popups behind, so the next case
        // can start with its button on the main page.
        ASSERT_TRUE(Run("key back\nkey back\n"));
        t.Frames(30);
    }
}
