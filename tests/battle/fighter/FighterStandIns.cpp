/*
 * Implements a skill pool that hands out plain objects and tracks which are live and which are
 * idle.
 */
#include "battle/fighter/FighterStandIns.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace fakes {

eng::GameObject* FakeSkills::CreateSkillItem(SkillType kind) {
    // A kind without numbers gives null, and nothing is recorded.
    if (!numbers.count(kind)) return nullptr;
    eng::GameObject* g = nullptr;
    auto& idle = pool[kind];
    if (!idle.empty()) {
        // The object returned first is reused first, so a skill used again can get the same
        // instance back.
        g = idle.front();
        idle.erase(idle.begin());
        g->SetActive(true);
    } else {
        g = world().CreateObject("Skill" + std::to_string(static_cast<int>(kind)));
        kindOf[g] = kind;
    }
    live.push_back(g);
    return g;
}

void FakeSkills::ReturnSkillItem(eng::GameObject* item) {
    ++returns;
    live.erase(std::remove(live.begin(), live.end(), item), live.end());
    item->SetActive(false);
    item->SetParent(&gameObject());
    pool[kindOf[item]].push_back(item);
}

bool FakeSkills::GetSkillHit(eng::GameObject* item, int, Hit& out) const {
    auto k = kindOf.find(item);
    if (k == kindOf.end()) return false;
    auto n = numbers.find(k->second);
    if (n == numbers.end()) return false;
    out = {k->second, n->second.damage, 1, 0};
    return true;
}

}  // namespace fakes
