// The tutorial director's step table and the targets its steps point at: which control each
// pointer step lifts or copies, and the two battle steps of the attack lesson.
#include <optional>
#include <string>

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/UITutorialManager.h"
#include "pages/worldtour/UIScrollItem_WorldTourRound.h"
#include "pages/worldtour/UIScrollView_WorldTourRound.h"

// The pointer steps: their wait, target and whether a tap on the target moves on by itself
// (false: the next step comes from another screen's event). Each shows its own word (WordCode).
bool UITutorialManager::PointerStep(int stepNo, Pointer& p) const {
    auto set = [&p](float wait, Aim aim, const Paths* path, bool runs) {
        p.wait = wait;
        p.aim = aim;
        p.path = path;
        p.setsRunNext = runs;
        return true;
    };
    switch (stepNo) {
        case 1: return set(kPointerWait, Aim::BlockerTap, nullptr, true);
        case 2:
            p.round = 1;
            return set(kPointerWait, Aim::RoundCopy, nullptr, true);
        case 3: return set(kPointerWait, Aim::Lift, &ButtonCharacterSelect, true);
        case 4: return set(kPointerWait, Aim::Lift, &ButtonPlay, false);
        case 8: return set(kPointerWait, Aim::Copy, &ButtonOpenChest, false);
        case 9: return set(kPointerWait, Aim::Copy, &ButtonOpenChest2, false);
        case 10: return set(kPointerWait, Aim::RewardSlot, nullptr, false);
        // The round the player has reached: round 2 after the lesson's round, and still a round
        // that can be started when the lesson's match was lost.
        case 11: return set(kPointerWait, Aim::RoundCopy, nullptr, true);
        case 12: return set(kPointerWait, Aim::Lift, &ButtonUpgrade, true);
        case 13: return set(kPointerWait, Aim::Lift, &ButtonSkillEquip, true);
        case 14:
            p.useArrow2 = true;
            return set(kPointerWait, Aim::Lift, &ButtonBack, true);
        case 101: return set(kPointerWait, Aim::Copy, &ButtonOpenChest2, false);
        case 102: return set(kPointerWait, Aim::RewardSlot, nullptr, false);
        case 103: return set(kPointerWait, Aim::RoundCopy, nullptr, true);
        case 104: return set(kPointerWait, Aim::Lift, &ButtonUpgrade, true);
        case 105: return set(kPointerWait, Aim::Lift, &ButtonUpgradeWeapon, false);
        case 201: return set(kLeagueWait, Aim::BlockerTap, nullptr, true);
        case 202: return set(kLeagueWait, Aim::Lift, &ButtonMode3, true);
        case 203: return set(kPointerWait, Aim::BlockerTap, nullptr, true);
        default: return false;
    }
}

// A control of another screen by its path; only a shown one can be pointed at.
eng::GameObject* UITutorialManager::Control(const Paths& paths) const {
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        eng::GameObject* g = world().Find(path);
        if (g && g->activeInHierarchy()) return g;
    }
    return nullptr;
}

eng::GameObject* UITutorialManager::RoundCopySource() const {
    eng::GameObject* list = Control(WorldTourRound);
    auto* rounds = list ? list->GetComponent<UIScrollView_WorldTourRound>() : nullptr;
    return rounds ? rounds->GetStartEnableRound() : nullptr;
}

void UITutorialManager::SetUpTarget(const Pointer& p) {
    if (p.aim == Aim::BlockerTap || !ButtonParent) return;
    eng::WeakRef<UITutorialManager> self(this);
    auto tap = [self] {
        if (UITutorialManager* t = self.get()) t->OnClickButtonCallback();
    };
    eng::GameObject* shown = nullptr;
    switch (p.aim) {
        case Aim::Lift: {
            eng::GameObject* control = p.path ? Control(*p.path) : nullptr;
            if (target_.Lift(control, *ButtonParent, tap)) shown = control;
            break;
        }
        case Aim::RewardSlot: {
            UIPopupManager* popups = UIManager::IsInstance() ? UIManager::instance()->GetPopup() : nullptr;
            eng::GameObject* slot = popups ? popups->GetChestOpen2RewardItem() : nullptr;
            if (slot && slot->activeInHierarchy() && target_.Lift(slot, *ButtonParent, tap)) shown = slot;
            break;
        }
        case Aim::Copy: {
            eng::GameObject* control = p.path ? Control(*p.path) : nullptr;
            if (control) shown = target_.Copy(world(), control, *ButtonParent, control->lossyScale(), false, tap);
            break;
        }
        case Aim::RoundCopy: {
            eng::GameObject* source = RoundCopySource();
            const int roundNo = p.round > 0 ? p.round : UserDataManager::instance()->GetCurrentWorldTourRoundNo();
            const TableWorldTourInfo* row = TableManager::instance()->WorldTourList.Find(roundNo);
            if (!source || !row) break;
            // The copy is a round item of its own: its tap starts its round as the item's does.
            // It covers the item exactly, or the item's own number and star show around it.
            eng::GameObject* copy = target_.Copy(world(), source, *ButtonParent, source->lossyScale(), true, tap);
            auto* item = copy ? copy->GetComponent<UIScrollItem_WorldTourRound>() : nullptr;
            if (!item) {
                target_.PutBack();
                break;
            }
            item->InitItem(*row);
            item->SetSelect(true);
            shown = copy;
            break;
        }
        default: break;
    }
    if (!shown) {
        // Never a crash and never a trap: the step goes on with a tap anywhere.
        targetMissing_ = true;
        eng::Log::Warning("UITutorialManager: step " + std::to_string(step) +
                          " has nothing to point at; a tap on the screen goes on");
        return;
    }
    PointAt(shown, p.useArrow2);
}

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Within(const eng::GameObject* g, const eng::GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// Whether a pointer drawn at `at` would cover something the player reads: a text or a picture on
// screen, not the control it points at, not the tutorial's own layer, not a panel behind it all.
bool CoversSomething(const eng::World& world, const eng::Rect& at, const eng::GameObject* target,
                     const eng::GameObject* layer) {
    auto covered = [&](const eng::Component& c, float alpha) {
        const eng::GameObject& g = c.gameObject();
        if (!c.isActiveAndEnabled() || !g.activeInHierarchy() || alpha <= 0.01f) return false;
        if (Within(&g, target) || Within(&g, layer)) return false;
        auto* rt = g.GetComponent<eng::RectTransform>();
        if (!rt) return false;
        const eng::Rect r = rt->WorldRect();
        return Overlap(r, at) && r.width * r.height < 4 * at.width * at.height;
    };
    for (const eng::Text* t : world.FindObjectsOfType<eng::Text>())
        if (!t->text().empty() && covered(*t, t->color().a)) return true;
    for (const eng::Image* i : world.FindObjectsOfType<eng::Image>())
        if (covered(*i, i->color().a)) return true;
    return false;
}

}  // namespace

void UITutorialManager::PointAt(eng::GameObject* target, bool useArrow2) {
    if (!target) return;
    auto* box = target->GetComponent<eng::RectTransform>();
    const eng::Rect goal = box ? box->WorldRect() : eng::Rect{target->position().x, target->position().y, 0, 0};
    // A pointer's picture touches the control's edge: the down arrow over its top, the left arrow
    // beside its right. The step's own pointer unless it would cover something the other does not.
    struct Place {
        eng::GameObject* arrow;
        eng::Vec3 at;
        eng::Rect drawn;
    };
    auto place = [&](eng::GameObject* arrow, bool beside) -> std::optional<Place> {
        eng::GameObject* image = arrow ? arrow->FindChild("Image") : nullptr;
        auto* rt = image ? image->GetComponent<eng::RectTransform>() : nullptr;
        if (!rt) return std::nullopt;
        const eng::Rect r = rt->rect();
        const eng::Vec3 offset = image->localPosition();
        const float gap = 4;
        eng::Vec3 at = arrow->position();
        if (beside) {
            at.x = goal.xMax() + gap - r.x - offset.x;
            at.y = goal.center().y - offset.y;
        } else {
            at.x = goal.center().x - offset.x;
            at.y = goal.yMax() + gap - r.y - offset.y;
        }
        return Place{arrow, at, {at.x + offset.x + r.x, at.y + offset.y + r.y, r.width, r.height}};
    };
    auto first = place(useArrow2 ? Arrow02 : Arrow01, useArrow2);
    auto other = place(useArrow2 ? Arrow01 : Arrow02, !useArrow2);
    if (!first) return;
    Place chosen = *first;
    if (other && CoversSomething(world(), first->drawn, target, ButtonParent) &&
        !CoversSomething(world(), other->drawn, target, ButtonParent))
        chosen = *other;
    chosen.arrow->SetPosition(chosen.at);
    shell::Show(chosen.arrow, true);
    // The pointer and the text stay over the control they point at, the text in the other half
    // of the screen so that it never covers the control.
    chosen.arrow->SetAsLastSibling();
    if (Description) {
        Description->SetAsLastSibling();
        const eng::Vec3 centre = ButtonParent ? ButtonParent->position() : eng::Vec3{};
        const float y = goal.center().y < centre.y ? kTextOffsetY : -kTextOffsetY;
        Description->SetPosition({centre.x, centre.y + y, Description->position().z});
    }
}

// Step 5: the battle stands still until the attack button is tapped.
void UITutorialManager::EnterAttackLesson() {
    SetBlocker(kClearAlpha);
    ShowText(WordCode(5));
    SetBlocker(kDimAlpha);
    eng::WeakRef<UITutorialManager> self(this);
    eng::GameObject* attack = Control(ButtonAttack);
    if (!ButtonParent || !target_.Lift(attack, *ButtonParent, [self] {
            if (UITutorialManager* t = self.get()) t->OnClickButtonCallback();
        })) {
        // Without its button the lesson cannot be taken: the match goes on unfrozen.
        eng::Log::Warning("UITutorialManager: no attack button to point at; the lesson is skipped");
        targetMissing_ = true;
        runNext = true;
        return;
    }
    PointAt(attack, false);
    runNext = true;
    world().time().SetTimeScale(0);
}

// Step 6: normal time, and only the two attack buttons answer for the rest of the match.
void UITutorialManager::EnterFreeAttack() {
    world().time().SetTimeScale(1);
    if (ButtonParent) {
        target_.Lift(Control(ButtonAttackRed), *ButtonParent, nullptr);
        target_.Lift(Control(ButtonAttackBlue), *ButtonParent, nullptr);
    }
    SetBlocker(kClearAlpha);
}
