// The battle display's controls: attack and skill buttons, pause and resume (button, back key,
// going to the background), leaving the match and the survival early exit.
#include <utility>

#include "battle/display/UIPlay.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "widgets/UIFind.h"

namespace {

constexpr float kSurvivalExitDelay = 3;
constexpr float kDuelBannerSeconds = 3;

}  // namespace

// In the local duel the two attack buttons belong to the two players; in every other mode the
// red one is the player's attack and the blue one the player's skill.
void UIPlay::OnAttack_PlayerRed() {
    IPlayControls* c = Controls();
    if (!c) return;
    c->Attack(Mode() == GameMode::Mode_1on1 ? kRed : kBlue);
}

void UIPlay::OnAttack_PlayerBlue() {
    IPlayControls* c = Controls();
    if (!c) return;
    if (Mode() == GameMode::Mode_1on1)
        c->Attack(kBlue);
    else if (c->IsSkillEnable(kBlue))
        c->UseSkill(kBlue);
}

void UIPlay::OnSkill01_PlayerRed() {
    IPlayControls* c = Controls();
    if (c && c->IsSkillEnable(kRed)) c->UseSkill(kRed);
}

void UIPlay::OnSkill01_PlayerBlue() {
    IPlayControls* c = Controls();
    if (c && c->IsSkillEnable(kBlue)) c->UseSkill(kBlue);
}

bool UIPlay::PauseOffered() const {
    if (gameEnd) return false;
    IPlayFlow* flow = flowLink.Get(world());
    return !(flow && flow->IsTutorialState());
}

void UIPlay::Update() {
    if (!std::exchange(backPressed, false) || !PauseOffered()) return;
    if (UIFind::Shown(Pop_GamePause))
        OnGameContinue();
    else
        OnGamePause();
}

void UIPlay::OnApplicationPause(bool paused) {
    if (paused && gameObject().activeInHierarchy() && PauseOffered()) OnGamePause();
}

// A pause while the revive offer is shown is ignored: its countdown keeps running. Once the
// match is decided there is nothing left to hold, and a pause would outlive the match.
void UIPlay::OnGamePause() {
    if (gameEnd || UIFind::Shown(Pop_GameRevive) || UIFind::Shown(Pop_GamePause)) return;
    if (IPlayControls* c = Controls()) c->SetGamePause(true);
    UIFind::Show(Pop_GamePause, true);
    prevTimeScale = world().time().timeScale();
    world().time().SetTimeScale(0);
}

void UIPlay::OnGameContinue() {
    if (!UIFind::Shown(Pop_GamePause)) return;
    if (IPlayControls* c = Controls()) c->SetGamePause(false);
    UIFind::Show(Pop_GamePause, false);
    world().time().SetTimeScale(prevTimeScale == 0 ? 1 : prevTimeScale);
}

void UIPlay::OnExitGame() {
    world().time().SetTimeScale(1);
    if (IPlayFlow* flow = flowLink.Get(world())) flow->EndPlay(false);
}

void UIPlay::OnExitSurvivalMode() {
    UIFind::Show(ButtonExitNow, false);
    if (IPlayControls* c = Controls()) c->ExitSurvivalMode();
}

void UIPlay::ShowDuelUI() {
    UIFind::Show(ModeSurvivalUI, true);
    UIFind::Show(DuelUI, true);
    if (auto* clip = DuelUI ? DuelUI->GetComponent<eng::Animation>() : nullptr) clip->Play();
    ShowWait(kDuelBannerSeconds, [this] { UIFind::Show(DuelUI, false); });
}

void UIPlay::SetSurvivalModeDie() {
    for (auto* g : {blue.pvp, red.pvp, blue.pve, red.pve}) UIFind::Show(g, false);
    UIFind::Show(ModeSurvivalUI, true);
    exitSurvivalModeCo.Stop();
    exitSurvivalModeCo = StartCoroutine(WaitThen(kSurvivalExitDelay, [this] { UIFind::Show(ButtonExitNow, true); }));
}

void UIPlay::EndSurvivalMode() {
    exitSurvivalModeCo.Stop();
    UIFind::Show(ButtonExitNow, false);
    UIFind::Show(DuelUI, false);
}
