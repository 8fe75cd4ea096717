#pragma once
// The skill templates by kind and the pool of their instances. A fighter takes an instance, the
// instance (or the fighter, or the match at a round reset) hands it back; a returned instance
// waits inactive under the manager for the next use of its kind.
#include <map>
#include <string>
#include <vector>

#include "battle/fighter/IFighterSkills.h"
#include "battle/match/IMatchSkills.h"
#include "battle/skills/SkillType.h"
#include "core/SceneSingleton.h"
#include "engine/scene/Object.h"

class Skill;

class SkillManager : public SceneSingleton<SkillManager>, public IFighterSkills, public IMatchSkills {
public:
    // The registered template of the kind (a dormant object), or null.
    eng::GameObject* GetSkill_Info(SkillType skillType) const;
    // A live instance of the kind, or null when the kind has no template.
    eng::GameObject* CreateSkillItem(SkillType skillType) override;
    // Deactivates the instance and pools it under the manager; an instance already pooled stays
    // pooled once (so it can never be handed out twice).
    void ReturnSkillItem(eng::GameObject* skill) override;
    // Hands back every live instance (a round reset or revive, leaving the battle).
    void FreeAllocList() override;

    int liveCount() const { return static_cast<int>(allocList.size()); }
    int pooledCount(SkillType skillType) const;

    // What the battle fighter asks of the skills.
    bool GetSkillNumbers(SkillType kind, int lv, Numbers& out) const override;
    void RunSkill(eng::GameObject* item, SkillType kind, int lv, PlayCharacter& user, Character* target) override;
    void DestroyLater(eng::GameObject* item) override;
    void SetMoveEffect(eng::GameObject* decoy, eng::Vec3 position) override;
    bool GetSkillHit(eng::GameObject* item, int lv, Hit& out) const override;
    bool IsSkillItem(const eng::GameObject* object) const override;

    // {"SkillList": ["skills/Skill01_ChainHook", ...]}
    void Load(const nlohmann::json& values) override;
    void OnCreate() override;

    std::vector<std::string> SkillList;  // template paths, one per kind

private:
    void Register(const std::string& path);
    const Skill* TemplateSkill(SkillType kind) const;
    eng::GameObject* TakePooled(SkillType kind);
    bool IsPooled(const eng::GameObject* object) const;

    struct Entry {
        std::string path;
        eng::WeakRef<eng::GameObject> dormant;
    };
    std::map<SkillType, Entry> skillDic;
    std::map<SkillType, std::vector<eng::WeakRef<eng::GameObject>>> skillInstanceList;
    std::vector<eng::WeakRef<eng::GameObject>> allocList;
};
