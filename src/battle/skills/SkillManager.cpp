/*
 * Builds one dormant object per template path, indexed by the kind its Skill component reports,
 * and answers level numbers from it. CreateSkillItem reuses an idle instance or instantiates a new
 * one and records it in allocList; ReturnSkillItem moves it to the idle list of its kind. RunSkill
 * starts an instance by finding its concrete class. The lists hold weak references, so code that
 * walks them must expect entries whose object is gone.
 */
#include "battle/skills/SkillManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/fighter/PlayCharacter.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillChainHook.h"
#include "battle/skills/SkillDecoy.h"
#include "battle/skills/SkillFart.h"
#include "battle/skills/SkillFireRing.h"
#include "battle/skills/SkillForce.h"
#include "battle/skills/SkillMine.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

void SkillManager::Load(const nlohmann::json& values) {
    SkillList.clear();
    if (auto it = values.find("SkillList"); it != values.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) SkillList.push_back(p.get<std::string>());
}

// Registered at creation, so no fighter can ask for a skill before its template is known.
void SkillManager::OnCreate() {
    SceneSingleton<SkillManager>::OnCreate();
    // A second manager keeps an empty skillDic, so its CreateSkillItem gives null for every kind.
    if (SceneSingleton<SkillManager>::instance() != this) return;  // a duplicate
    for (const std::string& path : SkillList) Register(path);
}

void SkillManager::Register(const std::string& path) {
    if (!eng::Templates::Find(path)) return;  // Find has logged it
    // The template itself never wakes.
    eng::GameObject* made = eng::Templates::InstantiateInactive(world(), path, &gameObject());
    // The path does not tell the kind, so an object has to be built before it can be judged. Both
    // rejections below destroy it, or it would linger under the manager.
    const Skill* skill = made ? made->GetComponent<Skill>() : nullptr;
    if (!skill || skill->GetSkillType() == SkillType::NONE) {
        eng::Log::Error("SkillManager: " + path + " is not a skill template");
        if (made) world().DestroyImmediate(made);
        return;
    }
    // The first path in SkillList keeps the kind. Instances are pooled by kind alone, so two
    // templates sharing one would get mixed up.
    if (skillDic.count(skill->GetSkillType())) {
        eng::Log::Error("SkillManager: skill " + std::to_string(static_cast<int>(skill->GetSkillType())) +
                        " registered twice (" + path + ")");
        world().DestroyImmediate(made);
        return;
    }
    skillDic[skill->GetSkillType()] = Entry{path, made};
}

eng::GameObject* SkillManager::GetSkill_Info(SkillType skillType) const {
    auto it = skillDic.find(skillType);
    return it == skillDic.end() ? nullptr : it->second.dormant.get();
}

const Skill* SkillManager::TemplateSkill(SkillType kind) const {
    eng::GameObject* t = GetSkill_Info(kind);
    return t ? t->GetComponent<Skill>() : nullptr;
}

// The instance comes back active but not started; the caller places it and then starts it.
eng::GameObject* SkillManager::CreateSkillItem(SkillType skillType) {
    auto it = skillDic.find(skillType);
    if (it == skillDic.end()) return nullptr;
    eng::GameObject* item = TakePooled(skillType);
    if (!item) item = eng::Templates::Instantiate(world(), it->second.path);
    if (!item) return nullptr;
    // Recorded for reused and new instances alike, since FreeAllocList reaches only what is listed
    // here.
    allocList.emplace_back(item);
    return item;
}

eng::GameObject* SkillManager::TakePooled(SkillType kind) {
    auto it = skillInstanceList.find(kind);
    if (it == skillInstanceList.end()) return nullptr;
    auto& idle = it->second;
    while (!idle.empty()) {
        eng::GameObject* g = idle.front().get();
        // Removed before it is switched on: while still listed it would count as pooled, and
        // ReturnSkillItem would ignore it.
        idle.erase(idle.begin());
        if (!g || g->destroyed()) continue;  // destroyed from outside: forget it
        // Its parent is still the manager, set when it was returned, until the caller moves it.
        g->SetActive(true);
        return g;
    }
    return nullptr;
}

void SkillManager::ReturnSkillItem(eng::GameObject* skill) {
    if (!skill || skill->destroyed()) return;
    // Also sweeps out references whose object is gone, so liveCount does not keep counting them.
    std::erase_if(allocList, [skill](const auto& w) { return w.get() == skill || !w; });
    const Skill* s = skill->GetComponent<Skill>();
    if (!s) {
        eng::Log::Warning("SkillManager: " + skill->name() + " is not a skill object");
        return;
    }
    // A second return, say from a timer after the fighter has already handed the item back, ends
    // here without effect.
    if (IsPooled(skill)) return;
    skill->SetActive(false);
    skill->SetParent(&gameObject());
    skillInstanceList[s->GetSkillType()].emplace_back(skill);
}

bool SkillManager::IsPooled(const eng::GameObject* object) const {
    for (const auto& [kind, idle] : skillInstanceList)
        for (const auto& w : idle)
            if (w.get() == object) return true;
    return false;
}

void SkillManager::FreeAllocList() {
    // Iterates over a copy because ReturnSkillItem erases from allocList during the loop.
    const std::vector<eng::WeakRef<eng::GameObject>> live = allocList;
    for (const auto& w : live)
        if (eng::GameObject* g = w.get()) ReturnSkillItem(g);
    allocList.clear();
}

int SkillManager::pooledCount(SkillType skillType) const {
    auto it = skillInstanceList.find(skillType);
    if (it == skillInstanceList.end()) return 0;
    // Dead references are skipped here, as TakePooled discards them only when it comes across
    // them.
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& w) { return !!w; }));
}

// Reads the dormant object, so no live instance is needed. On false, out is left untouched.
bool SkillManager::GetSkillNumbers(SkillType kind, int lv, Numbers& out) const {
    const Skill* s = TemplateSkill(kind);
    if (!s) return false;
    out.coolTime = s->GetCoolTime();
    out.damage = s->GetDamage(lv);
    out.duration = s->GetDuraion(lv);
    out.reduce = s->GetReduce(lv);
    return true;
}

void SkillManager::RunSkill(eng::GameObject* item, SkillType kind, int lv, PlayCharacter& user,
                            Character* target) {
    if (!item) return;
    // Null for no target as well as for a target that is not a PlayCharacter. The chain hook and
    // the force then cannot start; the other kinds ignore the target.
    auto* enemy = dynamic_cast<PlayCharacter*>(target);
    switch (kind) {
        case SkillType::CHAINHOOK:
            if (auto* s = item->GetComponent<SkillChainHook>(); s && enemy) return s->RunSkill(lv, &user, enemy);
            break;
        case SkillType::FORCE:
            if (auto* s = item->GetComponent<SkillForce>(); s && enemy) return s->RunSkill(lv, &user, enemy);
            break;
        case SkillType::FIRERING:
            if (auto* s = item->GetComponent<SkillFireRing>()) {
                // Has to precede RunSkill, which takes no arguments here and relies on the player
                // and level already being set.
                s->SetPlayerInfo(&user, lv);
                return s->RunSkill();
            }
            break;
        case SkillType::FART:
            if (auto* s = item->GetComponent<SkillFart>()) {
                s->SetPlayerInfo(&user, lv);
                return s->RunSkill(lv, &user);
            }
            break;
        case SkillType::MINE:
            if (auto* s = item->GetComponent<SkillMine>()) {
                s->SetPlayerInfo(&user, lv);
                return s->RunSkill();
            }
            break;
        // Kinds without a case of their own end in the warning below, and their item goes back to
        // the pool.
        default:
            break;
    }
    // Nothing could start it: it must not stay out of the pool.
    eng::Log::Warning("SkillManager: skill " + std::to_string(static_cast<int>(kind)) + " could not start");
    ReturnSkillItem(item);
}

void SkillManager::DestroyLater(eng::GameObject* item) {
    if (auto* s = item ? item->GetComponent<Skill>() : nullptr) s->Destroy();
}

void SkillManager::SetMoveEffect(eng::GameObject* decoy, eng::Vec3 position) {
    if (auto* s = decoy ? decoy->GetComponent<SkillDecoy>() : nullptr) s->SetMoveEffect(position);
}

// Asks the item that hit, not the template, though the level still comes from the caller.
bool SkillManager::GetSkillHit(eng::GameObject* item, int lv, Hit& out) const {
    const Skill* s = item ? item->GetComponent<Skill>() : nullptr;
    if (!s) return false;
    out.kind = s->GetSkillType();
    out.damage = s->GetDamage(lv);
    out.impactType = static_cast<int>(s->GetImpactType());
    out.impactPower = s->GetImpactPower();
    return true;
}

// Tests only for the component, so pooled and dormant objects count too.
bool SkillManager::IsSkillItem(const eng::GameObject* object) const {
    return object && object->GetComponent<Skill>() != nullptr;
}
