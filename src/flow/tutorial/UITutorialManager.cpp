// The tutorial director's step machine: the entry points, entering a step and the taps that
// leave one. The steps' targets are set up in UITutorialManagerTargets.cpp.
#include "flow/tutorial/UITutorialManager.h"

#include <nlohmann/json.hpp>

#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/GameManager.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/TutorialProgress.h"

namespace {

constexpr const char* kNoData = "no data";

bool InRange(int stepNo, int first, int last) { return stepNo >= first && stepNo <= last; }

void ReadInts(const nlohmann::json& values, const char* key, std::vector<int>& out) {
    auto it = values.find(key);
    if (it == values.end() || !it->is_array()) return;
    out.clear();
    for (const auto& v : *it)
        if (v.is_number_integer()) out.push_back(v.get<int>());
}

// One path, or a list of them tried in order.
void ReadPath(const nlohmann::json& values, const char* key, std::vector<std::string>& out) {
    auto it = values.find(key);
    if (it == values.end()) return;
    out.clear();
    if (it->is_string()) out.push_back(it->get<std::string>());
    if (it->is_array())
        for (const auto& v : *it)
            if (v.is_string()) out.push_back(v.get<std::string>());
}

}  // namespace

void UITutorialManager::Load(const nlohmann::json& values) {
    ReadInts(values, "DescCode", DescCode);
    ReadInts(values, "DescCodeGameFail", DescCodeGameFail);
    ReadInts(values, "DescCodeBattleMode", DescCodeBattleMode);
    if (auto it = values.find("TextBoxSizes"); it != values.end() && it->is_array()) {
        TextBoxSizes.clear();
        for (const auto& v : *it)
            if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
                TextBoxSizes.push_back({v[0].get<float>(), v[1].get<float>()});
    }
    const std::pair<const char*, Paths*> paths[] = {
        {"ButtonMode3", &ButtonMode3},
        {"WorldTourRound", &WorldTourRound},
        {"ButtonCharacterSelect", &ButtonCharacterSelect},
        {"ButtonUpgrade", &ButtonUpgrade},
        {"ButtonSkillEquip", &ButtonSkillEquip},
        {"ButtonPlay", &ButtonPlay},
        {"ButtonUpgradeWeapon", &ButtonUpgradeWeapon},
        {"ButtonBack", &ButtonBack},
        {"ButtonAttack", &ButtonAttack},
        {"ButtonAttackBlue", &ButtonAttackBlue},
        {"ButtonAttackRed", &ButtonAttackRed},
        {"ButtonOpenChest", &ButtonOpenChest},
        {"ButtonOpenChest2", &ButtonOpenChest2},
    };
    for (const auto& [key, field] : paths) ReadPath(values, key, *field);
}

void UITutorialManager::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    Blocker = shell::BindObject(g, "Blocker");
    BlockerImage = shell::Bind<eng::Image>(g, "Blocker");
    ButtonParent = shell::BindObject(g, "ButtonParent");
    Arrow01 = shell::BindObject(g, "ButtonParent/Arrow01");
    Arrow02 = shell::BindObject(g, "ButtonParent/Arrow02");
    Description = shell::BindObject(g, "ButtonParent/Description");
    DescText = shell::Bind<eng::Text>(g, "ButtonParent/Description/DescText");
}

// Nothing shows until a tutorial starts; the layer itself stays on.
void UITutorialManager::Awake() {
    BindWidgets();
    BindMessage("OnClickBlocker", [this] { OnClickBlocker(); });
    for (eng::GameObject* g : {Blocker, Arrow01, Arrow02, Description}) shell::Show(g, false);
}

// A layer switched off (the screen going) takes nothing with it: every lifted control goes home.
void UITutorialManager::OnDisable() {
    wait_.Stop();
    target_.PutBack();
}

bool UITutorialManager::IsTutorialState() const {
    return GameManager::IsInstance() && GameManager::instance()->IsTutorialState();
}

bool UITutorialManager::IsTutorialGameFailState() const {
    return GameManager::IsInstance() && GameManager::instance()->IsTutorialGameFailState();
}

bool UITutorialManager::BlockerShown() const { return Blocker && Blocker->activeInHierarchy(); }

bool UITutorialManager::BlockerDim() const {
    return BlockerShown() && BlockerImage && BlockerImage->color().a > 0.25f;
}

const std::string& UITutorialManager::descriptionText() const {
    static const std::string none;
    return DescText && Description && Description->activeSelf() ? DescText->text() : none;
}

// ---- entry points ----

void UITutorialManager::StartTutorial() {
    ShowLayer();
    step = 1;
    NextStep();
}

void UITutorialManager::ResumeTutorial(int fromStep) {
    ShowLayer();
    step = fromStep;
    NextStep();
}

void UITutorialManager::StartBattle() {
    step = 5;
    NextStep();
}

void UITutorialManager::EndBattle() {
    step = 7;
    NextStep();
}

void UITutorialManager::OpenChest() {
    step = 8;
    NextStep();
}

void UITutorialManager::OpenChest2() {
    step = 9;
    NextStep();
}

void UITutorialManager::SelectChestReward() {
    step = 10;
    NextStep();
}

void UITutorialManager::ReturnLobby() {
    step = 11;
    NextStep();
}

void UITutorialManager::StartGameFailTutorial() {
    ShowLayer();
    SetBlocker(kClearAlpha);
}

void UITutorialManager::OpenGameFailChest() {
    step = 101;
    NextStep();
}

void UITutorialManager::SelectChestReward2() {
    step = 102;
    NextStep();
}

void UITutorialManager::ReturnLobby2() {
    step = 103;
    NextStep();
}

void UITutorialManager::ReturnLobby3() {
    step = 106;
    NextStep();
}

void UITutorialManager::StartBattleModeTutorial() {
    ShowLayer();
    SetBlocker(kClearAlpha);
    step = 201;
    NextStep();
}

// ---- entering a step ----

// A new step overtakes whatever the last one still had going: its wait is stopped before it sets
// anything up, and its lifted control or copy goes home, so nothing is set up twice and nothing
// stays lifted behind the blocker.
void UITutorialManager::CancelPending() {
    wait_.Stop();
    target_.PutBack();
    targetMissing_ = false;
    for (eng::GameObject* g : {Arrow01, Arrow02, Description}) shell::Show(g, false);
}

void UITutorialManager::NextStep() {
    BindWidgets();
    CancelPending();
    // A running step always has its blocker up, even after a step without a target let it down.
    if (step != 0) shell::Show(Blocker, true);
    Pointer p;
    if (PointerStep(step, p)) {
        EnterPointer(p);
        return;
    }
    switch (step) {
        case 5: EnterAttackLesson(); break;
        case 6: EnterFreeAttack(); break;
        case 7:
            // The match is over (the lifted attack buttons went home above): an interrupted run
            // goes on from the lobby, never through this match and its chest again.
            if (IsTutorialState()) TutorialProgress::Save(kAfterMatchStep);
            break;
        case 15:
        case 106: EnterClosing(0, false); break;
        case 204: EnterClosing(kLeagueWait, true); break;
        default: break;
    }
}

void UITutorialManager::EnterPointer(const Pointer& p) {
    SetBlocker(kClearAlpha);
    wait_ = StartCoroutine(WaitStep(p.wait, p));
}

eng::Task UITutorialManager::WaitStep(float seconds, Pointer p) {
    co_await eng::Wait(seconds);
    ShowText(WordCode(step));
    SetBlocker(kDimAlpha);
    SetUpTarget(p);
    if (p.setsRunNext) runNext = true;
}

void UITutorialManager::EnterClosing(float before, bool dim) {
    if (!dim) {
        SetBlocker(kClearAlpha);
        ShowText(WordCode(step));
    }
    wait_ = StartCoroutine(Closing(before, dim, step));
}

eng::Task UITutorialManager::Closing(float before, bool dim, int closingStep) {
    if (dim) {
        co_await eng::Wait(before);
        ShowText(WordCode(closingStep));
        SetBlocker(kDimAlpha);
        runNext = false;
    }
    co_await eng::Wait(kClosingSeconds);
    EndOfTutorial(closingStep);
}

void UITutorialManager::EndOfTutorial(int closingStep) {
    shell::Show(Description, false);
    shell::Show(Blocker, false);
    if (GameManager::IsInstance()) {
        GameManager* game = GameManager::instance();
        if (closingStep == 15) {
            TutorialProgress::Clear();
            game->EndTutorial();
        } else if (closingStep == 106) {
            game->EndGameFailTutorial();
        } else {
            game->EndBattleModeNewTutorial();
        }
    }
    HideLayer();
}

// ---- taps ----

bool UITutorialManager::WaitsForEvent() const {
    switch (step) {
        case 4:
        case 8:
        case 9:
        case 10:
        case 101:
        case 102:
        case 105: return true;
        default: return false;
    }
}

void UITutorialManager::OnClickButtonCallback() {
    for (eng::GameObject* g : {Description, Arrow01, Arrow02}) shell::Show(g, false);
    target_.PutBack();
    if (WaitsForEvent()) SetBlocker(kClearAlpha);
    // The battle's attack button attacks by its own press: one tap is one attack.
    if (runNext) {
        runNext = false;
        ++step;
        NextStep();
    }
}

void UITutorialManager::OnClickBlocker() {
    if (targetMissing_) {
        // The step's control is not there: a tap on the screen stands in for it, and a step that
        // waits for another screen's event lets that screen be tapped until the event comes.
        targetMissing_ = false;
        const bool waits = WaitsForEvent();
        OnClickButtonCallback();
        if (waits) shell::Show(Blocker, false);
        return;
    }
    if (!runNext || !(step == 1 || step == 201 || step == 203)) return;
    runNext = false;
    ++step;
    NextStep();
}

// ---- the layer ----

void UITutorialManager::ShowLayer() {
    BindWidgets();
    gameObject().SetActive(true);
    shell::Show(Blocker, true);
}

void UITutorialManager::HideLayer() {
    CancelPending();
    shell::Show(Blocker, false);
    gameObject().SetActive(false);
}

void UITutorialManager::SetBlocker(int alpha) {
    if (!BlockerImage) return;
    eng::Color c = BlockerImage->color();
    c.a = static_cast<float>(alpha) / 255.0f;
    BlockerImage->SetColor(c);
}

int UITutorialManager::WordCode(int stepNo) const {
    auto entry = [](const std::vector<int>& codes, int index) {
        return index >= 0 && index < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(index)] : -1;
    };
    if (InRange(stepNo, 1, 15)) return entry(DescCode, stepNo - 1);
    if (InRange(stepNo, 101, 106)) return entry(DescCodeGameFail, stepNo - 101);
    if (InRange(stepNo, 201, 204)) return entry(DescCodeBattleMode, stepNo - 201);
    return -1;
}

void UITutorialManager::ShowText(int code) {
    shell::Show(Description, true);
    if (DescText) {
        const TableManager* tables = TableManager::instance();
        if (const LanguageInfo* word = code >= 0 ? tables->GetLanguageWord(code, tables->DisplayLanguage()) : nullptr) {
            DescText->SetText(word->Text);
            DescText->SetWordFontSize(word->FontSize);
        } else {
            DescText->SetText(kNoData);
        }
    }
    // Near the middle until a step's pointer moves it out of the control's way.
    if (ButtonParent) PlaceText(ButtonParent->position().xy(), {});
}
