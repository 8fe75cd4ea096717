/*
 * Draws one round of the list by comparing its number with the saved current round, and starts
 * play from it. InitItem keeps a copy of the table row and RefreshItem redraws from that copy, so
 * a change in the save needs only another RefreshItem. The visible objects double as state: the
 * selection and start checks read which of them are switched on, so hiding one also changes what
 * the button does.
 */
#include "pages/worldtour/UIScrollItem_WorldTourRound.h"

#include <string>

#include "core/SoundManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"

void UIScrollItem_WorldTourRound::BindWidgets() {
    // Awake and RefreshItem both come through here, so whichever runs first finds the widgets and
    // the other returns at once.
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    Active = shell::BindObject(g, "Active");
    Disable = shell::BindObject(g, "Disable");
    select = shell::BindObject(g, "select");
    retryEnable = shell::BindObject(g, "retryEnable");
    RoundName = shell::Bind<eng::Text>(g, "RoundName");
    Location = shell::Bind<eng::Text>(g, "Location");
    IconBoss = shell::BindObject(g, "IconBoss");
    IconNormal = shell::BindObject(g, "IconNormal");
    IconCleared = shell::BindObject(g, "IconCleared");
    StageIndex = shell::Bind<eng::Text>(g, "StageIndex");
}

void UIScrollItem_WorldTourRound::Awake() {
    BindWidgets();
    BindMessage("OnStartGame", [this] { OnStartGame(); });
}

void UIScrollItem_WorldTourRound::InitItem(const TableWorldTourInfo& row) {
    info = row;
    RefreshItem();
}

void UIScrollItem_WorldTourRound::RefreshItem() {
    BindWidgets();
    const TableManager* tables = TableManager::instance();
    shell::Show(select, false);
    shell::Show(retryEnable, false);
    if (StageIndex) StageIndex->SetText(std::to_string(info.RoundNo));
    cards::SetWord(RoundName, tables->GetLanguageWord(info.RoundName, tables->DisplayLanguage()));
    cards::SetWord(Location, tables->GetLanguageWord(info.LocationName, tables->DisplayLanguage()));

    const int saved = UserDataManager::instance()->GetCurrentWorldTourRoundNo();
    const bool boss = info.RoundType != 0;
    shell::Show(Active, info.RoundNo == saved);
    shell::Show(Disable, info.RoundNo != saved);
    // With saved round 5, round 5 is Active and round 6 is Disable, both with their boss or normal
    // icon. Round 4 goes on below, where a boss round gets retryEnable and a normal one
    // IconCleared.
    if (info.RoundNo >= saved) {
        shell::Show(IconCleared, false);
        shell::Show(IconBoss, boss);
        shell::Show(IconNormal, !boss);
        return;
    }
    shell::Show(IconBoss, false);
    shell::Show(IconNormal, false);
    shell::Show(retryEnable, boss);
    shell::Show(IconCleared, !boss);
}

void UIScrollItem_WorldTourRound::SetSelect(bool enable) { shell::Show(select, enable); }

bool UIScrollItem_WorldTourRound::IsSelected() const { return select && select->activeSelf(); }

// A selected cleared boss round gives false here, although OnStartGame accepts it through
// retryEnable.
bool UIScrollItem_WorldTourRound::IsGameStart() const { return IsSelected() && Active && Active->activeSelf(); }

void UIScrollItem_WorldTourRound::OnStartGame() {
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2();
    if (!IsSelected()) return;
    if (!(Active && Active->activeSelf()) && !(retryEnable && retryEnable->activeSelf())) return;
    // Recorded before the page changes: WorldTourPageHost later positions the list from this
    // number.
    GameManager::instance()->SetLastPlayWorldRound(info.RoundNo);
    UIManager::instance()->ChangeLobbyPage(UIPage::page_WorldTourCharacterSelect);
}
