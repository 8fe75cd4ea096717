/*
 * Draws one character entry of a list in two forms that share binding, marks, scaling and greying.
 * InitItem takes the identity from a table row and clears the badges; RefreshItem then reads the
 * player's save by that number and sets the lock state, so InitItem has to come first. The plain
 * form passes the details to a UIWorldTourCharacter card, while the duel form switches its own
 * badges.
 */
#include "pages/widgets/UIScrollItem_Character.h"

#include "core/LocalizeManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableCharacterInfo.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/shell/WidgetBind.h"
#include "widgets/UIWorldTourCharacter.h"

void UIScrollItem_CharacterBase::Awake() { BindWidgets(); }

void UIScrollItem_CharacterBase::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    // Both item forms share this list of children and a layout may lack some of them, so a pointer
    // here can stay null and each use checks for it.
    select = shell::BindObject(self, "Select", false);
    character = shell::Bind<eng::Image>(self, "Character");
    nameText = shell::Bind<eng::Text>(self, "Name", false);
    skill = shell::BindObject(self, "Skill", false);
    skill_Icon = shell::Bind<eng::Image>(self, "Skill/Icon", false);
    upperSelectNo = shell::BindObject(self, "UpperSelectNo", false);
    upperSelectNoText = shell::Bind<eng::Text>(self, "UpperSelectNo/Text", false);
    bottomSelectNo = shell::BindObject(self, "BottomSelectNo", false);
    isFree = shell::BindObject(self, "Free", false);
    lockMark = shell::BindObject(self, "Lock", false);
}

void UIScrollItem_CharacterBase::InitItem(int slotIdx, const TableCharacterInfo& row) {
    BindWidgets();
    slotIndex = slotIdx;
    no_ = row.No;
    sortOrder_ = row.sortOrder;
    ui_ = row.UI;
    if (character) character->SetSprite(ui_);
    if (nameText && LocalizeManager::IsInstance()) LocalizeManager::instance()->SetWordText(*nameText, row.Name);
    // lockMark is not in this list because SetIconState sets it on each refresh.
    for (eng::GameObject* g : {select, skill, upperSelectNo, bottomSelectNo, isFree}) shell::Show(g, false);
}

void UIScrollItem_CharacterBase::SetScale(bool enable) {
    eng::GameObject& g = gameObject();
    if (!enable) {
        g.SetLocalScale({1, 1, 1});
        return;
    }
    // The factor multiplies the present scale and leaves z alone. From scale 1 a plain item goes
    // to 1.2 and a duel item to 1.4; a second enabling call with no reset between would multiply
    // again, so pair each one with SetScale(false) or a RefreshItem.
    const eng::Vec3 s = g.localScale();
    g.SetLocalScale({s.x * ScaleFactor(), s.y * ScaleFactor(), s.z});
}

void UIScrollItem_CharacterBase::SetSelect(bool enable) { shell::Show(select, enable); }

void UIScrollItem_CharacterBase::SelectItemP1(bool enable, const std::string& no) {
    shell::Show(upperSelectNo, enable);
    // The text is written even when the mark is being hidden, so MarkP1Text gives the last text
    // passed, shown or not.
    if (upperSelectNoText) upperSelectNoText->SetText(no);
}

void UIScrollItem_CharacterBase::SelectItemP2(bool enable) { shell::Show(bottomSelectNo, enable); }

// activeSelf is the mark's own switch, so the answer does not depend on whether the item's parents
// are shown.
bool UIScrollItem_CharacterBase::MarkP1Shown() const { return upperSelectNo && upperSelectNo->activeSelf(); }
bool UIScrollItem_CharacterBase::MarkP2Shown() const { return bottomSelectNo && bottomSelectNo->activeSelf(); }
std::string UIScrollItem_CharacterBase::MarkP1Text() const {
    return upperSelectNoText ? upperSelectNoText->text() : std::string();
}

void UIScrollItem_CharacterBase::SetIconState(bool enable) {
    if (character) character->SetMaterial(enable ? eng::UiMaterial::Default : eng::UiMaterial::Grey);
    shell::Show(lockMark, !enable);
}

UIWorldTourCharacter* UIScrollItem_Character::characterInfo() const {
    eng::GameObject* card = gameObject().FindChild("CharacterInfo");
    return card ? card->GetComponent<UIWorldTourCharacter>() : nullptr;
}

void UIScrollItem_Character::RefreshItem() {
    gameObject().SetLocalScale({1, 1, 1});
    UserDataManager* data = UserDataManager::instance();
    unlock = data->IsCharacterUnlock(no_);
    SetIconState(unlock);
    UIWorldTourCharacter* card = characterInfo();
    if (!card) return;
    const UserCharacterInfo* c = data->GetCharacterInfo(no_);
    // Both the unlock flag and a saved record are needed, since the levels come from the record.
    // Without either, the card is emptied for this number.
    if (unlock && c) {
        // The skill level falls to 0 when no skill is equipped or the equipped one has no saved
        // record.
        const UserSkillInfo* s = c->skill01 > 0 ? data->GetSkillInfo(c->skill01) : nullptr;
        card->SetInfo(no_, c->lv, c->weaponLv, c->skill01, s ? s->lv : 0);
        card->SetCharacterUIEnable(true);
    } else {
        card->SetEmpty(no_);
        card->SetCharacterUIEnable(false);
    }
}

void UIScrollItem_CharacterVS::RefreshItem() {
    gameObject().SetLocalScale({1, 1, 1});
    // isFree has to be cleared before the checks below, because its active state is read again
    // further down to tell a free character from an owned one.
    for (eng::GameObject* g : {select, skill, isFree}) shell::Show(g, false);
    UserDataManager* data = UserDataManager::instance();
    unlock = data->IsCharacterUnlock(no_);
    // Only a locked character in a 1-on-1 game can become free by rotation, so an owned one does
    // not get the free badge. The item then counts as unlocked for IsUnlock and is drawn in
    // colour.
    if (!unlock && GameManager::instance()->GetGameMode() == GameMode::Mode_1on1 && data->IsRotateCharacter(no_)) {
        unlock = true;
        shell::Show(isFree, true);
    }
    SetIconState(unlock);
    // A locked or free character shows no skill badge; the badge is for a skill equipped on an
    // owned one.
    if (!unlock || (isFree && isFree->activeSelf())) return;
    const UserCharacterInfo* owned = data->GetCharacterInfo(no_);
    if (owned && owned->skill01 > 0) {
        shell::Show(skill, true);
        if (skill_Icon) skill_Icon->SetSprite(TableManager::instance()->GetSkillUI(owned->skill01));
    }
}
