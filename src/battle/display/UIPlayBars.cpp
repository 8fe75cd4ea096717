// The battle display's moving parts: team bars, damage numbers, cooldown fills, skill panels
// and overhead bars.
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "battle/display/UIPlay.h"
#include "battle/display/UIPlayBattleSkillInfo.h"
#include "battle/display/UIPlayHPUI.h"
#include "core/TimeManager.h"
#include "core/TweenCurveScale.h"
#include "core/TweenCurveUITextAlpha.h"
#include "engine/render/Camera.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "widgets/UIFind.h"

namespace {

constexpr float kStep = 0.016666f;    // scaled seconds between steps of a moving bar
constexpr float kMoveSeconds = 1.0f;  // bars and damage numbers last this long (unscaled)

double GameTime() { return TimeManager::instance()->GetGameTime(); }

// The shortest form that reads back as the same float: 12 shows "12", 12.5 shows "12.5".
std::string DamageText(float damage) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, damage);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

// Moves value toward target by step, never past it.
float Toward(float value, float target, float step) {
    return value > target ? std::fmax(target, value - step) : std::fmin(target, value + step);
}

}  // namespace

void UIPlay::SetPlayerHP(int s, float hp, float bonus, bool animate) {
    if (s == kRed) {
        if (!animate) {
            UIFind::SetSlider(red.hp, hp);
            UIFind::SetSlider(red.hpTrail, hp);
            return;
        }
        StartHPGauge(red, hp);
    } else if (s == kBlue) {
        if (!animate) {
            UIFind::SetSlider(blue.hp, hp);
            UIFind::SetSlider(blue.hpTrail, hp);
            UIFind::SetSlider(HP_BlueBonus, bonus);
            return;
        }
        // The match controller caps blue at 100 and passes the overflow as the bonus.
        if (bonus > 0) {
            UIFind::SetSlider(HP_BlueBonus, bonus);
            return;
        }
        UIFind::SetSlider(HP_BlueBonus, 0);
        StartHPGauge(blue, hp);
    }
}

void UIPlay::StartHPGauge(UIPlaySide& s, float hp) {
    s.hpBarTimer.Stop();
    s.hpBarTimer = StartCoroutine(HPGauge(s.hp, s.hpTrail, hp));
}

// A loss drops the front bar at once and drains the trailing bar; a gain raises the trailing
// bar at once and fills the front bar. Progress is measured in unscaled time.
eng::Task UIPlay::HPGauge(eng::Slider* front, eng::Slider* trail, float hp) {
    if (!front || !trail) co_return;
    eng::Slider* moving = nullptr;
    float rate = 0;
    if (front->value() > hp) {
        front->SetValue(hp);
        moving = trail;
        rate = std::fabs(trail->value() - hp) / kMoveSeconds;
    } else if (front->value() < hp) {
        trail->SetValue(hp);
        moving = front;
        rate = (hp - front->value()) / kMoveSeconds;
    }
    float total = 0;
    double last = GameTime();
    while (total < kMoveSeconds) {
        co_await eng::Wait(kStep);
        const double now = GameTime();
        const float elapsed = now - last;
        last = now;
        if (moving) moving->SetValue(Toward(moving->value(), hp, elapsed * rate));
        total += elapsed;
    }
    front->SetValue(hp);
    trail->SetValue(hp);
}

void UIPlay::SetDamageUI(int s, float damage, eng::Vec3 position) { StartCoroutine(ShowDamageUI(s, damage, position)); }

eng::Task UIPlay::ShowDamageUI(int s, float damage, eng::Vec3 position) {
    UIPlaySide& side = s == kBlue ? blue : red;
    auto& pool = side.damageList;
    if (pool.empty()) {
        // All in flight: one more copy of the side's template (its first-made entry).
        eng::GameObject* templ = UIFind::Object(gameObject(), s == kBlue ? "DamageUIBlue" : "DamageUIRed");
        eng::GameObject* copy = templ ? eng::Templates::Clone(world(), *templ, templ->parent()) : nullptr;
        if (!copy) co_return;
        pool.push_back(copy);
    }
    eng::GameObject* entry = pool.front();
    pool.erase(pool.begin());
    eng::WeakRef<eng::GameObject> held(entry);
    side.damageInFlight.push_back(held);
    entry->SetPosition(ToDisplaySpace(position));
    entry->SetActive(true);
    if (auto* text = entry->GetComponentInChildren<eng::Text>(true)) text->SetText(DamageText(damage));
    if (auto* alpha = entry->GetComponentInChildren<TweenCurveUITextAlpha>(true)) alpha->Play(true);
    if (auto* scale = entry->GetComponentInChildren<TweenCurveScale>(true)) scale->Play(true);
    float total = 0;
    double last = GameTime();
    while (total < kMoveSeconds) {
        co_await eng::Wait(kStep);
        const double now = GameTime();
        total += now - last;
        last = now;
    }
    // Not hidden: the template's alpha tween has faded it out by now.
    std::erase_if(side.damageInFlight, [&](const auto& e) { return e.get() == entry; });
    if (held) pool.push_back(entry);
}

// The display is switched off: every sequence stops with it, so the numbers still showing go
// back to their pool here, hidden, or the pool would lose them.
void UIPlay::ReturnDamageInFlight() {
    for (UIPlaySide* s : {&blue, &red}) {
        for (const auto& e : s->damageInFlight) {
            eng::GameObject* entry = e.get();
            if (!entry) continue;
            entry->SetActive(false);
            s->damageList.push_back(entry);
        }
        s->damageInFlight.clear();
    }
}

// Every fighter's overhead bar asks every frame, and finding each camera walks the whole scene:
// both are chosen from one list of the cameras, the main one as Camera::Main chooses it.
eng::Vec3 UIPlay::ToDisplaySpace(eng::Vec3 p) const {
    const std::vector<eng::Camera*> cameras = world().FindObjectsOfType<eng::Camera>();
    const eng::Camera* main = nullptr;
    for (const eng::Camera* c : cameras)
        if (c->enabled() && c->gameObject().CompareTag("MainCamera")) {
            main = c;
            break;
        }
    const float depth = gameObject().position().z;
    if (!main) return {p.x, p.y, depth};
    const eng::Vec3 screen = main->WorldToScreenPoint(p);
    const eng::Vec2 ui = eng::UiView::Through(cameras).FromScreen({screen.x, screen.y});
    return {ui.x, ui.y, depth};
}

void UIPlay::SetSkillCoolTime(int s, int skillUIIndex, float fill) {
    if (s != kBlue && s != kRed) return;
    switch (Mode()) {
        case GameMode::Mode_Battle3VS3:
            if (s == kBlue)
                if (auto* panel = skillPanel(skillUIIndex)) panel->SetSkillCoolTime(fill);
            return;
        case GameMode::Mode_BattleSurvival:
            if (s == kBlue) UIFind::SetFill(blue.coolTimePVE, fill);
            return;
        case GameMode::Mode_1on1:
            UIFind::SetFill(side(s).coolTime, fill);
            return;
        default:
            UIFind::SetFill(side(s).coolTimePVE, fill);
            return;
    }
}

// Panels are handed out from the last (2) down; a match links at most three.
int UIPlay::LinkBattleModeSkill(int playerIndex, int characterNo, int skillNo, int skillLv) {
    UIPlayBattleSkillInfo* panel = skillPanel(battleModeSkillUIIndex);
    if (!panel) {
        eng::Log::Warning("No skill panel is left for blue fighter " + std::to_string(playerIndex));
        return -1;
    }
    const int index = battleModeSkillUIIndex--;
    panel->gameObject().SetActive(true);
    panel->SetPlayerIndex(playerIndex);
    panel->SetInfo(characterNo, skillNo, skillLv);
    return index;
}

void UIPlay::UnlinkBattleModeSkill(int skillUIIndex) {
    if (auto* panel = skillPanel(skillUIIndex)) panel->Disable();
}

bool UIPlay::ShowsOverheadBars() const {
    const GameMode m = Mode();
    return m == GameMode::Mode_Battle3VS3 || m == GameMode::Mode_BattleSurvival;
}

// Side 0 selects the blue bars, any other the red bars (survival opponents are teams 1 to 4).
eng::GameObject* UIPlay::CharacterHPUI(int s, int playerIndex) const {
    const auto& list = s == kBlue ? blue.hpuiList : red.hpuiList;
    if (playerIndex < 0 || playerIndex >= static_cast<int>(list.size())) return nullptr;
    return list[playerIndex];
}

void UIPlay::SetCharacterHPUIPos(int s, int playerIndex, eng::Vec3 p) {
    if (!ShowsOverheadBars()) return;
    if (eng::GameObject* bar = CharacterHPUI(s, playerIndex)) bar->SetPosition(ToDisplaySpace({p.x, p.y + 1, p.z}));
}

// A new value replaces the move under way, as on the team bars: left running, the older move
// would end by setting its own, older value and the bar would jump back up.
void UIPlay::SetCharacterHPUI(int s, int playerIndex, float hp) {
    if (!ShowsOverheadBars()) return;
    eng::GameObject* bar = CharacterHPUI(s, playerIndex);
    auto* slider = bar ? bar->GetComponent<eng::Slider>() : nullptr;
    if (!slider) return;
    UIPlaySide& side = s == kBlue ? blue : red;
    side.hpuiMoves.resize(side.hpuiList.size());
    eng::Coroutine& move = side.hpuiMoves[static_cast<size_t>(playerIndex)];
    move.Stop();
    move = StartCoroutine(MoveCharacterHPUI(slider, hp));
}

// From the bar's value to hp in one second of unscaled time, never past hp.
eng::Task UIPlay::MoveCharacterHPUI(eng::Slider* bar, float hp) {
    eng::WeakRef<eng::Slider> held(bar);
    const float rate = std::fabs(bar->value() - hp) / kMoveSeconds;
    float total = 0;
    double last = GameTime();
    while (total < kMoveSeconds) {
        co_await eng::Wait(kStep);
        if (!held) co_return;
        const double now = GameTime();
        const float elapsed = now - last;
        last = now;
        total += elapsed;
        bar->SetValue(Toward(bar->value(), hp, elapsed * rate));
    }
    bar->SetValue(hp);
}

void UIPlay::ShowCharacterHPUI(int s, int playerIndex, bool show, const std::string& nickName) {
    if (!ShowsOverheadBars()) return;
    eng::GameObject* bar = CharacterHPUI(s, playerIndex);
    if (!bar) return;
    // Switched on first: a pooled bar that was never on has not found its label yet.
    bar->SetActive(show);
    if (show && s != kBlue)
        if (auto* label = bar->GetComponent<UIPlayHPUI>()) label->SetUserName(nickName);
}
