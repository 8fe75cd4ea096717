/*
 * Shows a match by finding the layout's widgets once and then showing, hiding and filling them as
 * calls come in. Awake resolves the widgets, wires the buttons and builds the pools; InitPlay
 * resets the display for a match and lays it out for the mode read from the game flow. Each
 * decided round goes through ReadyNextGame, and EndGame puts up the final banners. The two teams
 * are two UIPlaySide objects chosen by kBlue or kRed.
 */
#include "battle/display/UIPlay.h"

#include "battle/display/UIPlayBattleSkillInfo.h"
#include "battle/display/UIPlayKeys.h"
#include "battle/display/UIPlay_PopupBattleReady.h"
#include "battle/display/UIPopup_Revive.h"
#include "core/LocalizeManager.h"
#include "core/UIButtonEvent.h"
#include "core/UILocalize.h"
#include "data/tables/TableManager.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "engine/util/Log.h"
#include "widgets/UIFind.h"

namespace {

// The template counts too, so a side's damage pool holds up to 11 entries and its overhead bar
// pool up to 5.
constexpr int kDamagePoolCopies = 10;
constexpr int kOverheadBarCopies = 4;

// The template (first entry, hidden) and hidden copies of it under the same parent.
std::vector<eng::GameObject*> MakePool(eng::World& world, eng::GameObject* templ, int copies) {
    // The template stays entry 0 with the copies behind it. A null template gives an empty pool
    // and a failed clone ends the loop early, so users must go by the list's size and not by the
    // constants.
    std::vector<eng::GameObject*> pool;
    if (!templ) return pool;
    templ->SetActive(false);
    pool.push_back(templ);
    for (int i = 0; i < copies; ++i) {
        eng::GameObject* copy = eng::Templates::Clone(world, *templ, templ->parent());
        if (!copy) break;
        copy->SetActive(false);
        pool.push_back(copy);
    }
    return pool;
}

}  // namespace

// The widgets come first because BindHandlers attaches to the attack buttons that ResolveWidgets
// finds.
void UIPlay::Awake() {
    ResolveWidgets();
    BindHandlers();
    MakePools();
    // The callback only raises a flag, so nothing in the match changes from inside the input call.
    backKey = eng::Input::OnBack([this] { backPressed = true; });
}

// The back key callback captures this object, so the subscription has to end with it.
void UIPlay::OnDestroy() { backKey.Cancel(); }

// Every widget is required: a layout without one fails the content test.
void UIPlay::ResolveWidgets() {
    const eng::GameObject& g = gameObject();
    blue.Resolve(g, "Blue");
    red.Resolve(g, "Red");
    StartCountPlate = eng::BindWidget<eng::GameObject>(g, "StartCountPlate");
    StartCount = eng::BindWidget<eng::Text>(g, "StartCountPlate/StartCount");
    // Read before any countdown text is shown, because SetStartCount goes back to this size for
    // plain text.
    if (StartCount) startCountFontSize = StartCount->fontSize();
    RoundTitle = eng::BindWidget<eng::Text>(g, "Pop_GameResult/RoundTitle");
    HP_RedBase = eng::BindWidget<eng::GameObject>(g, "HP_RedBase");
    HP_BlueBonus = eng::BindWidget<eng::Slider>(g, "HP_BlueBase/HP_BlueBonus");
    Pop_GameResult = eng::BindWidget<eng::GameObject>(g, "Pop_GameResult");
    Result_RedWin = eng::BindWidget<eng::GameObject>(g, "Pop_GameResult/Result_RedWin");
    Result_RedLose = eng::BindWidget<eng::GameObject>(g, "Pop_GameResult/Result_RedLose");
    Result_BlueWin = eng::BindWidget<eng::GameObject>(g, "Pop_GameResult/Result_BlueWin");
    Result_BlueLose = eng::BindWidget<eng::GameObject>(g, "Pop_GameResult/Result_BlueLose");
    Result_RedScore = eng::BindWidget<eng::GameObject>(g, "Pop_GameResult/Result_RedScore");
    Result_BlueScore = eng::BindWidget<eng::GameObject>(g, "Pop_GameResult/Result_BlueScore");
    Result_Exit = eng::BindWidget<eng::GameObject>(g, "Pop_GameResult/Result_Exit");
    Pop_GamePause = eng::BindWidget<eng::GameObject>(g, "Pop_GamePause");
    Pop_GameRevive = eng::BindWidget<eng::GameObject>(g, "Pop_GameRevive");
    Button_Pause = eng::BindWidget<eng::GameObject>(g, "Button_Pause");
    HPBonusUI = eng::BindWidget<eng::GameObject>(g, "HPBonusUI");
    battleReadyPopup = eng::BindWidget<UIPlay_PopupBattleReady>(g, "battleReadyPopup");
    for (int i = 0; i < 3; ++i)
        battleSkillInfo[i] = eng::BindWidget<UIPlayBattleSkillInfo>(g, "battleSkillInfo" + std::to_string(i));
    ModeSurvivalUI = eng::BindWidget<eng::GameObject>(g, "ModeSurvivalUI");
    DuelUI = eng::BindWidget<eng::GameObject>(g, "ModeSurvivalUI/DuelUI");
    ButtonExitNow = eng::BindWidget<eng::GameObject>(g, "ModeSurvivalUI/ButtonExitNow");
}

// The screen's buttons name these handlers; the attack buttons act on press, not on release.
void UIPlay::BindHandlers() {
    BindMessage("OnSkill01_PlayerRed", [this] { OnSkill01_PlayerRed(); });
    BindMessage("OnSkill01_PlayerBlue", [this] { OnSkill01_PlayerBlue(); });
    BindMessage("OnSkill02_PlayerRed", [this] { OnSkill02_PlayerRed(); });
    BindMessage("OnSkill02_PlayerBlue", [this] { OnSkill02_PlayerBlue(); });
    BindMessage("OnGamePause", [this] { OnGamePause(); });
    BindMessage("OnGameContinue", [this] { OnGameContinue(); });
    BindMessage("OnExitGame", [this] { OnExitGame(); });
    BindMessage("OnExitSurvivalMode", [this] { OnExitSurvivalMode(); });
    // The attack buttons do not go through the named messages: each gets its own press component
    // that calls the handler directly.
    if (red.attack) red.attack->AddComponent<UIButtonEvent>()->OnPressDown = [this] { OnAttack_PlayerRed(); };
    if (blue.attack) blue.attack->AddComponent<UIButtonEvent>()->OnPressDown = [this] { OnAttack_PlayerBlue(); };
}

void UIPlay::MakePools() {
    for (UIPlaySide* s : {&blue, &red}) {
        // The side is told by its address, which then picks the blue or red template names.
        const bool isBlue = s == &blue;
        s->damageList = MakePool(world(), UIFind::Object(gameObject(), isBlue ? "DamageUIBlue" : "DamageUIRed"),
                                 kDamagePoolCopies);
        s->hpuiList = MakePool(world(), UIFind::Object(gameObject(), isBlue ? "HPUI_Blue" : "HPUI_Red"),
                               kOverheadBarCopies);
    }
}

eng::GameObject* UIPlay::widget(const std::string& name) const { return UIFind::Object(gameObject(), name); }

UIPlayBattleSkillInfo* UIPlay::skillPanel(int index) const {
    // Indexes 0 to 2 are valid; others give null instead of reading past the array.
    return index >= 0 && index < 3 ? battleSkillInfo[index] : nullptr;
}

// Quiets the screen before a match. Unlike InitPlay it hides the pause button as well, and it
// leaves bars, names and counters alone.
void UIPlay::Init() {
    for (auto* g : {Pop_GamePause, Pop_GameResult, Button_Pause, Pop_GameRevive}) UIFind::Show(g, false);
    CloseBattleReady();
}

// Clears what an earlier match may have left, so the same display can be used for match after
// match. The mode is read after the general reset and decides the rest of the layout.
void UIPlay::InitPlay(int gameCount, const std::vector<int>& blueList, const std::vector<int>& redList) {
    for (auto* g : {Pop_GamePause, Pop_GameResult, Result_Exit, Pop_GameRevive, HPBonusUI, ModeSurvivalUI, DuelUI,
                    ButtonExitNow})
        UIFind::Show(g, false);
    CloseBattleReady();
    UIFind::Show(Button_Pause, true);
    // The trailing bar is set together with the front one, so that no gap between them is left
    // over from the last match.
    for (eng::Slider* bar : {blue.hp, blue.hpTrail, red.hp, red.hpTrail}) UIFind::SetSlider(bar, 100);
    UIFind::SetSlider(HP_BlueBonus, 0);
    gameEnd = false;
    battleModeSkillUIIndex = 2;
    // ReadyNextGame raises this count and titles the round after it, so a count left from an
    // earlier match would give wrong round numbers.
    roundsDecided = 0;
    SetStartCount("");
    for (UIPlaySide* s : {&blue, &red}) {
        // Movements still running from the last match are stopped here, or they could go on
        // changing bars that have just been reset.
        s->hpBarTimer.Stop();
        for (eng::Coroutine& move : s->hpuiMoves) move.Stop();
        for (auto* bar : s->hpuiList) bar->SetActive(false);
        if (s->name) s->name->SetText("");
    }
    // This must come before LayoutForMode, which hides the bar again for survival; the other modes
    // rely on it being shown here.
    UIFind::Show(HP_RedBase, true);
    const GameMode mode = Mode();
    LayoutForMode(mode, gameCount);
    // These two modes show score pips and keep the character rows hidden, so they need no
    // portraits.
    if (mode != GameMode::Mode_Battle && mode != GameMode::Mode_1on1) {
        SetCharacterList(kBlue, blueList);
        SetCharacterList(kRed, redList);
    }
    for (auto* panel : battleSkillInfo)
        if (panel) panel->gameObject().SetActive(false);
}

// Chooses between score pips, for Mode_Battle and Mode_1on1, and character rows, for the other
// modes. The game count matters only with pips. Survival leaves out red's row, stars and bar.
void UIPlay::LayoutForMode(GameMode mode, int gameCount) {
    RelabelBanners(mode == GameMode::Mode_1on1);
    const bool pips = mode == GameMode::Mode_Battle || mode == GameMode::Mode_1on1;
    if (pips) {
        blue.ShowPipFrames(gameCount);
        red.ShowPipFrames(gameCount);
    } else {
        for (auto* g : {blue.scoreBase, blue.score, red.scoreBase, red.score}) UIFind::Show(g, false);
    }
    const bool duel = mode == GameMode::Mode_1on1;
    const bool team = mode == GameMode::Mode_Battle3VS3;
    const bool survival = mode == GameMode::Mode_BattleSurvival;
    // The first flag is set in the local duel alone, the second outside the duel and the team
    // battle. Survival, for example, gives blue false and true but red false and false, while a
    // team battle gives both sides false twice.
    blue.ShowPanels(duel, !duel && !team);
    red.ShowPanels(duel, !duel && !team && !survival);
    if (!team) {
        if (blue.skillButton) blue.skillButton->raycastTarget = true;
        // Red's skill button takes touches only in the local duel, where a second player uses it.
        if (red.skillButton) red.skillButton->raycastTarget = duel;
    }
    UIFind::Show(blue.characterRow, !pips);
    UIFind::Show(red.characterRow, !pips && !survival);
    UIFind::Show(blue.characterLvBase, !team);
    UIFind::Show(red.characterLvBase, !team && !survival);
    if (survival) UIFind::Show(HP_RedBase, false);
    // Against the AI the player has one attack and one skill button (the left attack button is
    // the skill), so the skill icons are the local duel's alone.
    for (UIPlaySide* s : {&blue, &red})
        if (s->skillButton) UIFind::Show(&s->skillButton->gameObject(), duel);
    ShowKeyLabels(mode);
}

// The left attack button is blue's attack in the local duel and the player's skill otherwise: its
// key cap and picture say which. In the duel each player's keys sit on their own side of the
// keyboard (blue A and S, red L and K).
void UIPlay::ShowKeyLabels(GameMode mode) {
    const bool duel = mode == GameMode::Mode_1on1;
    auto cap = [](eng::GameObject* button, std::string_view key) {
        if (!button) return;
        if (eng::GameObject* label = UIFind::Object(*button, "Label"))
            if (auto* text = label->GetComponent<eng::Text>()) text->SetText(std::string(key));
    };
    cap(blue.attack, duel ? UIPlayKeys::kDuelBlueAttack : UIPlayKeys::kSkill);
    cap(red.attack, duel ? UIPlayKeys::kDuelRedAttack : UIPlayKeys::kAttack);
    // The duel's blue attack button wears the attack picture of its red twin.
    auto* blueImage = blue.attack ? blue.attack->GetComponent<eng::Image>() : nullptr;
    auto* redImage = red.attack ? red.attack->GetComponent<eng::Image>() : nullptr;
    if (!blueImage || !redImage) return;
    // The layout's own picture is saved once, before the line below can replace it. Without the
    // copy, a match after a duel could not get the skill picture back.
    if (blueAttackSprite_.empty()) blueAttackSprite_ = blueImage->sprite();
    blueImage->SetSprite(duel ? redImage->sprite() : blueAttackSprite_);
}

void UIPlay::SetCharacterList(int s, const std::vector<int>& characterNos) {
    // Other side numbers have to be turned away first, since the choice below would take each of
    // them for red.
    if (s != kBlue && s != kRed) return;
    std::vector<std::string> sprites;
    for (int no : characterNos) sprites.push_back(TableManager::instance()->GetCharacterUI(no));
    (s == kBlue ? blue : red).SetCharacterList(sprites);
}

void UIPlay::SetCharacterInfo(int s, int lv, int weaponNo, int weaponLv, int skillNo, int skillLv) {
    if (s != kBlue && s != kRed) return;
    TableManager* tables = TableManager::instance();
    // A skill number of 0 or less means no skill: the table is not asked and the side gets an
    // empty sprite name.
    const std::string skillSprite = skillNo > 0 ? tables->GetSkillUI(skillNo) : std::string();
    (s == kBlue ? blue : red).SetCharacterInfo(lv, tables->GetWeaponUI(weaponNo), weaponLv, skillNo, skillSprite, skillLv);
}

void UIPlay::SetPlayerName(int s, const std::string& text) {
    if (s != kBlue && s != kRed) return;
    if (eng::Text* t = (s == kBlue ? blue : red).name) t->SetText(text);
}

void UIPlay::ReadyGame() {
    UIFind::Show(Pop_GameResult, false);
    // Both kinds of cooldown fill are emptied whatever the mode, so a round does not open with the
    // last one's cooldown showing.
    for (eng::Image* fill : {blue.coolTime, red.coolTime, blue.coolTimePVE, red.coolTimePVE}) UIFind::SetFill(fill, 0);
    for (auto* panel : battleSkillInfo)
        if (panel) panel->Reset();
}

void UIPlay::ReadyNextGame(int defeatedSide, int blueScore, int redScore) {
    // The shorter overload counts the round and shows the banners; this one adds the pips. Calling
    // both for one round would count it twice.
    ReadyNextGame(defeatedSide);
    blue.LightPips(blueScore);
    red.LightPips(redScore);
}

// A defeated blue means the red side scored the round.
void UIPlay::ReadyNextGame(int defeatedSide) {
    UIFind::Show(Pop_GameResult, true);
    ++roundsDecided;
    // After the first decided round the count is 1, so the title names round 2, the one about to
    // start.
    ShowRoundTitle(roundsDecided + 1);
    // Win and lose banners belong to the end of the match, so between rounds all four are off.
    for (auto* g : {Result_RedWin, Result_RedLose, Result_BlueWin, Result_BlueLose}) UIFind::Show(g, false);
    if (defeatedSide != kBlue && defeatedSide != kRed) return;
    UIFind::Show(Result_RedScore, defeatedSide == kBlue);
    UIFind::Show(Result_BlueScore, defeatedSide == kRed);
}

void UIPlay::SetNextPlayCharacter(int s, int used, const std::vector<GamePlayCharacterInfo>& list) {
    if (s != kBlue && s != kRed) return;
    std::vector<std::string> sprites;
    // Skips the characters already used: with a list of three and used 1, the last two are shown.
    // A negative count is taken as 0, and a count at or past the end gives an empty row.
    for (size_t i = used < 0 ? 0 : static_cast<size_t>(used); i < list.size(); ++i)
        sprites.push_back(TableManager::instance()->GetCharacterUI(list[i].characterNo));
    (s == kBlue ? blue : red).SetCharacterList(sprites);
}

// The match is decided: the final banner is up.
void UIPlay::EndGame(int defeatedSide, int blueScore, int redScore) {
    // The flag stays up until the next InitPlay lowers it.
    gameEnd = true;
    UIFind::Show(Pop_GameResult, true);
    UIFind::Show(Result_RedScore, false);
    UIFind::Show(Result_BlueScore, false);
    // The title announces a coming round and now there is none. ShowRoundTitle switches it on
    // again when it is next needed.
    if (RoundTitle) RoundTitle->gameObject().SetActive(false);
    CloseBattleReady();
    blue.LightPips(blueScore);
    red.LightPips(redScore);
    ShowFinalBanners(defeatedSide);
}

// Two people at one keyboard are both "you": their banners name 1P and 2P instead.
void UIPlay::RelabelBanners(bool localDuel) {
    struct Banner {
        eng::GameObject* object;
        int word, duelWord;
    };
    // Each banner has its usual word code first and the local duel's second: Result_BlueWin uses
    // 9102 normally and 9114 in a duel.
    const Banner banners[] = {{Result_BlueWin, 9102, 9114}, {Result_RedWin, 9104, 9115}, {Result_BlueLose, 9103, 9116},
                              {Result_RedLose, 9105, 9117}, {Result_BlueScore, 9106, 9118}, {Result_RedScore, 9107, 9119}};
    LocalizeManager* words = LocalizeManager::IsInstance() ? LocalizeManager::instance() : nullptr;
    for (const Banner& b : banners) {
        eng::GameObject* word = b.object ? b.object->FindChild("Word") : nullptr;
        auto* label = word ? word->GetComponent<UILocalize>() : nullptr;
        if (!label) continue;
        // The code is written for both cases, so duel wording does not stay on the banners in a
        // later match of another mode. Without a LocalizeManager the code is still stored, but the
        // label is not refreshed here.
        label->WordCode = localDuel ? b.duelWord : b.word;
        if (words) label->SetLanguage(words->currentLanguage());
    }
}

void UIPlay::ShowFinalBanners(int defeatedSide) {
    if (defeatedSide != kBlue && defeatedSide != kRed) return;
    // The banners go in pairs: with blue defeated, Result_RedWin and Result_BlueLose show and the
    // other two are hidden. An unknown side has already returned and changes none of them.
    const bool redWon = defeatedSide == kBlue;
    UIFind::Show(Result_RedWin, redWon);
    UIFind::Show(Result_BlueLose, redWon);
    UIFind::Show(Result_BlueWin, !redWon);
    UIFind::Show(Result_RedLose, !redWon);
}

void UIPlay::DisableGameResult() { UIFind::Show(Pop_GameResult, false); }

// Sets the pips alone, without counting a round or opening the result panel.
void UIPlay::ResetPlayScore(int blueScore, int redScore) {
    blue.LightPips(blueScore);
    red.LightPips(redScore);
}

void UIPlay::SetStartCount(const std::string& text) {
    // Empty text takes the whole plate away, which is how InitPlay clears an old countdown.
    if (StartCountPlate) StartCountPlate->SetActive(!text.empty());
    if (!StartCount) return;
    // The cue is matched by its exact text, so it has to stay equal to what the match controller
    // sends. Without a LocalizeManager the cue itself is shown as plain text.
    if (text == kFightCue && LocalizeManager::IsInstance()) {
        LocalizeManager::instance()->SetWordText(*StartCount, kFightWord);
        return;
    }
    // Plain steps get the layout's font size back, whatever the last word shown left on the label.
    StartCount->SetFontSize(startCountFontSize);
    StartCount->SetText(text);
}

void UIPlay::ShowRoundTitle(int round) {
    if (!RoundTitle) return;
    RoundTitle->gameObject().SetActive(true);
    // With no LocalizeManager the word is a default one with empty text, and the title ends up as
    // the bare number.
    const LanguageInfo word = LocalizeManager::IsInstance() ? LocalizeManager::instance()->Word(kRoundWord) : LanguageInfo{};
    if (word.FontSize > 0) RoundTitle->SetWordFontSize(word.FontSize);
    std::string title = word.Text;
    const std::string number = std::to_string(round);
    // The three characters of the placeholder give way to the number, so "Round {0}" with 2
    // becomes "Round 2". A translation without the placeholder is replaced by the number alone.
    if (const size_t at = title.find("{0}"); at != std::string::npos)
        title.replace(at, 3, number);
    else
        title = number;
    RoundTitle->SetText(title);
}

void UIPlay::OpenPopupRevive(int type, ReviveAnswer answer) {
    UIFind::Show(Pop_GameRevive, true);
    UIPopup_Revive* popup = Pop_GameRevive ? Pop_GameRevive->GetComponentInChildren<UIPopup_Revive>(true) : nullptr;
    if (popup) {
        // The answer is moved away only on this path, which then returns, so the code below still
        // holds it when there is no popup.
        popup->SetInfo(type, std::move(answer));
        return;
    }
    // Without the offer panel the match must not wait for an answer that never comes.
    eng::Log::Error("The revive panel is missing: the offer is declined");
    UIFind::Show(Pop_GameRevive, false);
    if (answer) answer(0);
}

void UIPlay::ShowAddBonusHP() {
    UIFind::Show(HPBonusUI, true);
    // The wait runs as a coroutine on this component, so the call returns at once and the panel
    // goes away 2 seconds later.
    ShowWait(2, [this] { UIFind::Show(HPBonusUI, false); });
}

void UIPlay::OpenBattleReady(const GameMatchInfo& match, int myRank) {
    if (!battleReadyPopup) return;
    battleReadyPopup->gameObject().SetActive(true);
    battleReadyPopup->SetInfo(match, myRank);
}

void UIPlay::CloseBattleReady() {
    if (battleReadyPopup) battleReadyPopup->gameObject().SetActive(false);
}

void UIPlay::ShowWait(float seconds, std::function<void()> callback) { StartCoroutine(WaitThen(seconds, std::move(callback))); }

// The callback is taken by value so that the coroutine owns it across the wait; a reference to the
// caller's object could be dead by the time it resumes.
eng::Task UIPlay::WaitThen(float seconds, std::function<void()> callback) {
    co_await eng::Wait(seconds);
    if (callback) callback();
}

GameMode UIPlay::Mode() const {
    // With no game flow in reach the screen behaves as in Mode_Battle, so layout code gets a
    // usable mode either way.
    IPlayFlow* flow = flowLink.Get(world());
    return flow ? flow->GetGameMode() : GameMode::Mode_Battle;
}

// Asked for at each use, so callers should not store the pointer.
IPlayControls* UIPlay::Controls() { return controlsLink.Get(world()); }
