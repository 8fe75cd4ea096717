/*
 * Switches the lobby's right half between the mode buttons and character select, and starts a mode
 * when its button is tapped. Awake and Init bind the widgets, and ChangePage then shows or hides
 * them for the page it is given. Local modes go straight through Enter, while league modes go
 * through OnLeague, which may wait for a season reply first. That reply is matched against visit_,
 * modeEnterFlag_ and the current page, so it moves a player only if they are still waiting on the
 * main page.
 */
#include "lobby/UILobbyRight.h"

#include <vector>

#include "core/Settings.h"
#include "core/SoundManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/types/AchieveType.h"
#include "engine/host/OpenUrl.h"
#include "engine/net/HttpForm.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "online/league/BattleModeComs.h"
#include "pages/select/UICharacterSelect.h"

namespace {

// Default season source: forwards to BattleModeComs and adds the player's key and the season
// number stored in their save data.
class LeagueFrontSeasons : public ILeagueSeasonSource {
public:
    bool IsLoaded(GameMode mode) override {
        // A mode without a data entry counts as not loaded, which leads OnLeague to request it.
        const BattleModeData* data = BattleModeComs::instance()->GetData(mode);
        return data && data->loadData;
    }
    void Request(GameMode mode, std::function<void(int)> reply) override {
        UserDataManager* user = UserDataManager::instance();
        BattleModeComs::instance()->RequestBattleModeSeasonInfo(mode, user->GetUserKeyVer2(),
                                                                user->GetBattleModeSeasonNo(mode), std::move(reply));
    }
};

// Meant for the three league modes; whatever is not Mode_BattleNew or Mode_Battle3VS3 lands on the
// survival page.
UIPage PageOf(GameMode mode) {
    switch (mode) {
        case GameMode::Mode_BattleNew: return UIPage::page_BattleNew;
        case GameMode::Mode_Battle3VS3: return UIPage::page_Battle3VS3;
        default: return UIPage::page_BattleSurvival;
    }
}

}  // namespace

ILeagueSeasonSource& UILobbyRight::Seasons() {
    // One static instance serves as the fallback for panels without a source of their own. A
    // source set through SetSeasonSource is held as a plain pointer and has to outlive its use
    // here.
    static LeagueFrontSeasons front;
    return seasonSource_ ? *seasonSource_ : front;
}

void UILobbyRight::BindWidgets() {
    // Awake, Init and ChangePage all call this, so whichever runs first does the binding and the
    // later calls return at once.
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& s = gameObject();
    Main = shell::BindObject(s, "Main");
    // Scene names count from 1 and the array from 0: Main_Button_Mode[3] is the object
    // "Main_Button_Mode4".
    for (int i = 0; i < 5; ++i)
        Main_Button_Mode[i] = shell::BindObject(s, "Main/Main_Button_Mode" + std::to_string(i + 1));
    Main_Button_Mode4_Enable = shell::BindObject(s, "Main/Main_Button_Mode4/Enable");
    Main_Button_Mode4_Disable = shell::BindObject(s, "Main/Main_Button_Mode4/Disable");
    Main_Button_Mode4_Tooltip = shell::BindObject(s, "Main/Main_Button_Mode4/Tooltip");
    Main_Button_Mode5_Enable = shell::BindObject(s, "Main/Main_Button_Mode5/Enable");
    Main_Button_Mode5_Disable = shell::BindObject(s, "Main/Main_Button_Mode5/Disable");
    Mode_Battle3VS3_Locked = shell::BindObject(s, "Main/Mode_Battle3VS3/Locked");
    for (int i = 0; i < 3; ++i)
        CharacterRewardToolTip[i] = shell::BindObject(s, "Main/CharacterRewardToolTip0" + std::to_string(i + 1));
    KelvaroRewardToopTip = shell::BindObject(s, "Main/KelvaroRewardToopTip");
    Side1 = shell::BindObject(s, "Side1");
    Side1_CharacterSelect = shell::Bind<UICharacterSelect>(s, "Side1/CharacterSelect");
    Button_Upgrade = shell::BindObject(s, "Side1/CharacterSelect/SelectInfo/ButtonUpgrade");
    Side4 = shell::BindObject(s, "Side4", false);
}

void UILobbyRight::Awake() {
    BindWidgets();
    if (Side1_CharacterSelect) Side1_CharacterSelect->gameObject().SetActive(false);
    BindMessage("OnGameModeBattle", [this] { OnGameModeBattle(); });
    BindMessage("OnGameMode1on1", [this] { OnGameMode1on1(); });
    BindMessage("OnGameModeTagMatch", [this] { OnGameModeTagMatch(); });
    BindMessage("OnGameModeWorldTour", [this] { OnGameModeWorldTour(); });
    BindMessage("OnGameModeBattleNew", [this] { OnGameModeBattleNew(); });
    BindMessage("OnGameModeBattle3VS3", [this] { OnGameModeBattle3VS3(); });
    BindMessage("OnGameModeBattleSurvival", [this] { OnGameModeBattleSurvival(); });
    BindMessage("OnStartDuel", [this] { OnStartDuel(); });
    BindMessage("OnGoKelvaro", [this] { OnGoKelvaro(); });
}

void UILobbyRight::Init() {
    BindWidgets();
    if (Side1_CharacterSelect) Side1_CharacterSelect->Init();
}

// usable drives the fourth button and the 3 vs 3 lock; the fifth button is enabled whatever it
// says. ChangePage passes the character-count test, while the LobbyEnableBattleMode message passes
// true outright.
void UILobbyRight::ShowBattleModeButtons(bool usable) {
    shell::Show(Main_Button_Mode4_Enable, usable);
    shell::Show(Main_Button_Mode4_Disable, !usable);
    shell::Show(Main_Button_Mode4_Tooltip, !usable);
    shell::Show(Main_Button_Mode5_Enable, true);
    shell::Show(Main_Button_Mode5_Disable, false);
    // 3 vs 3 opens its page either way (it says what it needs there), but looks locked until then.
    shell::Show(Mode_Battle3VS3_Locked, !usable);
}

void UILobbyRight::ChangePage(UIPage page) {
    BindWidgets();
    // page_Play is 10, the highest page known here; a larger number leaves the panel as it stands.
    if (static_cast<int>(page) > 10) return;
    eng::GameObject& self = gameObject();
    // Character select has its own active flag below Side1, so showing Side1 alone does not bring
    // it up. Awake turns it off, and the selection pages turn it on again.
    const auto select = [this](bool show) {
        if (Side1_CharacterSelect) Side1_CharacterSelect->gameObject().SetActive(show);
    };
    switch (page) {
        case UIPage::page_Main: {
            self.SetActive(true);
            shell::Show(Main, true);
            // Index 2, the third mode button, is left out here and hidden on the next line.
            for (int i : {0, 1, 3, 4}) shell::Show(Main_Button_Mode[i], true);
            shell::Show(Main_Button_Mode[2], false);
            UserDataManager* data = UserDataManager::instance();
            // Three characters are enough: a count of 2 gives false and shows the lock, a count of
            // 3 gives true.
            ShowBattleModeButtons(data->GetUserCharacterCount() > 2);
            shell::Show(Side1, false);
            if (Side1_CharacterSelect) Side1_CharacterSelect->ResetCharacterSelectInfo();
            shell::Show(Side4, false);
            // Back on the main page no mode has been entered. Raising visit_ as well makes a
            // season reply asked for during an earlier visit count as stale, even though the
            // player is on the main page again.
            modeEnterFlag_ = false;
            ++visit_;
            // The tooltips are first shown together, then hidden one by one as their conditions
            // are met: the first from world tour round 4 on, the other two after one recorded
            // match in their league mode.
            for (auto* t : CharacterRewardToolTip) shell::Show(t, true);
            if (data->GetCurrentWorldTourRoundNo() > 3) shell::Show(CharacterRewardToolTip[0], false);
            if (data->GetAchieveRecord(AchieveType::doBattle3VS3Mode) > 0) shell::Show(CharacterRewardToolTip[1], false);
            if (data->GetAchieveRecord(AchieveType::doBattleSurvivalMode) > 0)
                shell::Show(CharacterRewardToolTip[2], false);
            shell::Show(KelvaroRewardToopTip, !data->RewardTobrelClick());
            break;
        }
        case UIPage::page_CharacterSelect:
        case UIPage::page_WorldTourCharacterSelect:
            self.SetActive(true);
            shell::Show(Main, false);
            shell::Show(Side1, true);
            shell::Show(Side4, false);
            select(true);
            // The upgrade button is hidden in just one case, plain character select while the game
            // mode is Mode_1on1. This reads the mode from GameManager, which is why Enter sets the
            // mode before it changes the page.
            shell::Show(Button_Upgrade, !(page == UIPage::page_CharacterSelect &&
                                          GameManager::instance()->GetGameMode() == GameMode::Mode_1on1));
            break;
        case UIPage::page_WorldTour:
            self.SetActive(true);
            shell::Show(Main, false);
            shell::Show(Side1, false);
            select(false);
            shell::Show(Side4, true);
            if (Side1_CharacterSelect) Side1_CharacterSelect->ResetCharacterSelectInfo();
            break;
        case UIPage::page_BattleNew:
        case UIPage::page_Battle3VS3:
        case UIPage::page_BattleSurvival: self.SetActive(false); break;
        case UIPage::page_Play:
            // Main and Side1 are switched off along with the panel itself, so turning the panel on
            // again does not bring back either until a page asks for it.
            self.SetActive(false);
            shell::Show(Main, false);
            shell::Show(Side1, false);
            break;
        default:  // the upgrade pages: their view is still to come
            self.SetActive(true);
            shell::Show(Main, false);
            shell::Show(Side1, true);
            select(false);
            shell::Show(Side4, false);
            break;
    }
}

void UILobbyRight::OnMessage(const UIMessage& message) {
    // Character select gets the message before this panel handles it, and only while it is
    // visible.
    if (Side1_CharacterSelect && Side1_CharacterSelect->gameObject().activeInHierarchy())
        Side1_CharacterSelect->OnMessage(message);
    switch (message.messageID) {
        case UIMessageDefine::CharacterChange:
            // A character change counts only while this panel is visible; a pick from training is
            // taken even when it is hidden.
            if (gameObject().activeInHierarchy()) currentSelectCharacterIndex = message.param1;
            break;
        case UIMessageDefine::SelectCharacterFromTraining: currentSelectCharacterIndex = message.param1; break;
        case UIMessageDefine::LobbyEnableBattleMode: ShowBattleModeButtons(true); break;
        default: break;
    }
}

void UILobbyRight::Enter(GameMode mode, UIPage page) {
    GameManager::instance()->SetGameMode(mode);
    UIManager::instance()->ChangeLobbyPage(page);
}

void UILobbyRight::OnGameModeBattle() { SoundManager::instance()->PlayButtonClick(); }

void UILobbyRight::OnGameMode1on1() {
    Enter(GameMode::Mode_1on1, UIPage::page_CharacterSelect);
    SoundManager::instance()->PlayButtonClick();
    // Set after Enter because ChangePage clears the flag on the main page. While it is set, a
    // season reply still on its way no longer moves the player.
    modeEnterFlag_ = true;
}

void UILobbyRight::OnGameModeTagMatch() {
    Enter(GameMode::Mode_TagMatch, UIPage::page_CharacterSelect);
    SoundManager::instance()->PlayButtonClick();
    modeEnterFlag_ = true;
}

void UILobbyRight::OnGameModeWorldTour() {
    Enter(GameMode::Mode_WorldTour, UIPage::page_WorldTour);
    SoundManager::instance()->PlayButtonClick();
    modeEnterFlag_ = true;
}

// Today's duel has no character select of its own: the player fights with their first owned
// character.
void UILobbyRight::OnStartDuel() {
    SoundManager::instance()->PlayButtonClick();
    UserDataManager* data = UserDataManager::instance();
    std::vector<int> pick;
    // Takes the first unlocked character in table order and looks no further.
    for (const auto& [no, row] : TableManager::instance()->CharacterList)
        if (data->IsCharacterUnlock(no)) {
            pick.push_back(no);
            break;
        }
    GameManager* game = GameManager::instance();
    game->SetGameMode(GameMode::Mode_Battle);
    game->SetGameCharacterInfo(pick);
    game->StartPlay();
}

// The maker's other game, in the desktop's browser; the page learns which game sent the player.
void UILobbyRight::OnGoKelvaro() {
    SoundManager::instance()->PlayButtonClick();
    std::string address = SettingText("pages/otherGame");
    // "{0}" is three characters long, hence the 3 in replace. The package id is percent-encoded so
    // that its characters can't break the address, and an address without the marker is opened
    // unchanged.
    if (const size_t at = address.find("{0}"); at != std::string::npos)
        address.replace(at, 3, eng::HttpForm::PercentEncode(SettingText("store/packageId")));
    eng::OpenUrl::Open(address);
}

// Goes in at once when the season is known, or when the player has too few characters for the
// mode, since the page itself then tells them what is missing. With 2 characters, Mode_Battle3VS3
// opens without a request, while Mode_BattleSurvival skips the count and still asks for its
// season.
void UILobbyRight::OnLeague(GameMode mode) {
    SoundManager::instance()->PlayButtonClick();
    const bool fewCharacters = mode != GameMode::Mode_BattleSurvival && UserDataManager::instance()->GetUserCharacterCount() < 3;
    ILeagueSeasonSource& seasons = Seasons();
    if (seasons.IsLoaded(mode) || fewCharacters) {
        modeEnterFlag_ = true;
        Enter(mode, PageOf(mode));
        return;
    }
    // One request at a time: a second tap while one is out would only race the first.
    if (seasonPending()) return;
    // Mode_Battle stands for "no request" in pending_, which works because OnLeague is called with
    // league modes only.
    pending_ = mode;
    const int visit = visit_;
    // The reply can arrive after the panel is gone, so the callback holds a weak reference and
    // returns when it is empty.
    eng::WeakRef<UILobbyRight> self(this);
    seasons.Request(mode, [self, mode, visit](int result) {
        UILobbyRight* me = self.get();
        if (!me) return;
        // Cleared before the result is looked at, so a failed request also frees the buttons for
        // another try.
        me->pending_ = GameMode::Mode_Battle;
        // Only a player still waiting on the main page is taken to the league page; one who left
        // (another mode, a match, the main page again) stays where they are.
        const bool waiting = !me->modeEnterFlag_ && me->visit_ == visit &&
                             UIManager::instance()->GetCurrentPage() == UIPage::page_Main;
        // Of the negative results, -1 still lets a waiting player in and the others leave them on
        // the main page. Results from 0 up let a waiting player in, and 1 also opens the
        // new-season popup, even for a player who has moved on.
        if (result < 0) {
            if (result == -1 && waiting) me->Enter(mode, PageOf(mode));
            return;
        }
        if (waiting) me->Enter(mode, PageOf(mode));
        if (result == 1)
            if (UIPopupManager* p = UIManager::instance()->GetPopup()) p->OpenPopup_NewSeason(static_cast<int>(mode));
    });
}

