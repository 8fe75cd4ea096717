#pragma once
// The game screen opened on the lobby's main page, headless, with a script runner: most shell
// tests drive it the way a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/save/UserDataManager.h"
#include "engine/host/ScriptedAnswers.h"
#include "engine/host/YesNoDialog.h"
#include "engine/script/UiScript.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "lobby/LobbyScreen.h"
#include "support/TestWorld.h"

class ShellFixture : public ::testing::Test {
protected:
    // Object paths of the screen.
    // The main page's halves: the mode buttons on the right, the shortcuts on the left.
    static constexpr const char* kMain = "UIManager/UIMain/UILobbyRight/Main";
    static constexpr const char* kLeftMain = "UIManager/UIMain/UILobbyLeft/Main";
    static constexpr const char* kSelect = "UIManager/UIMain/UILobbyRight/Side1/CharacterSelect";
    static constexpr const char* kPopups = "UIManager/UIPopupManager";
    static constexpr const char* kNotice = "UIManager/UIPopupManager/Pop_Notice";
    static constexpr const char* kGold = "UIManager/UIGoldGemRoot/UIGoldGem";

    void SetUp() override {
        RegisterGameComponents();
        eng::YesNoDialog::UseNativeBox(false);
        while (eng::YesNoDialog::AnswerOpen(false)) {}
        eng::ScriptedAnswers::Reset();
        UserDataManager::instance()->Load();  // a new player, as start-up makes one
        wiring = std::make_unique<GameWiring>(t.world);
        ui = LobbyScreen::Open(t.world);
        ASSERT_NE(ui, nullptr);
        wiring->UseGameScreen(*ui);
        popups = ui->GetPopup();
        gold = ui->GetGoldGem();
        ASSERT_NE(popups, nullptr);
        ASSERT_NE(gold, nullptr);
        t.Frames(1);
    }
    void TearDown() override { while (eng::YesNoDialog::AnswerOpen(false)) {} }

    // Runs script lines against the screen; the failure names the line.
    ::testing::AssertionResult Run(const std::string& lines) {
        eng::UiScript::Result error;
        auto script = eng::UiScript::Parse(lines, &error);
        if (!script) return ::testing::AssertionFailure() << error.Message();
        const auto result = script->Run(t.world, eng::UiScript::Headless(t.world));
        if (!result.ok) return ::testing::AssertionFailure() << result.Message();
        return ::testing::AssertionSuccess();
    }
    static std::string Path(const char* base, const std::string& rest) { return std::string(base) + "/" + rest; }

    TestWorld t;
    std::unique_ptr<GameWiring> wiring;
    UIManager* ui = nullptr;
    UIPopupManager* popups = nullptr;
    UIGoldGem* gold = nullptr;
};
