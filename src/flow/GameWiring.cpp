#include "flow/GameWiring.h"

#include <string>

#include "battle/display/UIPlayResultReplay.h"
#include "battle/ports/ICurrentPage.h"
#include "ports/IGoodsModels.h"
#include "ports/ILeagueServer.h"
#include "ports/INetworkReachability.h"
#include "ports/IRankServer.h"
#include "battle/ports/IReviveShell.h"
#include "ports/IRewardVideo.h"
#include "core/InstancePool.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "data/save/AchievementReporter.h"
#include "data/save/CountryCode.h"
#include "data/save/UserDataManager.h"
#include "engine/host/Analytics.h"
#include "engine/host/OpenUrl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/GameManager.h"
#include "flow/NinjaListFighters.h"
#include "flow/boot/InitLoading.h"
#include "flow/shell/IRankScore.h"
#include "flow/shell/GoodsShelf.h"
#include "flow/shell/ShellPorts.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/tutorial/UITutorialManager.h"
#include "online/league/BattleModeComs.h"
#include "online/league/LeagueServerPort.h"
#include "online/rank/RankDataManager.h"
#include "online/rank/RankServerPort.h"
#include "online/ranking/RankingPorts.h"
#include "platform/AdManager.h"
#include "platform/GameServicesPort.h"
#include "platform/GooglePlayGame.h"
#include "platform/LocaleCountryLookup.h"
#include "platform/NetworkReachability.h"
#include "platform/ads/ScriptedRewardVideo.h"
#include "popups/EconomyPorts.h"
#include "popups/result/IResultAnalytics.h"
#include "popups/result/OnlineResultStandings.h"
#include "popups/settings/IWebAddressOpener.h"
#include "popups/settings/UIPopup_Rate.h"

namespace {

struct NoRankServer : IRankServer {
    bool warned = false;
    void RequestSendScore(const std::string&, int, Reply reply) override {
        if (!warned) {
            warned = true;
            eng::Log::Warning("GameWiring: no rank server yet; scores are not reported");
        }
        // Sent on each request, whether or not the warning was due, and from inside the call: a
        // caller's reply has already run when RequestSendScore returns.
        reply(0);
    }
};

struct NoLeagueServer : ILeagueServer {
    bool IsSeasonRunning(GameMode) const override { return false; }
    void RequestEndGame(GameMode, const std::string&, int, Reply reply) override { reply(0, 0, 0); }
};

struct NoGoodsModels : IGoodsModels {
    eng::GameObject* LoadGoods(const std::string&) override { return nullptr; }
};

struct NoRewardVideo : IRewardVideo {
    void ShowRewardVideo(AdsType, std::function<void(int)> answer) override { answer(0); }
};

struct NoNetwork : INetworkReachability {
    bool IsReachable() const override { return false; }
};

// The economy popups' video events go to the host's analytics, labelled with their place.
struct HostEconomyAnalytics : IEconomyAnalytics {
    void SendEvent(std::string_view name, std::string_view label) override {
        eng::Analytics::Send(std::string(name), {{"label", std::string(label)}});
    }
};

// The result popup's video events go to the same service.
struct HostResultAnalytics : IResultAnalytics {
    void LogEvent(const std::string& name, const std::string& label) override {
        eng::Analytics::Send(name, {{"label", label}});
    }
};

struct NoReviveShell : IReviveShell {
    void OpenNotice(int wordCode) override { eng::Log::Info("GameWiring: notice " + std::to_string(wordCode)); }
    void ShowGoldGem(bool) override {}
    void RefreshGem(int) override {}
};

// The rate popup's pages open through the desktop's opener (http and https only, no shell).
struct DesktopWebOpener : IWebAddressOpener {
    bool OpenWebAddress(const std::string& address) override { return eng::OpenUrl::Open(address); }
};

// The currency bar's rank points are the rank-server client's, as it last heard them.
struct ClientRankScore : IRankScore {
    // Asked afresh at each call and 0 while there is no client, so the currency bar can be wired
    // before the online services are, as GameScreenLoaded does.
    int GetMyScore() const override { return RankDataManager::IsInstance() ? RankDataManager::instance()->GetMyScore() : 0; }
};

struct NoMainPage : ICurrentPage {
    bool IsMainPage() const override { return false; }
};

struct NoGameServices : AchievementReporter {
    void SetAchievemntGame(const std::string& key) override { eng::Log::Info("GameWiring: achievement " + key); }
};

struct NoCountryLookup : CountryLookup {
    std::string LookUp() override { return {}; }
};

template <class I>
void Choose(I*& slot, I* replacement, I* standIn) {
    slot = replacement ? replacement : standIn;
}

}  // namespace

// The installed ports are plain pointers into this struct, so it has to live as long as they are
// in use. The web opener and the fighters are not slots of GamePorts; they are handed over
// separately.
struct GameWiring::StandIns {
    NoRankServer rank;
    NoLeagueServer league;
    NoGoodsModels goods;
    NoRewardVideo rewardVideo;
    NoNetwork network;
    NoReviveShell reviveShell;
    NoMainPage currentPage;
    NoGameServices achievements;
    NoCountryLookup countryLookup;
    DesktopWebOpener webOpener;
    NinjaListFighters fighters;
};

GameWiring::GameWiring(eng::World& world, const GamePorts& replace)
    : world_(&world), standIns_(std::make_unique<StandIns>()) {
    // Comes first because Install, at the end, gives the achievement reporter to the saved data's
    // owner found here.
    BuildServices();
    const BattlePorts& r = replace.battle;
    BattlePorts& b = ports_.battle;
    StandIns& s = *standIns_;
    Choose<IRankServer>(b.rank, r.rank, &s.rank);
    Choose<ILeagueServer>(b.league, r.league, &s.league);
    if (r.resultPopups) {
        b.resultPopups = r.resultPopups;
    } else {
        resultStandIn_ = world.CreateObject("ResultPopups")->AddComponent<UIPlayResultReplay>();
        b.resultPopups = resultStandIn_.get();
    }
    Choose<IGoodsModels>(b.goods, r.goods, &s.goods);
    Choose<IRewardVideo>(b.rewardVideo, r.rewardVideo, &s.rewardVideo);
    Choose<INetworkReachability>(b.network, r.network, &s.network);
    Choose<IReviveShell>(b.reviveShell, r.reviveShell, &s.reviveShell);
    Choose<ICurrentPage>(b.currentPage, r.currentPage, &s.currentPage);
    Choose<AchievementReporter>(ports_.achievements, replace.achievements, &s.achievements);
    Choose<CountryLookup>(ports_.countryLookup, replace.countryLookup, &s.countryLookup);
    // The pages' and popups' fighter models come from the battle's fighter registry.
    FighterModels::Install(&s.fighters);
    Install();
}

GameWiring::~GameWiring() {
    BattlePorts::Uninstall();
    FighterModels::Install(nullptr);
    if (boot_) InitLoading::SetScreenWiring(nullptr);
    if (online_) RankingPorts::Install(nullptr, nullptr);
    if (platform_) UIPopup_Rate::SetWebOpener(nullptr);
    // Held weakly, so the owner may already be gone; then there is nothing to clear.
    if (UserDataManager* data = userData_.get()) {
        data->SetAchievementReporter(nullptr);
        if (shell_) data->SetSaveProblemReporter(nullptr);
    }
    SetCountryLookup(nullptr);
}

// Each slot is its own fallback here, so a null changes nothing and cannot be used to empty a
// slot. For example, the set from UseOnlineServices fills only rank and league: those two change
// and the others stay as they were.
void GameWiring::Replace(const GamePorts& more) {
    const BattlePorts& r = more.battle;
    BattlePorts& b = ports_.battle;
    Choose<IRankServer>(b.rank, r.rank, b.rank);
    Choose<ILeagueServer>(b.league, r.league, b.league);
    Choose<IResultPopups>(b.resultPopups, r.resultPopups, b.resultPopups);
    Choose<IGoodsModels>(b.goods, r.goods, b.goods);
    Choose<IRewardVideo>(b.rewardVideo, r.rewardVideo, b.rewardVideo);
    Choose<INetworkReachability>(b.network, r.network, b.network);
    Choose<IReviveShell>(b.reviveShell, r.reviveShell, b.reviveShell);
    Choose<ICurrentPage>(b.currentPage, r.currentPage, b.currentPage);
    Choose<AchievementReporter>(ports_.achievements, more.achievements, ports_.achievements);
    Choose<CountryLookup>(ports_.countryLookup, more.countryLookup, ports_.countryLookup);
    Install();
}

void GameWiring::UseGameScreen(UIManager& ui) {
    // The objects made by this step are created once and reused if it is called again.
    if (!shell_) shell_ = std::make_unique<ShellPorts>();
    GamePorts more;
    // Without a popup manager this is null, so Replace keeps the result popups already installed,
    // and the function returns early further down.
    more.battle.resultPopups = ui.GetPopup();
    more.battle.currentPage = shell_.get();
    more.battle.reviveShell = shell_.get();
    // A screen shows the goods: the match end takes its chest and card models from the shelf
    // (unless the goods were given).
    if (ports_.battle.goods == &standIns_->goods) {
        if (!goods_) goods_ = world_->CreateObject("GoodsModels")->AddComponent<GoodsShelf>();
        more.battle.goods = goods_.get();
    }
    Replace(more);
    static ClientRankScore rankScore;  // holds nothing: one serves every wiring
    if (UIGoldGem* gold = ui.GetGoldGem()) gold->SetRankScore(&rankScore);
    if (UserDataManager* data = userData_.get()) data->SetSaveProblemReporter(shell_.get());
    UIPopupManager* popups = ui.GetPopup();
    if (!popups) return;
    // Without the platform's advertising, the popups' videos are answered as a script says
    // (watched unless it says otherwise). The result shows the rank and league standings.
    IRewardVideo* video = ports_.battle.rewardVideo;
    INetworkReachability* network = ports_.battle.network;
    // One scripted object serves as both video and network check, and only the popups get it. The
    // battle's own slots keep what they hold, so without the platform a battle video request can
    // be refused while a popup's is granted.
    if (!platform_) {
        if (!popupVideo_) popupVideo_ = world_->CreateObject("PlatformStandIns")->AddComponent<ScriptedRewardVideo>();
        video = popupVideo_.get();
        network = popupVideo_.get();
    }
    if (!standings_) standings_ = std::make_unique<OnlineResultStandings>();
    // Works on a copy of the popups' current ports: fields not assigned below keep their values,
    // and nothing takes effect until SetPorts.
    PopupPorts popupPorts = popups->ports();
    popupPorts.video = video;
    popupPorts.network = network;
    popupPorts.standings = standings_.get();
    static HostResultAnalytics resultEvents;  // holds nothing: one serves every wiring
    popupPorts.analytics = &resultEvents;
    // The result, reveal and upgrade popups move the tutorial director on.
    popupPorts.tutorial = ui.GetUITutorialManager();
    // Without the platform, the popups keep the game services and web opener they already had.
    if (platform_) {
        if (!gameServices_) gameServices_ = std::make_unique<GameServicesPort>();
        popupPorts.gameServices = gameServices_.get();
        popupPorts.web = &standIns_->webOpener;
    }
    popups->SetPorts(popupPorts);
    EconomyPorts economy;
    economy.video = video;
    economy.network = network;
    static HostEconomyAnalytics analytics;  // holds nothing: one serves every wiring
    economy.analytics = &analytics;
    // The chest popups ask the game flow about its tutorials and the league announcement.
    if (GameManager::IsInstance()) economy.flow = GameManager::instance();
    InstallEconomyPorts(*popups, economy);
}

// The flag does more than mark the step as done: UseGameScreen reads it to choose the popups'
// video and network, and the destructor to know that the rate popup's opener must be cleared.
// Non-null ports set here also take over from those given to the constructor.
void GameWiring::UsePlatformServices() {
    platform_ = true;
    GamePorts more;
    more.battle.rewardVideo = AdManager::instance();
    more.battle.network = NetworkReachability::instance();
    more.achievements = GooglePlayGame::instance();
    if (!country_) country_ = std::make_unique<LocaleCountryLookup>();
    more.countryLookup = country_.get();
    Replace(more);
    // The rate popup's opener is a static hook outside GamePorts, so Replace does not cover it.
    UIPopup_Rate::SetWebOpener(&standIns_->webOpener);
}

void GameWiring::UseOnlineServices() {
    if (!rank_) rank_ = std::make_unique<RankServerPort>();
    if (!league_) league_ = std::make_unique<LeagueServerPort>();
    GamePorts more;
    more.battle.rank = rank_.get();
    more.battle.league = league_.get();
    Replace(more);
    online_ = true;
    // The ranking pages take the rank and league clients themselves, not the port objects made
    // above for the battle.
    RankingPorts::Install(RankDataManager::instance(), BattleModeComs::instance());
}

void GameWiring::UseBootScreen() {
    boot_ = true;
    // Registers a bare pointer to this wiring, which the destructor withdraws so that the boot
    // screen cannot call back into a destroyed object.
    InitLoading::SetScreenWiring(this);
}

// The order of the first two matters: UseGameScreen copies the video and network ports into the
// popups, so run before the platform step it would give them the scripted ones, and the later
// Replace would not reach those copies.
void GameWiring::GameScreenLoaded(UIManager& ui) {
    UsePlatformServices();
    UseGameScreen(ui);
    UseOnlineServices();
}

UIPlayResultReplay* GameWiring::resultStandIn() const { return resultStandIn_.get(); }

// The services every screen shares, made in the current world (the one being wired) before
// anything asks for them: the clock, the sound pool, the object pools and the saved data's owner
// (which the start-up that follows loads).
void GameWiring::BuildServices() {
    TimeManager::instance();
    SoundManager::instance();
    InstancePool::instance();
    userData_ = UserDataManager::instance();
}

// Passes on the whole set after each change, so that the receivers follow ports_. The reporter is
// skipped if the saved data's owner is gone.
void GameWiring::Install() {
    BattlePorts::Install(ports_.battle);
    if (UserDataManager* data = userData_.get()) data->SetAchievementReporter(ports_.achievements);
    SetCountryLookup(ports_.countryLookup);
}
