#include "flow/GameManager.h"

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "battle/display/UIPlay.h"
#include "battle/effects/EffectManager.h"
#include "battle/match/GamePlayManager.h"
#include "battle/ports/BattlePorts.h"
#include "ports/INetworkReachability.h"
#include "battle/result/GamePlayResult.h"
#include "battle/skills/SkillManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/config/GameConfigDownloader.h"
#include "data/save/CountryCode.h"
#include "data/save/GenerateUserIndex.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/host/Analytics.h"
#include "engine/host/Notifications.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/UiRoot.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/tutorial/TutorialProgress.h"
#include "flow/tutorial/UITutorialManager.h"
#include "lobby/UIMain.h"
#include "lobby/training/LobbyCharacterStage.h"
#include "lobby/fighters/LobbyCharacter.h"
#include "lobby/training/LobbyCharacterStageList.h"
#include "online/league/BattleModeComs.h"
#include "online/rank/RankDataManager.h"
#include "platform/AdManager.h"
#include "popups/settings/UIPopup_ChangeNickName.h"
#include "platform/BannerManager.h"
#include "platform/GameInfoCollector.h"

namespace {

// Taken when the program's statics are made, which is as close to launch as the game can see.
const auto kLaunch = std::chrono::steady_clock::now();

void LogSince(const char* what) { eng::Log::Info(fmt::format("{}{:.3f}", what, GameManager::SecondsSinceLaunch())); }

void Broadcast(UIMessageDefine id, int param1 = 0) {
    UIMessage m;
    m.messageID = id;
    m.param1 = param1;
    UIMessageProcess::instance()->ProcessMessage(m);
}

// The player's standing on the board, asked under the current name; the lobby hears when it is in.
void AskMyRank() {
    RankDataManager::instance()->RequestGetMyRank(UserDataManager::instance()->GetFullUserKey(),
                                                  [](int) { Broadcast(UIMessageDefine::MyRankLoad); });
}

bool NetworkReachable() {
    INetworkReachability* network = BattlePorts::Network();
    return network && network->IsReachable();
}

}  // namespace

double GameManager::SecondsSinceLaunch() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kLaunch).count();
}

void GameManager::OnCreate() {
    SceneSingleton::OnCreate();
    // The saved language names every word from the first frame on, before the start-up's switch.
    TableManager::instance()->SetLanguageSource([] {
        return static_cast<LanguageType>(UserDataManager::instance()->GetLanguageType());
    });
    FindStages();
}

// The stages may come after this object in the screen: what is not there at creation is looked
// up again at start, when the whole screen exists.
void GameManager::FindStages() {
    if (!GamePlay) GamePlay = world().Find("GamePlay");
    if (!CharacterSelectStage) CharacterSelectStage = world().Find("CharacterSelectStage");
    if (!LobbyStage) LobbyStage = world().Find("LobbyStage");
}

LanguageType GameManager::GetLanguageType() const {
    return static_cast<LanguageType>(UserDataManager::instance()->GetLanguageType());
}

// The start-up of the game screen, in its fixed order.
void GameManager::Start() {
    if (startUpDone_) return;
    startUpDone_ = true;
    LogSince("GameManager Start ");
    FindStages();
    // The frame loop runs at a fixed 60 frames a second and the desktop never sleeps the screen.
    eng::Notifications::CancelAll();
    StartInit();
    GameInfoCollector::instance()->RequestGameState(2);
    const int day = TimeManager::instance()->GetCurrentDayUTC();
    eng::PrefsStore& prefs = eng::Prefs::Current();
    if (prefs.GetInt("CurrentDay", 0) != day) prefs.SetInt("CurrentDay", day);
}

void GameManager::StartInit() {
    LogSince("StartInit End ");
    UserDataManager* data = UserDataManager::instance();
    data->Load();
    UIManager* ui = UIManager::instance();
    ui->SetFlow(this);
    ui->FirstInit();
    BuildBattleScreen();
    EffectManager::instance()->InitEffect();
    if (!CharacterSelectStage) CharacterSelectStage = world().Find("CharacterSelectStage");
    if (!LobbyStage) LobbyStage = world().Find("LobbyStage");
    if (CharacterSelectStage) CharacterSelectStage->SetActive(false);
    if (LobbyStage) LobbyStage->SetActive(true);
    if (GamePlay) GamePlay->SetActive(false);
    // A rename whose answer was lost is settled first: the rank is asked under the right name.
    if (data->GetTutorialFinish())
        UIPopup_ChangeNickName::SettlePendingRename(AskMyRank);
    LogSince("TableManager Start ");
    eng::WeakRef<GameManager> self(this);
    TableManager::instance()->LoadGameTable([self] {
        if (GameManager* m = self.get()) m->TableFinish();
    });
}

void GameManager::TableFinish() {
    LogSince("TableManager End ");
    initReady = true;
    CheckIdleReward();
    LocalizeManager::instance()->ChangeLanguage(GetLanguageType());
    UserDataManager* data = UserDataManager::instance();
    data->CheckNewDailyMission();
    UIManager::instance()->InitUI();
    InitTrainingRooms();
    ShowLobbyPopup();
    GameConfigDownloader::instance()->StartLoadGameConfig();
    CreateUserKey(0);
    lastPlayWorldRound = data->GetCurrentWorldTourRoundNo();
    if (BannerManager::IsInstance()) {
        BannerManager::instance()->ShowLogo(false);
        BannerManager::instance()->ShowLoadingBar(false);
    }
    SoundManager::instance()->PlayGamePlay();
    // Saved-data notices of the start-up show above the lobby's first popups.
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->LobbyReady();
    ShowWait(kAdsInitSeconds, [] { AdManager::instance()->Init(UserDataManager::instance()->GetCountryCode()); });
    eng::Log::Info("GameManager: lobby ready");
}

// The battle's objects wait, switched off, under "GamePlay"; the display under its own UI root.
void GameManager::BuildBattleScreen() {
    if (play_) return;
    eng::World& w = world();
    eng::GameObject* root = w.CreateObject("UIRoot_Play");
    root->AddComponent<eng::UiRoot>()->sortOrder = 1;
    eng::GameObject* display = eng::Templates::Instantiate(w, "ui/battle/UIPlay", root);
    play_ = display ? display->GetComponent<UIPlay>() : nullptr;
    for (const char* path : {"battle/NinjaList", "battle/EffectManager", "weapons/WeaponManager", "skills/SkillManager"})
        eng::Templates::Instantiate(w, path);
    eng::GameObject* arena = eng::Templates::Instantiate(w, "arenas/BattleArena");
    if (!GamePlay) GamePlay = arena;
    auto* result = (GamePlay ? GamePlay : gameObject().root())->AddComponent<GamePlayResult>();
    GamePlayManager* match = w.FindObjectOfType<GamePlayManager>(true);
    if (!play_ || !match) {
        eng::Log::Error("The battle screen could not be built: matches cannot start");
        return;
    }
    play_->Init();
    play_->SetFlow(this);
    result->SetLinks(this, play_);
    match->SetLinks(play_, result, this, SkillManager::instance());
    UIManager::instance()->SetPlayUI(play_);
}

// The training rooms under the lobby stage get their cards once the lobby UI is up.
void GameManager::InitTrainingRooms() {
    rooms_ = world().FindObjectOfType<LobbyCharacterStageList>(true);
    if (!rooms_) return;
    UIMain* main = UIManager::instance()->GetMainUI();
    rooms_->InitStage(main ? main->stageSlots() : nullptr, main ? main->GetStageList() : nullptr);
}

void GameManager::OpenByHand() {
    startUpDone_ = true;
    initReady = true;
    UIManager::instance()->SetFlow(this);
    BuildBattleScreen();
    EffectManager::instance()->InitEffect();
    if (GamePlay) GamePlay->SetActive(false);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveIdleRewardInfo();
        ReserveNotificationMessage();
        return;
    }
    eng::Notifications::CancelAll();
    CheckIdleReward();
}

void GameManager::SetLobbyStage(int state) {
    // The stages may be built after this object woke: looked up again until found.
    if (!CharacterSelectStage) CharacterSelectStage = world().Find("CharacterSelectStage");
    if (!LobbyStage) LobbyStage = world().Find("LobbyStage");
    auto show = [](eng::GameObject* g, bool on) {
        if (g) g->SetActive(on);
    };
    switch (state) {
        case 0:
        case 1:
            show(CharacterSelectStage, false);
            show(LobbyStage, true);
            if (rooms_) rooms_->Show(state == 1);  // the training rooms stand on the lobby stage
            break;
        case 2:
            // The rooms go with the lobby stage; their own show state waits for its return.
            show(CharacterSelectStage, true);
            show(LobbyStage, false);
            break;
        default:
            break;
    }
}

// The preview fighters stand on the character-select stage, found there (in child order) the
// first time one is asked for.
LobbyCharacter* GameManager::LobbyCharacterAt(int slot) {
    if (!CharacterSelectStage) CharacterSelectStage = world().Find("CharacterSelectStage");
    if (lobbyCharacters_.empty() && CharacterSelectStage)
        for (LobbyCharacter* c : CharacterSelectStage->GetComponentsInChildren<LobbyCharacter>(true))
            lobbyCharacters_.emplace_back(c);
    if (slot < 0 || slot >= static_cast<int>(lobbyCharacters_.size())) return nullptr;
    return lobbyCharacters_[static_cast<size_t>(slot)].get();
}

void GameManager::SetLobbyCharacter(int slot, int ninjaIndex) {
    if (LobbyCharacter* c = LobbyCharacterAt(slot)) c->SetNinja(ninjaIndex);
}

void GameManager::RemoveLobbyCharacter(int slot) {
    if (LobbyCharacter* c = LobbyCharacterAt(slot)) c->gameObject().SetActive(false);
}

// A first play interrupted after its match goes on from the lobby's steps with the round it
// reached; otherwise it begins again at round 1.
void GameManager::StartTutorial() {
    tutorial = true;
    UserDataManager* data = UserDataManager::instance();
    const int resume = TutorialProgress::ResumeStep(data->GetCurrentWorldTourRoundNo() > 1);
    if (resume == 0) data->SetCurrentWorldTourRoundNo(1);
    UITutorialManager* director = Tutorial();
    if (!director) return;
    if (resume == 0) director->StartTutorial();
    else director->ResumeTutorial(resume);
}

UITutorialManager* GameManager::Tutorial() const {
    UITutorialManager* t = UIManager::IsInstance() ? UIManager::instance()->GetUITutorialManager() : nullptr;
    if (!t && !tutorialMissingLogged_) {
        tutorialMissingLogged_ = true;
        eng::Log::Warning("GameManager: the screen has no tutorial layer; tutorials show nothing");
    }
    return t;
}

bool GameManager::IsAttackTutorialFinish() const {
    UITutorialManager* t = Tutorial();
    return !t || t->IsAttackTutorialFinish();
}

void GameManager::StartBattleTutorial() {
    if (UITutorialManager* t = Tutorial()) t->StartBattle();
}

void GameManager::EndBattleTutorial() {
    if (UITutorialManager* t = Tutorial()) t->EndBattle();
}

void GameManager::StartGameFailTutorial() {
    if (UITutorialManager* t = Tutorial()) t->StartGameFailTutorial();
}

void GameManager::SelectChestReward() {
    if (UITutorialManager* t = Tutorial()) t->SelectChestReward();
}

void GameManager::SelectChestReward2() {
    if (UITutorialManager* t = Tutorial()) t->SelectChestReward2();
}

void GameManager::EndTutorial() {
    tutorial = false;
    UserDataManager* data = UserDataManager::instance();
    const GameConfig* config = GameConfig::instance();
    data->AddGold(config->GetTutorialRewardGold());
    data->AddGem(config->GetTutorialRewardGem());
    if (UIGoldGem* gold = UIManager::instance()->GetGoldGem()) {
        gold->RefreshGold(config->GetTutorialRewardGold());
        gold->RefreshGem(config->GetTutorialRewardGem());
    }
    data->SetTutorialFinish();
}

void GameManager::EndGameFailTutorial() {
    tutorialGameFail = false;
    UserDataManager::instance()->SetTutorialGameFailFinish();
}

void GameManager::EndBattleModeNewTutorial() { UserDataManager::instance()->SetTutorialBattleModeNewGameFailFinish(); }

// The saved record was replaced (a reset, a cloud load): everything the lobby drew from the old
// one is drawn again from the new, also while the popup that replaced it is still open.
void GameManager::ReLoadGame() {
    UserDataManager* data = UserDataManager::instance();
    data->CheckNewDailyMission();
    // A new player gets a key as on a first start; a loaded record keeps its own.
    CreateUserKey(0);
    lastPlayWorldRound = data->GetCurrentWorldTourRoundNo();
    RankDataManager* rank = RankDataManager::instance();
    rank->ForgetMyStanding();
    if (data->GetTutorialFinish()) AskMyRank();
    UIManager* ui = UIManager::instance();
    ui->ChangeLobbyPage(UIPage::page_Main);
    if (rooms_)
        for (int slot = 0; slot < rooms_->roomCount(); ++slot) rooms_->room(slot)->SetInfo();
    // The page change showed the rooms; the popups still open keep them hidden until they close.
    UIPopupManager* popups = ui->GetPopup();
    if (popups && popups->openCount() > 0) {
        SetLobbyStage(0);
        if (UIMain* main = ui->GetMainUI()) main->ShowStageList(false);
    }
    if (UIGoldGem* gold = ui->GetGoldGem()) {
        gold->SetGem(data->GetGem());
        gold->SetGold(data->GetGold());
        gold->SetRankPoint(rank->GetMyScore());
    }
}

// A key is made once per installation: a random body and the two-letter country code.
void GameManager::CreateUserKey(int retry) {
    if (!UserDataManager::instance()->GetUserKey().empty()) return;
    SetUserKey(GenerateUserIndex::GenRandomUserKey() + LookUpCountryCode(), retry);
}

void GameManager::SetUserKey(const std::string& userKey, int retry) {
    // The key itself never reaches the log.
    eng::Log::Info("pq: user key set");
    UserDataManager::instance()->SetUserKey(userKey);
    if (!NetworkReachable()) {
        eng::Log::Info("pq: can't net ");
        return;
    }
    eng::Log::Info("pq: can net ");
    eng::WeakRef<GameManager> self(this);
    RankDataManager::instance()->RequestCheckUserKey(userKey, [self, retry](int result, std::optional<std::string> n) {
        GameManager* m = self.get();
        if (!m) return;
        if (result == 1 && n) {
            UserDataManager::instance()->SetNickName("Player" + *n);
            Broadcast(UIMessageDefine::ChangeNickName);
        } else if (result == -1) {
            // Taken by another installation: a fresh key, checked again, a bounded number of times.
            if (retry >= kMaxUserKeyRetries) {
                eng::Log::Warning("pq: user key taken again; kept unchecked");
                return;
            }
            m->SetUserKey(GenerateUserIndex::GenRandomUserKey() + LookUpCountryCode(), retry + 1);
        }
    });
}

void GameManager::ShowWait(float seconds, std::function<void()> callback) {
    StartCoroutine(Wait(seconds, std::move(callback)));
}

eng::Task GameManager::Wait(float seconds, std::function<void()> callback) {
    co_await eng::Wait(seconds);
    if (callback) callback();
}

void GameManager::SendCustomEvent(const std::string& name) { eng::Analytics::Send(name); }

int GameManager::GetLeagueRank(GameMode mode) const {
    BattleModeData* d = BattleModeComs::instance()->GetData(mode);
    return d ? d->myRank : 0;
}

bool GameManager::GetTutorialFinish() const { return UserDataManager::instance()->GetTutorialFinish(); }

void GameManager::UpdateDailyMissionRecord(DailyMissionType type, int count) {
    UserDataManager::instance()->UpdateDailyMissionRecord(type, count);
}

void GameManager::UpdateAchievementRecord(AchieveType type, int count) {
    UserDataManager::instance()->UpdateAchievementRecord(type, count);
}
