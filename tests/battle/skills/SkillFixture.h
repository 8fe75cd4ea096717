#pragma once
// Two battle fighters held in place in a small physics arena, with the shipped skill templates
// behind a real skill manager. A second red fighter can join for the one-victim cases.
#include "battle/fighter/FighterFixture.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillType.h"
#include "engine/audio/NullAudio.h"

struct SkillFixture : FighterFixture {
    SkillFixture();

    // Blue carries the skill at lv; red carries redSkill at level 1. Both placed, started and
    // then held still (velocity zeroed every step), so positions only change when a test or a
    // skill moves them.
    void Duel(SkillType blueSkill, int lv, SkillType redSkill = SkillType::NONE);
    // Brings the second red fighter in at a position, held like the others.
    void AddRed2(eng::Vec3 at);
    static void Hold(PlayCharacter* f);
    static eng::Vec2 Velocity(PlayCharacter* f);
    void MoveTo(PlayCharacter* f, eng::Vec3 at) { f->gameObject().SetPosition(at); }
    // Steps frames; returns the first frame (1-based) at which the condition held, or 0.
    template <class F>
    int FramesUntil(F&& condition, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (condition()) return i;
        }
        return 0;
    }
    float Hurt(PlayCharacter* f) const { return f->InitHP() - f->CurrentHP(); }
    int Played(const std::string& clip) const { return audio->Count(eng::NullAudio::Kind::Play, clip) +
                                                       audio->Count(eng::NullAudio::Kind::OneShot, clip); }

    SkillManager* manager = nullptr;
    eng::NullAudio* audio = nullptr;
};
