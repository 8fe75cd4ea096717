/*
 * Remembers which character was last announced and fills the upgrade widgets with it when one of
 * three upgrade pages opens. Messages that name a character are noted at any time, but redrawing
 * the card and passing messages on to the upgrade view happen only while such a page is shown.
 */
#include "pages/upgrade/UpgradePageHost.h"

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/ui/Image.h"
#include "engine/scene/GameObject.h"
#include "flow/shell/WidgetBind.h"
#include "pages/upgrade/UICharacterUpgrade.h"
#include "pages/upgrade/UICharacterUpgradeInfo.h"
#include "pages/widgets/UICharacterInfo.h"

void UpgradePageHost::Bind() {
    if (bound_) return;
    bound_ = true;
    icon_ = shell::Bind<eng::Image>(gameObject(), "Left/CharacterIcon");
    card_ = shell::Bind<UICharacterInfo>(gameObject(), "Left/CharacterInfo");
    info_ = shell::Bind<UICharacterUpgradeInfo>(gameObject(), "Left/UpgradeInfo");
    upgrade_ = shell::Bind<UICharacterUpgrade>(gameObject(), "CharacterUpgrade");
}

void UpgradePageHost::Init() {
    Bind();
    if (upgrade_) upgrade_->Init();
}

void UpgradePageHost::ChangePage(UIPage page) {
    // Worked out anew at every page change, so moving to another page also stops the message
    // forwarding.
    shown_ = page == UIPage::page_CharacterUpgrade || page == UIPage::page_CharacterUpgradeFromTraining ||
             page == UIPage::page_CharacterUpgradeFromBattleNew;
    if (!shown_) return;
    Bind();
    const UserData& data = UserDataManager::instance()->GetUserData();
    // The first character in the list steps in only if the remembered number is not in the user
    // data, as with the initial 0; with an empty list the number stays as it is.
    if (!UserDataManager::instance()->GetCharacterInfo(characterNo_) && !data.characterList.empty())
        characterNo_ = data.characterList.front().characterNo;
    if (icon_) icon_->SetSprite(TableManager::instance()->GetCharacterUI(characterNo_));
    if (card_) card_->SetCharacterInfo(characterNo_);
    if (info_) info_->SetInfo(characterNo_);
    if (upgrade_) upgrade_->SetCurrentCharacter(characterNo_);
}

void UpgradePageHost::OnMessage(const UIMessage& message) {
    // The select list names the centred fighter; a training room's card and a league slot's
    // upgrade button name the one the player tapped, just before they open an upgrade page.
    if (message.messageID == UIMessageDefine::CharacterChange ||
        message.messageID == UIMessageDefine::SelectCharacterFromTraining)
        characterNo_ = message.param1;
    // This test must follow the assignment above, or a character announced while the page is
    // closed would be lost.
    if (!shown_) return;
    Bind();
    if (message.messageID == UIMessageDefine::UpgradeCharacterComplete && card_) card_->SetCharacterInfo(characterNo_);
    if (upgrade_) upgrade_->OnMessage(message);
}
