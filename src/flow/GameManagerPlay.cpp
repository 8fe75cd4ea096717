// The match set-up of every mode: the lobby's selections and the league opponents turned into
// one GameMatchInfo, the computer opponents drawn from the pools, and the match started.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle/display/UIPlay.h"
#include "battle/fighter/PlayCharacter.h"
#include "battle/match/GamePlayManager.h"
#include "core/SoundManager.h"
#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/host/ScriptedAnswers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/GameManager.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

namespace {

// One fighter of a match's set-up, for the log: "no lv/weaponLv skill/skillLv ai".
std::string Describe(const GamePlayCharacterInfo& f) {
    // The leading space separates fighters when the pieces are joined: " 3 5/4 12/2 ai6" is
    // character 3 at level 5 with weapon level 4, skill 12 at level 2 and AI level 6.
    return fmt::format(" {} {}/{} {}/{} ai{}", f.characterNo, f.lv, f.weaponLv, f.skillNo, f.skillLv, f.aiLv);
}

// A match's set-up in the log: when two runs of one seed part ways, this says whether they were
// given the same match.
void LogMatchSetUp(const GameMatchInfo& info, uint64_t matchNumber) {
    std::string line = fmt::format("Match {} (mode {}, stage {}): blue", matchNumber, static_cast<int>(info.gameMode),
                                   info.stageNo);
    // Teams are written one after another without a mark between them, so three teams of one
    // fighter read like one team of three.
    for (const auto& team : info.characterListBlue)
        for (const auto& f : team) line += Describe(f);
    line += "; red";
    for (const auto& team : info.characterListRed)
        for (const auto& f : team) line += Describe(f);
    eng::Log::Info(line);
}

// Shown when a match cannot be set up from what the lobby handed over.
constexpr int kNoMatchWord = 8600;
// The character that stands opposite the player in Mode_Battle until the tutorial is finished.
constexpr int kTutorialEnemy = 2;

// A fighter as the match takes it; each character fights with its own weapon.
GamePlayCharacterInfo Fighter(int characterNo, int lv, int weaponLv, int skillNo, int skillLv, int aiLv) {
    GamePlayCharacterInfo f;
    f.characterNo = characterNo;
    f.lv = lv;
    f.weaponNo = characterNo;
    f.weaponLv = weaponLv;
    f.skillNo = skillNo;
    f.skillLv = skillLv;
    f.aiLv = aiLv;
    return f;
}

// A league opponent's team member, as its record gives it.
GamePlayCharacterInfo MemberFighter(const UserBattleModeCharacterInfo& m, int aiLv) {
    return Fighter(m.characterNo, m.characterLv, m.weaponLv, m.skillNo, m.skillLv, aiLv);
}

}  // namespace

// A null list becomes an empty one, so selectList can be dereferenced without a test, as
// GameCharacterInfo and CanStartPlay do. The vector is shared with the caller, whose later changes
// to it show up in the selection.
void GameManager::SetGameCharacterInfo(std::shared_ptr<std::vector<int>> list) {
    selectList = list ? std::move(list) : std::make_shared<std::vector<int>>();
}

// Unlike the shared overload, this one copies, so the caller's list and the stored selection stay
// independent.
void GameManager::SetGameCharacterInfo(const std::vector<int>& list) {
    selectList = std::make_shared<std::vector<int>>(list);
}

// Draws without putting back: a value taken is gone until the pool is refilled. An empty pool
// gives 0 and uses no random number.
int GameManager::DrawFrom(std::vector<int>& pool) {
    if (pool.empty()) return 0;
    // The index relies on Range leaving out its upper bound; a result equal to the size would read
    // past the end of the pool.
    const int index = world().matchRandom().Range(0, static_cast<int>(pool.size()));
    const int value = pool[static_cast<size_t>(index)];
    pool.erase(pool.begin() + index);
    return value;
}

void GameManager::RefillCharacterPool() {
    // Leftovers go first, so each character stands in the pool exactly once and drawn opponents
    // differ until it runs out.
    selectEnemyList.clear();
    for (const auto& [no, row] : TableManager::instance()->CharacterList) selectEnemyList.push_back(no);
}

void GameManager::RefillSkillPool() {
    selectSkillList.clear();
    for (const auto& [no, rows] : TableManager::instance()->SkillList) selectSkillList.push_back(no);
}

// One of the numbers the character table holds, each equally likely (the numbers need not run
// from 1 without a gap).
int GameManager::RandomCharacterNo() {
    // A pool of its own, so the draw leaves selectEnemyList untouched. An empty table gives 0.
    std::vector<int> all;
    for (const auto& [no, row] : TableManager::instance()->CharacterList) all.push_back(no);
    return DrawFrom(all);
}

// The levels come from the save. A character the save does not hold keeps the defaults of
// GamePlayCharacterInfo, and so does the skill level when no skill is chosen or its record is
// missing.
GamePlayCharacterInfo GameManager::PlayerFighter(int characterNo) const {
    GamePlayCharacterInfo f;
    f.characterNo = characterNo;
    f.weaponNo = characterNo;
    UserDataManager* data = UserDataManager::instance();
    if (const UserCharacterInfo* c = data->GetCharacterInfo(characterNo)) {
        f.lv = c->lv;
        f.weaponLv = c->weaponLv;
        f.skillNo = c->skill01;
        if (c->skill01 >= 1)
            if (const UserSkillInfo* s = data->GetSkillInfo(c->skill01)) f.skillLv = s->lv;
    }
    return f;
}

// Both sides of a 1on1 match fight at equal strength: only the choice of skill comes from the
// save. A skill saved at level 4 is played at level 1, and without a skill both number and level
// are 0.
GamePlayCharacterInfo GameManager::OneOnOneFighter(int characterNo) const {
    GamePlayCharacterInfo f;
    f.characterNo = characterNo;
    f.lv = 1;
    f.weaponNo = characterNo;
    f.weaponLv = 1;
    if (const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(characterNo)) {
        f.skillNo = c->skill01 > 0 ? c->skill01 : 0;
        f.skillLv = f.skillNo > 0 ? 1 : 0;
    }
    return f;
}

// Builds an opponent fitted to one player fighter. The draws come from the match's random stream
// in a fixed order (character, skill chance, skill, skill level), so adding or moving one changes
// every later draw for the same seed.
GamePlayCharacterInfo GameManager::GetEnemyCharacterInfo(int userCharacterLv, int userWeaponLv, int userSkillLv) {
    TableManager* tables = TableManager::instance();
    if (selectEnemyList.empty()) RefillCharacterPool();
    const int characterNo = DrawFrom(selectEnemyList);
    if (selectSkillList.empty()) RefillSkillPool();
    int lv = 1, weaponLv = 1;
    // The row is found by the sum of both levels: character level 12 and weapon level 8 ask for
    // 20. Without a row the opponent stays at level 1 with a level 1 weapon.
    if (const TableAllocEnemyLv* row = tables->GetAllocEnemyLv(userCharacterLv + userWeaponLv)) {
        lv = row->CharacterLv;
        weaponLv = row->WeaponLv;
    }
    // The chance of a skill grows with the number of skills the player owns. With 4 skills and a
    // factor of 10, p is 40 and a draw of 60 to 99 passes. The draw is made even when p is 0, so
    // the stream moves on by the same step.
    const int p = UserDataManager::instance()->GetSkillCount() * GameConfig::instance()->GetEnemySkillSelectProb();
    const int r = world().matchRandom().Range(0, 100);
    int skillNo = 0, skillLv = 0;
    if (p > 0 && r >= 100 - p) {
        skillNo = DrawFrom(selectSkillList);
        const int s = userSkillLv == 0 ? 1 : userSkillLv;
        // The level lies within two of the player's, where 0 counts as 1. A player level of 5
        // gives 3 to 7; a level of 1 gives -1 to 3, raised to at least 1. The number of levels the
        // table has for the skill then caps it.
        skillLv = std::max(1, world().matchRandom().Range(s - 2, s + 3));
        const auto* levels = tables->SkillList.Find(skillNo);
        const int count = levels ? static_cast<int>(levels->size()) : 1;
        skillLv = std::min(skillLv, std::max(1, count));
    }
    return Fighter(characterNo, lv, weaponLv, skillNo, skillLv, std::max({userCharacterLv, weaponLv, skillLv}));
}

// This generates a whole opponent and keeps only the AI level, so a call also takes a character
// out of the pool and moves the random stream on.
int GameManager::GetEnemyCharacterAI(int userCharacterLv, int userWeaponLv, int userSkillLv) {
    return GetEnemyCharacterInfo(userCharacterLv, userWeaponLv, userSkillLv).aiLv;
}

// Gives red one fighter for each blue one. With teamPerFighter each stands in a team of its own,
// otherwise all share a single team.
void GameManager::FillLeague(GameMatchInfo& info, const GameMatchInfo::Team& blue, bool teamPerFighter) {
    const UserBattleModeEnemyInfo& enemy = newBattleModeEnemyInfo;
    info.enemyName = enemy.nickName;
    info.enemyRank = enemy.rank;
    info.enemyScore = enemy.score;
    // Filled once for the whole team, so the opponents generated below differ from each other
    // while the pool lasts.
    RefillCharacterPool();
    GameMatchInfo::Team red;
    for (size_t i = 0; i < blue.size(); ++i) {
        const GamePlayCharacterInfo& b = blue[i];
        GamePlayCharacterInfo f;
        // Decided per member, so one team can mix recorded and generated fighters. The size test
        // must stand before the access to characterInfo[i].
        if (enemy.isNPC || i >= enemy.characterInfo.size() || enemy.characterInfo[i].characterNo < 1) {
            // A computer opponent (or a player record shorter than the team, or a member the
            // league page refused) is generated.
            f = GetEnemyCharacterInfo(b.lv, b.weaponLv, b.skillLv);
        } else {
            f = MemberFighter(enemy.characterInfo[i],
                              teamPerFighter ? 6 : GetEnemyCharacterAI(b.lv, b.weaponLv, b.skillLv));
        }
        if (teamPerFighter)
            info.characterListRed.push_back({f});
        else
            red.push_back(f);
    }
    // Added after the loop because push_back stores a copy of the team as it is at that moment.
    if (!teamPerFighter) info.characterListRed.push_back(red);
}

bool GameManager::CanStartPlay() const {
    const std::vector<int>& list = *selectList;
    switch (gameMode) {
        case GameMode::Mode_1on1:
            return list.size() >= 2;
        case GameMode::Mode_BattleSurvival:
            // The optional is tested before it is read, since no survival opponents may have been
            // handed over yet.
            return !list.empty() && survivalModeEnemyInfo && !survivalModeEnemyInfo->characterInfo.empty();
        case GameMode::Mode_BattleNew:
        case GameMode::Mode_Battle3VS3:
            // A computer opponent needs no record, as FillLeague generates it. A player's record
            // must cover the whole selection: three chosen fighters against a record of two are
            // refused.
            return !list.empty() && (newBattleModeEnemyInfo.isNPC || newBattleModeEnemyInfo.characterInfo.size() >= list.size());
        default:
            return !list.empty();
    }
}

std::shared_ptr<GameMatchInfo> GameManager::BuildMatchInfo() {
    // The opponents drawn here and every draw of the match come from the match's own stream.
    world().BeginMatchRandom();
    auto info = std::make_shared<GameMatchInfo>();
    info->gameMode = gameMode;
    // Every match starts from the full skill table, so the skills offered do not depend on what an
    // earlier match drew. Modes that leave winCount alone below keep the default of GameMatchInfo.
    RefillSkillPool();
    const std::vector<int>& list = *selectList;
    UserDataManager* data = UserDataManager::instance();
    switch (gameMode) {
        case GameMode::Mode_Battle: {
            info->winCount = 2;
            info->AIEnemy = true;
            GameMatchInfo::Team blue, red;
            for (int no : list) blue.push_back(PlayerFighter(no));
            for (const auto& b : blue) {
                if (!data->GetTutorialFinish()) {
                    red.push_back(Fighter(kTutorialEnemy, 1, 1, 0, 0, 0));
                } else {
                    // The pool is cut to one number drawn from the whole table, which
                    // GetEnemyCharacterInfo then must take. Each opponent is drawn independently,
                    // so the same character can appear twice in red.
                    selectEnemyList.assign(1, RandomCharacterNo());
                    red.push_back(GetEnemyCharacterInfo(b.lv, b.weaponLv, b.skillLv));
                }
            }
            info->characterListBlue.push_back(blue);
            info->characterListRed.push_back(red);
            break;
        }
        case GameMode::Mode_1on1:
            info->winCount = 2;
            info->AIEnemy = false;
            // Tested again because BuildMatchInfo is public and can be called without
            // CanStartPlay.
            if (list.size() >= 2) {
                info->characterListBlue.push_back({OneOnOneFighter(list[0])});
                info->characterListRed.push_back({OneOnOneFighter(list[1])});
            }
            break;
        case GameMode::Mode_WorldTour: {
            info->AIEnemy = true;
            // Only the first selected character goes on the world tour; further entries of the
            // list are ignored.
            if (!list.empty()) info->characterListBlue.push_back({PlayerFighter(list[0])});
            info->selectRound = selectRound;
            GameMatchInfo::Team red;
            if (const TableWorldTourInfo* row = TableManager::instance()->GetWorldTourInfo(selectRound)) {
                info->stageNo = row->StageNo;
                for (const TableWorldTourEnemyInfo& e : row->EnemyInfo) {
                    // Entries without a valid character number are empty places in the round's row
                    // and add no fighter.
                    if (e.CharacterNo < 1) continue;
                    red.push_back(Fighter(e.CharacterNo, e.CharacterLv, e.CharacterWeaponLv, e.CharacterSkillType,
                                          e.CharacterSkillLv, e.CharacterAILv));
                }
            }
            info->characterListRed.push_back(red);
            break;
        }
        case GameMode::Mode_TagMatch: {
            info->AIEnemy = true;
            RefillCharacterPool();
            const int n = static_cast<int>(list.size());
            selectAILvList.clear();
            // One AI level for each opponent but the last, the first n / 2 of them 2 and the rest
            // 6. Five fighters give 2, 2, 6, 6.
            for (int i = 0; i < n - 1; ++i) selectAILvList.push_back(i < n / 2 ? 2 : 6);
            GameMatchInfo::Team blue, red;
            for (int no : list) blue.push_back(PlayerFighter(no));
            for (int i = 0; i < n; ++i) {
                const auto& b = blue[static_cast<size_t>(i)];
                GamePlayCharacterInfo f = GetEnemyCharacterInfo(b.lv, b.weaponLv, b.skillLv);
                if (i < n - 1) {
                    const int count = static_cast<int>(selectAILvList.size());
                    const int at = count > 1 ? world().matchRandom().Range(0, count - 1) : 0;
                    // Replaces the AI level computed by GetEnemyCharacterInfo. The list holds n -
                    // 1 entries for n - 1 fighters and each is erased once used, so it cannot be
                    // empty here.
                    f.aiLv = selectAILvList[static_cast<size_t>(at)];
                    selectAILvList.erase(selectAILvList.begin() + at);
                } else {
                    // The last opponent does not draw and always fights at AI level 6.
                    f.aiLv = 6;
                }
                red.push_back(f);
            }
            info->characterListBlue.push_back(blue);
            info->characterListRed.push_back(red);
            break;
        }
        case GameMode::Mode_BattleNew: {
            info->AIEnemy = true;
            GameMatchInfo::Team blue;
            for (int no : list) blue.push_back(PlayerFighter(no));
            info->characterListBlue.push_back(blue);
            FillLeague(*info, blue, false);
            break;
        }
        case GameMode::Mode_Battle3VS3: {
            info->winCount = 1;
            info->AIEnemy = true;
            GameMatchInfo::Team blue;
            for (int no : list) {
                GamePlayCharacterInfo f = PlayerFighter(no);
                f.aiLv = 6;
                blue.push_back(f);
                // Each fighter is a team of its own, and FillLeague does the same for red: three
                // selected characters make three teams of one on either side. The flat blue list
                // is kept only as the measure for the opponents.
                info->characterListBlue.push_back({f});
            }
            FillLeague(*info, blue, true);
            break;
        }
        case GameMode::Mode_BattleSurvival: {
            info->winCount = 1;
            info->AIEnemy = true;
            if (!list.empty()) {
                GamePlayCharacterInfo f = PlayerFighter(list[0]);
                f.aiLv = 6;
                info->characterListBlue.push_back({f});
            }
            // Every survival opponent becomes a separate red team under its own nickname, in the
            // order of the record, against a single blue fighter.
            if (survivalModeEnemyInfo)
                for (const SurvivalModeCharacterInfo& o : survivalModeEnemyInfo->characterInfo) {
                    GamePlayCharacterInfo f = MemberFighter(o.charcterInfo, 6);
                    f.nickName = o.nickName;
                    info->characterListRed.push_back({f});
                }
            break;
        }
    }
    // The pools serve one set-up only. Left empty, they are refilled from the tables by the next
    // one.
    selectEnemyList.clear();
    selectSkillList.clear();
    selectAILvList.clear();
    return info;
}

void GameManager::StartPlay() {
    UIManager* ui = UIManager::instance();
    GamePlayManager* match = world().FindObjectOfType<GamePlayManager>(true);
    // Refused before the page changes, so the player never stands on an empty battle page.
    if (!CanStartPlay() || !match || !play_) {
        eng::Log::Error("GameManager: the match cannot be set up from the lobby's selections");
        if (UIPopupManager* popups = ui->GetPopup()) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoMatchWord);
        return;
    }
    // The page and the scene objects are switched before the battle display and the match are
    // initialised below.
    ui->ChangeLobbyPage(UIPage::page_Play);
    if (CharacterSelectStage) CharacterSelectStage->SetActive(false);
    if (LobbyStage) LobbyStage->SetActive(false);
    if (GamePlay) GamePlay->SetActive(true);
    match->gameObject().root()->SetActive(true);
    // The result of the previous match must not carry over into this one.
    isGameEndResult = false;
    lastMatch_ = BuildMatchInfo();
    // Logged before InitPlay receives the shared set-up, so the line shows it as it was built.
    LogMatchSetUp(*lastMatch_, world().matchNumber());
    // Both levels are tested because reading [0][0] of an empty list is undefined;
    // battleCharacterNo then keeps its old value.
    if (!lastMatch_->characterListBlue.empty() && !lastMatch_->characterListBlue[0].empty())
        battleCharacterNo = lastMatch_->characterListBlue[0][0].characterNo;
    play_->Init();
    match->InitPlay(lastMatch_);
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayBattleBGSND();
    // A scripted run hands the player's side to the AI, so the match plays itself.
    if (eng::ScriptedAnswers::autoplay()) {
        // This has to come between InitPlay, which is given the set-up first, and PlayStart. The
        // loops stop at the shorter of the enabled players and the teams.
        const GameMatchInfo& info = *lastMatch_;
        for (size_t i = 0; i < match->blueEnabled().size() && i < info.characterListBlue.size(); ++i)
            match->blueEnabled()[i]->SetInitInfo(0, static_cast<int>(i), info.characterListBlue[i], true);
        // Red needs this only in 1on1, the one mode whose set-up has AIEnemy false.
        if (gameMode == GameMode::Mode_1on1)
            for (size_t i = 0; i < match->redEnabled().size() && i < info.characterListRed.size(); ++i)
                match->redEnabled()[i]->SetInitInfo(1, static_cast<int>(i), info.characterListRed[i], true);
    }
    match->PlayStart();
    UIMessage m;
    m.messageID = UIMessageDefine::UpdateMissionNotify;
    UIMessageProcess::instance()->ProcessMessage(m);
}
