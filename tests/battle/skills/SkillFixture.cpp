/*
 * Builds the skill arena on top of the fighter fixture: silent audio that counts clips, a manager
 * made from its template, and fighters linked to it. Duel then sets up, starts and freezes two
 * fighters, and AddRed2 does the same for a third.
 */
#include "battle/skills/SkillFixture.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"

SkillFixture::SkillFixture() {
    audio = &eng::Audio::UseSilence();
    manager = eng::Templates::Instantiate(world, "skills/SkillManager")->GetComponent<SkillManager>();
    // The second red fighter is linked here as well, so AddRed2 can bring it in later without
    // further wiring.
    for (PlayCharacter* f : {blue, red, red2}) f->SetLinks(match, display, arena, progress, manager);
}

void SkillFixture::Duel(SkillType blueSkill, int lv, SkillType redSkill) {
    auto blueTeam = Team({1}, 0, static_cast<int>(blueSkill));
    blueTeam[0].skillLv = lv;
    SetUpMatch(blueTeam, Team({2}, 0, static_cast<int>(redSkill)));
    Ready();
    Start();
    Hold(blue);
    Hold(red);
    Frames(1);
}

void SkillFixture::AddRed2(eng::Vec3 at) {
    red2->SetInitInfo(1, 1, Team({3}), false);
    red2->SetReady(at, true);
    red2->SetStart(0);
    // Held last, after placing and starting, as in Duel.
    Hold(red2);
}

void SkillFixture::Hold(PlayCharacter* f) {
    auto* body = f->gameObject().GetComponent<eng::Rigidbody>();
    body->SetVelocity({0, 0});
    body->SetConstraints(eng::Rigidbody::Constraints::FreezePosition);
}

eng::Vec2 SkillFixture::Velocity(PlayCharacter* f) {
    return f->gameObject().GetComponent<eng::Rigidbody>()->velocity();
}
