#pragma once
// Two battle fighters in a small physics arena, with the shipped models and weapons, recording
// stand-ins for the match, display, arena bounds, progress and skill pool, and the shipped tables.
#include <initializer_list>
#include <memory>
#include <vector>

#include "battle/fighter/FighterStandIns.h"
#include "battle/fighter/GamePlayCharacterInfo.h"
#include "battle/fighter/PlayCharacter.h"
#include "flow/GameWiring.h"
#include "support/PhysicsArena.h"

struct TableData;

struct FighterFixture : PhysicsArena {
    static constexpr float kStartSpeed = 20.0f;

    // Without a table asset the shipped tables are read.
    explicit FighterFixture(std::shared_ptr<const TableData> tables = nullptr);

    // One set-up entry per character number, weapon = character, all levels 1.
    static std::vector<GamePlayCharacterInfo> Team(std::initializer_list<int> characterNos, int aiLv = 0,
                                                   int skillNo = 0);
    void SetUpMatch(const std::vector<GamePlayCharacterInfo>& blueTeam,
                    const std::vector<GamePlayCharacterInfo>& redTeam,
               bool redAI = false);
    // Places both fighters at their start spots (full HP) and releases them.
    void Ready(bool resetHP = true);
    void Start();
    // The attacker's current weapon reports that its trigger touched the target.
    void Touch(PlayCharacter* attacker, PlayCharacter* target);

    PlayCharacter* blue = nullptr;
    PlayCharacter* red = nullptr;
    PlayCharacter* red2 = nullptr;  // a second red fighter, inactive unless a test sets it up
    fakes::RecordingMatch* match = nullptr;
    fakes::RecordingDisplay* display = nullptr;
    fakes::TestArena* arena = nullptr;
    fakes::TestProgress* progress = nullptr;
    fakes::FakeSkills* skills = nullptr;
    std::unique_ptr<GameWiring> wiring;  // the stand-ins
    eng::Vec3 bluePos{-2, 3, 0};
    eng::Vec3 redPos{2, 3, 0};

private:
    PlayCharacter* Slot(const char* templatePath, const char* name);
};
