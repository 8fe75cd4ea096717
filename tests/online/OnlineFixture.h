#pragma once
// A headless world with small tables (characters 1 to 4, three levels each; skills 1 and 2, two
// levels) and a new player's saved data, for the rank and league clients and their loopback
// servers. Frames are stepped with short pauses while a real socket is answering.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "data/save/UserDataManager.h"
#include "data/tables/TableData.h"
#include "data/tables/TableManager.h"
#include "engine/util/Log.h"
#include "online/ServerSettings.h"
#include "support/TestWorld.h"

namespace fakes {

inline TableData SmallTables() {
    TableData d;
    for (int no = 1; no <= 4; ++no) {
        TableCharacterInfo c;
        c.No = no;
        c.WeaponNo = no;
        d.characterTable.push_back(c);
        for (int lv = 1; lv <= 3; ++lv) {
            TableCharacterUpgradeInfo u;
            u.No = no;
            u.Lv = lv;
            d.characterUpgradeTable.push_back(u);
            TableWeaponInfo w;
            w.WeaponNo = no;
            w.Lv = lv;
            d.weaponTable.push_back(w);
        }
    }
    for (int no = 1; no <= 2; ++no)
        for (int lv = 1; lv <= 2; ++lv) {
            TableSkillInfo s;
            s.SkillNo = no;
            s.Lv = lv;
            d.skillTable.push_back(s);
        }
    return d;
}

}  // namespace fakes

class OnlineFixture : public ::testing::Test {
protected:
    // A request still running after this many frames has passed the HTTP layer's 20 s bound.
    static constexpr int kBoundFrames = 20 * 60 + 30;

    TestWorld t;
    UserDataManager* udm = nullptr;

    void SetUp() override {
        t.clock->SetLocal(2026, 3, 2, 10, 0, 0);
        TableManager* tm = TableManager::instance();
        tm->SetTableData(std::make_shared<const TableData>(fakes::SmallTables()));
        tm->LoadGameTable([] {});
        udm = UserDataManager::instance();
        udm->Load();
        udm->SetUserKey("ABCDEFGHIJKR");
    }

    // Steps frames, pausing a little each, until the condition holds; false after the bound.
    template <class F>
    bool Answered(F&& condition, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            t.world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    // The HTTP layer's 20 s bound passes (it counts real time), and so do the frames of it.
    void PastTheBound() {
        t.PassHttpTime(eng::HttpService::kTimeoutSeconds + 0.5);
        t.Frames(kBoundFrames);
    }
};
