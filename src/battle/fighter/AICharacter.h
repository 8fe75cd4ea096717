#pragma once
// The driver that presses the attack and skill buttons of a fighter nobody controls. On a fixed
// decision cycle it tries an attack every attack term and a skill every skill term, with chances
// of testing the facing and a distance window on positions predicted 0.1 s ahead; the terms and
// windows come from the AI tables by AI level.
#include "battle/fighter/IFighterMatch.h"
#include "battle/match/SceneLink.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCache.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"

class Character;
namespace eng {
class Rigidbody;
}

class AICharacter : public eng::Component {
public:
    // The skill's facing requirement read from its AI row's Direction column.
    static constexpr int kFacingAway = -1;
    static constexpr int kFacingEnemy = 1;

    void SetCharacter(Character* character, int team);
    void SetCharacter(Character* character, int team, Character* enemy);
    void SetInfo(int characterNo, int skillNo, int aiLv, bool throwWeapon);
    void AttackStart();
    void SetEnable(bool enable, bool attack, bool skill);
    static eng::Vec2 GetCharacterPos(Character* character, float t);
    // Links to the match for the target lookup; found in the scene unless set.
    void SetMatch(IFighterMatch* match) { match_.Set(match); }

    bool isEnabled() const { return enable; }
    bool attackOn() const { return attackEnabled; }
    bool skillOn() const { return skillEnabled; }
    bool throwWeapon() const { return isThrowWeapon; }
    bool cycleRunning() const { return attack.Running(); }
    float AttackCheckTerm() const { return attackCheckTerm; }
    float SkillCheckTerm() const { return skillCheckTerm; }
    int SkillDirectionCheck() const { return skillDirectionCheck; }

    void Start() override;

private:
    struct Window {
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        bool Holds(eng::Vec2 d) const;
    };
    // False when the tables have no row for the number.
    bool LoadAttackTerms(int characterNo, int aiLv);
    bool LoadSkillTerms(int skillNo, int aiLv);
    void UseDefaultAttackTerms();
    void UseDefaultSkillTerms();
    eng::Task Decide();
    // One try; false when there is no enemy (the rest of the step is skipped).
    bool TryAttack();
    bool TrySkill();
    Character* Enemy();
    // From this fighter to the enemy, both predicted ahead (and shown on the debug markers).
    eng::Vec2 OffsetTo(Character& enemy);
    class LazyOffset;
    static eng::Vec2 PredictedPos(Character* character, eng::ComponentCache<eng::Rigidbody>& body, float t);
    static bool FacingAway(eng::Vec2 d, int direction);
    static bool FacingEnemy(eng::Vec2 d, int direction);

    SceneLink<IFighterMatch> match_;
    int playerID = 0;
    eng::WeakRef<Character> myCharacter;
    eng::WeakRef<Character> enemyCharacter;
    // The bodies whose velocities the predictions read, every frame a try is due.
    eng::ComponentCache<eng::Rigidbody> myBody;
    eng::ComponentCache<eng::Rigidbody> enemyBody;
    bool isThrowWeapon = false;
    bool enable = false;
    bool attackEnabled = false;
    bool skillEnabled = false;
    float attackCheckTerm = 0;
    Window attackWindow;
    int attackDirectionCheck = 0;
    int attackDistanceCheck = 0;
    float skillCheckTerm = 0;
    Window skillWindow;
    int skillDirectionCheck = 0;
    int skillDistanceCheck = 0;
    eng::Coroutine attack;
    eng::WeakRef<eng::GameObject> cube;
    eng::WeakRef<eng::GameObject> cube2;
};
