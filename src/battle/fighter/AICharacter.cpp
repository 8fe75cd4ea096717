/*
 * Decides when a computer-run fighter attacks or uses its skill. SetCharacter names the fighter;
 * SetInfo loads the check intervals, windows and chances and starts the Decide loop. Decide keeps
 * separate waits for attack and skill and calls TryAttack and TrySkill as they fall due. Those two
 * find the enemy, test its predicted offset and then act or let the turn pass.
 */
#include "battle/fighter/AICharacter.h"

#include <cmath>

#include "battle/fighter/Character.h"
#include "core/TimeManager.h"
#include "data/tables/TableCharacterEnemyInfo.h"
#include "data/tables/TableManager.h"
#include "data/tables/TableSkillEnemyInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

constexpr float kDecisionStep = 0.016666f;
constexpr float kLookAhead = 0.1f;
constexpr float kDefaultTerm = 5.0f;

}  // namespace

bool AICharacter::Window::Holds(eng::Vec2 d) const {
    // The horizontal distance counts without its sign, the vertical one with it, and the bounds
    // are included. The window {3, 3, -3, 3} holds (-3, 1) but not (2.9, 1).
    const float ax = std::fabs(d.x);
    return minX <= ax && ax <= maxX && minY <= d.y && d.y <= maxY;
}

void AICharacter::SetCharacter(Character* character, int team) { SetCharacter(character, team, nullptr); }

void AICharacter::SetCharacter(Character* character, int team, Character* enemy) {
    myCharacter = character;
    playerID = team;
    enemyCharacter = enemy;
}

void AICharacter::SetInfo(int characterNo, int skillNo, int aiLv, bool throwWeapon) {
    isThrowWeapon = throwWeapon;
    // Level 0 skips the table altogether; a missing row at another level ends in the same
    // defaults.
    if (aiLv == 0 || !LoadAttackTerms(characterNo, aiLv)) UseDefaultAttackTerms();
    if (skillNo > 0 && !LoadSkillTerms(skillNo, aiLv)) UseDefaultSkillTerms();
    AttackStart();
}

void AICharacter::UseDefaultAttackTerms() {
    attackCheckTerm = kDefaultTerm;
    attackWindow = {3, 3, -3, 3};
    // With both chances at 0 the draws in TryAttack never call for a test, so the window above
    // does not restrict the default attack.
    attackDirectionCheck = 0;
    attackDistanceCheck = 0;
}

void AICharacter::UseDefaultSkillTerms() {
    // A skill without AI rows is tried as seldom as the default attack, with no test.
    skillCheckTerm = kDefaultTerm;
    skillWindow = {};
    skillDirectionCheck = 0;
    skillDistanceCheck = 0;
}

bool AICharacter::LoadAttackTerms(int characterNo, int aiLv) {
    const TableCharacterEnemyInfo* row = TableManager::instance()->GetEnemyCharacterInfo(characterNo, aiLv);
    if (!row) {
        eng::Log::Warning("AICharacter: no AI row for character " + std::to_string(characterNo));
        return false;
    }
    attackCheckTerm = row->ActionCheckTerm;
    attackWindow = {row->AttackDistanceMinX, row->AttackDistanceMaxX, row->AttackDistanceMinY,
                    row->AttackDistanceMaxY};
    attackDirectionCheck = row->DirectionCheck;
    attackDistanceCheck = row->DistanceCheck;
    return true;
}

bool AICharacter::LoadSkillTerms(int skillNo, int aiLv) {
    const TableSkillEnemyInfo* row = TableManager::instance()->GetEnemySkillInfo(skillNo, aiLv);
    if (!row) {
        eng::Log::Warning("AICharacter: no AI row for skill " + std::to_string(skillNo));
        return false;
    }
    skillCheckTerm = row->ActionCheckTerm;
    skillWindow = {row->SkillDistanceMinX, row->SkillDistanceMaxX, row->SkillDistanceMinY, row->SkillDistanceMaxY};
    skillDirectionCheck = row->Direction;
    skillDistanceCheck = row->DistanceCheck;
    return true;
}

void AICharacter::AttackStart() {
    // On an inactive object no loop is started, so AttackStart has to be called again once it is
    // active.
    if (!gameObject().activeInHierarchy()) return;
    // Two loops would each keep their own waits and double the rate of attacks.
    attack.Stop();
    attack = StartCoroutine(Decide());
}

// enable freezes both waits. The other two flags only hold back the action while its wait goes on
// growing.
void AICharacter::SetEnable(bool enableValue, bool attackValue, bool skillValue) {
    enable = enableValue;
    attackEnabled = attackValue;
    skillEnabled = skillValue;
}

eng::Vec2 AICharacter::GetCharacterPos(Character* character, float t) {
    // A throwaway cache serves this single query; the decision loop passes its kept myBody and
    // enemyBody instead.
    eng::ComponentCache<eng::Rigidbody> body;
    return PredictedPos(character, body, t);
}

eng::Vec2 AICharacter::PredictedPos(Character* character, eng::ComponentCache<eng::Rigidbody>& body, float t) {
    const eng::Vec3 p = character->gameObject().position();
    eng::Vec2 v;
    if (auto* b = body.Of(&character->gameObject())) v = b->velocity();
    // A fighter at x = 2 moving at 5 per second is placed at 2.5 for t = 0.1.
    return eng::Vec2{p.x, p.y} + v * t;
}

void AICharacter::Start() {
    cube = world().Find("Cube1");
    cube2 = world().Find("Cube2");
}

eng::Task AICharacter::Decide() {
    // The waits count the unscaled clock, but the steps themselves halt while the game is paused,
    // so the first step after a pause adds the whole pause at once.
    float attackWait = 0;
    float skillWait = 0;
    // The clock is kept between steps and asked for again only once it is gone (a manager stays
    // registered for as long as it lives).
    TimeManager* manager = TimeManager::instance();
    eng::WeakRef<TimeManager> clock = manager;
    double noted = manager->GetGameTime();
    while (true) {
        manager = clock.get();
        if (!manager) clock = manager = TimeManager::instance();
        const double now = manager->GetGameTime();
        const float dt = now - noted;
        noted = now;
        if (enable && myCharacter) {
            attackWait += dt;
            skillWait += dt;
            // Starts as true so that the skill is tried on steps where no attack is due. Only an
            // attack that found no enemy skips the skill, whose wait then stays due for the next
            // step.
            bool enemyFound = true;
            if (attackEnabled && attackWait >= attackCheckTerm) {
                // Subtracting keeps the remainder instead of losing it. With a term of 5, a wait
                // of 12 gives a try now (7 left) and another on the next step (2 left).
                attackWait -= attackCheckTerm;
                enemyFound = TryAttack();
            }
            if (enemyFound && skillEnabled && skillWait >= skillCheckTerm) {
                skillWait -= skillCheckTerm;
                TrySkill();
            }
        }
        co_await eng::Wait(kDecisionStep);
    }
}

Character* AICharacter::Enemy() {
    // An enemy given to SetCharacter takes precedence; without one the match is asked anew on each
    // try.
    if (Character* fixed = enemyCharacter.get()) return fixed;
    IFighterMatch* match = match_.Get(world());
    return match ? match->GetEnemy(myCharacter.get(), playerID) : nullptr;
}

eng::Vec2 AICharacter::OffsetTo(Character& enemy) {
    const eng::Vec2 me = PredictedPos(myCharacter.get(), myBody, kLookAhead);
    const eng::Vec2 e = PredictedPos(&enemy, enemyBody, kLookAhead);
    if (eng::GameObject* c = cube.get()) c->SetPosition({me.x, me.y, 0});
    if (eng::GameObject* c = cube2.get()) c->SetPosition({e.x, e.y, 0});
    // A positive x means the enemy is on the right, which is what the facing tests build on.
    return e - me;
}

// With d.x = 2 and direction -1 the fighter faces away. At d.x = 0 both this test and FacingEnemy
// are false.
bool AICharacter::FacingAway(eng::Vec2 d, int direction) {
    return (d.x > 0 && direction == -1) || (d.x < 0 && direction == 1);
}

bool AICharacter::FacingEnemy(eng::Vec2 d, int direction) {
    return (d.x > 0 && direction == 1) || (d.x < 0 && direction == -1);
}

// Most tries end before a test reads the offset (a fighter without a skill tries one every step):
// it is worked out at the first reading, the value an immediate one gives since nothing moves
// before then; at once when debug markers are there to show it.
class AICharacter::LazyOffset {
public:
    LazyOffset(AICharacter& ai, Character& enemy) : ai_(ai), enemy_(enemy) {
        if (ai.cube || ai.cube2) (void)Get();
    }
    eng::Vec2 Get() {
        if (!known_) {
            d_ = ai_.OffsetTo(enemy_);
            known_ = true;
        }
        return d_;
    }

private:
    AICharacter& ai_;
    Character& enemy_;
    eng::Vec2 d_;
    bool known_ = false;
};

// The result tells Decide whether an enemy was found, not whether an attack was made: it is false
// only when there is none.
bool AICharacter::TryAttack() {
    Character* me = myCharacter.get();
    if (!me->IsAttackEnable()) return true;
    Character* enemy = Enemy();
    if (!enemy) return false;
    LazyOffset d(*this, *enemy);
    eng::Random& random = world().matchRandom();
    // The value is a percentage: at 70, about 70 in 100 tries are dropped if the fighter faces
    // away. The draw stands first, so it is taken whichever way the fighter faces; swapping the
    // operands would change how many numbers are used from the match's generator.
    if (random.Range(0, 100) < attackDirectionCheck && FacingAway(d.Get(), me->GetDirection())) return true;
    if (random.Range(0, 100) < attackDistanceCheck && !attackWindow.Holds(d.Get())) return true;
    me->Attack();
    return true;
}

bool AICharacter::TrySkill() {
    Character* me = myCharacter.get();
    if (!me->IsSkillEanble()) return true;
    Character* enemy = Enemy();
    if (!enemy) return false;
    LazyOffset d(*this, *enemy);
    // Unlike the attack, the skill's direction is a fixed demand and not a chance. Either demand
    // fails at d.x = 0, and a value other than these two asks for no facing.
    if (skillDirectionCheck == kFacingAway && !FacingAway(d.Get(), me->GetDirection())) return true;
    if (skillDirectionCheck == kFacingEnemy && !FacingEnemy(d.Get(), me->GetDirection())) return true;
    // A chance of 0 skips the window, as with the default skill terms.
    if (world().matchRandom().Range(0, 100) < skillDistanceCheck && !skillWindow.Holds(d.Get())) return true;
    me->UseSkill();
    return true;
}
