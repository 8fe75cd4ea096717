/*
 * Runs the reveal of a single reward: picks the clip and panel that suit it, counts its cards into
 * a gauge and closes itself. OpenCard chooses in two passes, first from the item type to an
 * AnimType and a landing target, then from the AnimType to a clip and its contents. The clip
 * drives the rest through two messages bound in Awake: OnStartAttach sends the cards off from
 * resultItem, OnFinish ends the reveal. Landing cards return through AttachFinish, which relies on
 * the animType_ and gauge count set by OpenCard. The background transition is on loan from
 * UIManager.
 */
#include "popups/cards/UIPopup_BuyCardItem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"
#include "pages/widgets/FighterPose.h"
#include "popups/cards/UIRoulettItem.h"

namespace {

constexpr eng::Vec3 kRevealScale{150, 150, 1};

// The background transition borrowed while a reveal runs.
void BorrowTransition(eng::GameObject& popup) {
    eng::GameObject* bg = UIManager::instance()->GetBGTransition();
    if (!bg) return;
    // Reparented before it is moved to the front, because sibling order counts among the children
    // of the current parent.
    bg->SetParent(&popup);
    bg->SetActive(true);
    bg->SetAsFirstSibling();
    if (auto* anim = bg->GetComponent<eng::Animation>()) anim->Play("UI_BG_Transition_Open_01");
}

// Undoes BorrowTransition: the shared object goes back under the UIManager, inactive. OnFinish
// calls this before CloseSelf, so the object is no longer a child of the popup when the popup
// closes.
void GiveBackTransition() {
    UIManager* ui = UIManager::instance();
    eng::GameObject* bg = ui->GetBGTransition();
    if (!bg) return;
    bg->SetParent(&ui->gameObject());
    bg->SetActive(false);
    bg->SetAsFirstSibling();
}

}  // namespace

const char* UIPopup_BuyCardItem::AnimName(AnimType type) {
    switch (type) {
        case AnimType::character: return "character";
        case AnimType::weapon: return "weapon";
        case AnimType::skill: return "skill";
        case AnimType::newskill: return "newskill";
        case AnimType::onlyskill: return "onlyskill";
        case AnimType::gem: return "gem";
        case AnimType::gold: return "gold";
        case AnimType::new_character: return "new_character";
    }
    return "?";
}

// Looks up the widgets by their path below this object, so renaming or moving a node in the layout
// needs the same change here. Both Awake and OpenCard call it, whichever comes first; bound_ makes
// the later call return at once.
void UIPopup_BuyCardItem::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    roullet = shell::BindObject(g, "roullet");
    roulletAnim = roullet ? roullet->GetComponent<eng::Animation>() : nullptr;
    resultItem = shell::Bind<UIRoulettItem>(g, "roullet/resultItem");
    ownerPart = shell::BindObject(g, "Owner");
    character = shell::BindObject(g, "Owner/character");
    characterName = shell::Bind<eng::Text>(g, "Owner/characterName");
    characterHP = shell::Bind<eng::Text>(g, "Owner/characterHP");
    characterLvStarList = cards::CollectStars(shell::BindObject(g, "Owner/characterLv"));
    characterUpgradeAmount = shell::Bind<eng::Text>(g, "Owner/characterGauge/Amount");
    characterUpgradeGuage = shell::Bind<eng::Image>(g, "Owner/characterGauge/Fill");
    weaponName = shell::Bind<eng::Text>(g, "Owner/Weapon/weaponName");
    weaponIcon = shell::Bind<eng::Image>(g, "Owner/Weapon/weaponIcon");
    weaponLvStarList = cards::CollectStars(shell::BindObject(g, "Owner/Weapon/weaponLv"));
    weaponUpgradeAmount = shell::Bind<eng::Text>(g, "Owner/Weapon/weaponGauge/Amount");
    weaponUpgradeGuage = shell::Bind<eng::Image>(g, "Owner/Weapon/weaponGauge/Fill");
    skillPart = shell::BindObject(g, "Owner/skillPart");
    skillName = shell::Bind<eng::Text>(g, "Owner/skillPart/skillName");
    skillIcon = shell::Bind<eng::Image>(g, "Owner/skillPart/skillIcon");
    skillLvStarList = cards::CollectStars(shell::BindObject(g, "Owner/skillPart/skillLv"));
    skillUpgradeAmount = shell::Bind<eng::Text>(g, "Owner/skillPart/skillGauge/Amount");
    skillUpgradeGuage = shell::Bind<eng::Image>(g, "Owner/skillPart/skillGauge/Fill");
    new_characterBase = shell::BindObject(g, "new_characterBase");
    new_characterName = shell::Bind<eng::Text>(g, "new_characterBase/new_characterName");
    newSkillPart = shell::BindObject(g, "NewSkill");
    newSkillName = shell::Bind<eng::Text>(g, "NewSkill/newSkillName");
    newSkillDesc = shell::Bind<eng::Text>(g, "NewSkill/newSkillDesc");
    onlySkillPart = shell::BindObject(g, "OnlySkill");
    onlySkillName = shell::Bind<eng::Text>(g, "OnlySkill/onlySkillName");
    onlySkillIcon = shell::Bind<eng::Image>(g, "OnlySkill/onlySkillIcon");
    onlySkillLvStarList = cards::CollectStars(shell::BindObject(g, "OnlySkill/onlySkillLv"));
    onlySkillUpgradeAmount = shell::Bind<eng::Text>(g, "OnlySkill/onlySkillGauge/Amount");
    onlySkillUpgradeGuage = shell::Bind<eng::Image>(g, "OnlySkill/onlySkillGauge/Fill");
}

void UIPopup_BuyCardItem::Load(const nlohmann::json& values) {
    UIPopup::Load(values);
    if (auto it = values.find("RevealSND"); it != values.end()) RevealSND = eng::AudioClip::FromJson(*it);
}

void UIPopup_BuyCardItem::Awake() {
    UIPopup::Awake();
    BindWidgets();
    // These strings are the names under which the clip's events arrive; a rename on one side alone
    // would leave the cards unsent or the popup open.
    BindMessage("OnStartAttach", [this] { OnStartAttach(); });
    BindMessage("OnFinish", [this] { OnFinish(); });
}

void UIPopup_BuyCardItem::PlayClip(const char* name) {
    clipPlayed_ = name;
    if (roulletAnim) roulletAnim->Play(name);
}

// The clip of each kind shows its own part; the others keep their contents, hidden.
void UIPopup_BuyCardItem::ShowPart(AnimType kind) {
    const bool owner = kind == AnimType::character || kind == AnimType::weapon || kind == AnimType::skill;
    shell::Show(ownerPart, owner);
    shell::Show(new_characterBase, kind == AnimType::new_character);
    shell::Show(newSkillPart, kind == AnimType::newskill);
    shell::Show(onlySkillPart, kind == AnimType::onlyskill);
}

// Expects the reward to be in the save already: levels and the other gauges are read from there,
// while info.currentAmount supplies the count shown before the cards land.
void UIPopup_BuyCardItem::OpenCard(const FindChestInfo& info, std::function<void()> finish) {
    BindWidgets();
    closePopup = std::move(finish);
    // The fields reset here may still hold values of an earlier opening. A finishing_ left true
    // would make OnFinish ignore the end of this reveal, and an old clipPlayed_ would hide that
    // gold and gems start no clip.
    finishing_ = false;
    BorrowTransition(gameObject());
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayEffectSound(RevealSND);
    itemTweenTarget = nullptr;
    animType_ = AnimType::character;
    clipPlayed_.clear();
    UserDataManager* data = UserDataManager::instance();
    const TableManager* tables = TableManager::instance();
    int owner = 0;
    switch (info.ItemType) {
        case GameItemType::character:
        case GameItemType::newCharacter:
            // The tile is filled without its level part, since stars and gauges are shown by this
            // popup's own panel. The amount given here is what StartAttach later sends off.
            if (resultItem) resultItem->SetInfoCharacter(static_cast<int>(info.ItemType), info.Item, info.Amount, false);
            owner = info.Item;
            // A character gained for the first time gets a clip without a gauge, so
            // itemTweenTarget stays null and OnStartAttach sends nothing.
            if (info.isNewAccuire || info.ItemType == GameItemType::newCharacter) {
                animType_ = AnimType::new_character;
            } else {
                animType_ = AnimType::character;
                itemTweenTarget = character;
            }
            break;
        case GameItemType::weapon:
            if (resultItem) resultItem->SetInfoCharacter(static_cast<int>(info.ItemType), info.Item, info.Amount, false);
            animType_ = AnimType::weapon;
            owner = tables->GetCharacterNoByWeapon(info.Item);
            itemTweenTarget = weaponIcon ? &weaponIcon->gameObject() : nullptr;
            break;
        case GameItemType::skill:
            if (resultItem) resultItem->SetInfoCharacter(static_cast<int>(info.ItemType), info.Item, info.Amount, false);
            if (info.isNewAccuire) {
                animType_ = AnimType::newskill;
            } else {
                owner = data->GetSkillAttachCharacter(info.Item);
                // -1 is taken as no character carrying the skill: it is then shown alone, with its
                // own gauge instead of the owner's panel.
                if (owner == -1) {
                    animType_ = AnimType::onlyskill;
                    itemTweenTarget = onlySkillIcon ? &onlySkillIcon->gameObject() : nullptr;
                } else {
                    animType_ = AnimType::skill;
                    itemTweenTarget = skillIcon ? &skillIcon->gameObject() : nullptr;
                }
            }
            break;
        case GameItemType::gem:
        case GameItemType::gold:
            animType_ = info.ItemType == GameItemType::gem ? AnimType::gem : AnimType::gold;
            if (resultItem) resultItem->SetInfoGoldGem(info.Item, info.Amount, info.goods);
            break;
        default:
            break;
    }
    eng::Log::Info(std::string("Anim Type ") + AnimName(animType_));
    ShowPart(animType_);
    switch (animType_) {
        case AnimType::character:
        case AnimType::weapon:
        case AnimType::skill:
            PlayClip("UI_CardBuy_Ninja_01");
            FillOwner(owner, info);
            break;
        case AnimType::newskill: {
            PlayClip("UI_CardBuy_NewSkill_01");
            cards::SetWord(newSkillName, tables->GetSkillName(info.Item));
            const auto* list = tables->SkillList.Find(info.Item);
            if (newSkillDesc) {
                if (list && !list->empty()) LocalizeManager::instance()->SetWordText(*newSkillDesc, list->front().Desc);
                else newSkillDesc->SetText(LocalizeManager::kNoData);
            }
            break;
        }
        case AnimType::onlyskill:
            PlayClip("UI_CardBuy_OnlySkill_01");
            FillOnlySkill(info);
            break;
        case AnimType::new_character:
            PlayClip("UI_CardBuy_NewCharacter_01");
            cards::SetWord(new_characterName, tables->GetCharacterName(info.Item));
            break;
        default:
            break;
    }
    if (UIGoldGem* gold = UIManager::instance()->GetGoldGem()) gold->SetEnable(false);
    // Gold, gems and unknown kinds have no clip whose finish would close the reveal: it closes
    // at once rather than stay up with no way out.
    if (clipPlayed_.empty()) OnFinish();
}

template <class Row>
void UIPopup_BuyCardItem::StartGauge(GaugeCount& count, eng::Text* text, eng::Image* bar, int n, int lv,
                                     const std::vector<Row>* list) {
    // The need is kept as text so that Land can print it unchanged behind the slash. With n 3 and
    // a need of 10 this stores amount 3 and max "10"; at the top level max is "MAX".
    const cards::Gauge g = cards::GaugeOf(n, lv, list, "/");
    cards::SetGauge(text, bar, g);
    count.amount = n;
    count.max = g.isMax ? "MAX" : std::to_string(g.need);
}

// Fills the panel for the character, its weapon and its skill together, whichever of them the card
// is for. A character absent from the save leaves the labels and gauges as they were.
void UIPopup_BuyCardItem::FillOwner(int owner, const FindChestInfo& info) {
    UserDataManager* data = UserDataManager::instance();
    const TableManager* tables = TableManager::instance();
    if (const UserCharacterInfo* c = data->GetCharacterInfo(owner)) {
        cards::SetWord(characterName, tables->GetCharacterName(owner));
        if (characterHP) characterHP->SetText("HP : " + std::to_string(cards::FighterHP(owner, c->lv)));
        cards::ShowStars(characterLvStarList, c->lv);
        // Only the gauge that will receive cards starts from info.currentAmount; the others show
        // the saved count, as nothing flies to them. With 3 cards before and 5 in the reward, the
        // character gauge opens at 3 and reaches the total of 8 through Land.
        StartGauge(character_, characterUpgradeAmount, characterUpgradeGuage,
                   animType_ == AnimType::character ? info.currentAmount : c->amount, c->lv,
                   tables->CharacterUpgradeList.Find(owner));
        const TableCharacterInfo* row = tables->GetCharacterInfo(owner);
        const int weaponNo = row ? row->WeaponNo : owner;
        cards::SetWord(weaponName, tables->GetWeaponName(weaponNo));
        if (weaponIcon) weaponIcon->SetSprite(tables->GetWeaponUI(weaponNo));
        cards::ShowStars(weaponLvStarList, c->weaponLv);
        StartGauge(weapon_, weaponUpgradeAmount, weaponUpgradeGuage,
                   animType_ == AnimType::weapon ? info.currentAmount : c->weaponAmount, c->weaponLv,
                   tables->WeaponList.Find(weaponNo));
        // A skill01 below 1 is taken as no skill attached, and the part is hidden. The other
        // branch shows it explicitly because an earlier opening may have hidden it.
        if (c->skill01 < 1) {
            shell::Show(skillPart, false);
        } else {
            shell::Show(skillPart, true);
            if (const UserSkillInfo* s = data->GetSkillInfo(c->skill01)) {
                cards::SetWord(skillName, tables->GetSkillName(c->skill01));
                if (skillIcon) skillIcon->SetSprite(tables->GetSkillUI(c->skill01));
                cards::ShowStars(skillLvStarList, s->lv);
                StartGauge(skill_, skillUpgradeAmount, skillUpgradeGuage,
                           animType_ == AnimType::skill ? info.currentAmount : s->amount, s->lv,
                           tables->SkillList.Find(c->skill01));
            }
        }
    }
    // Owned or not, the owner's fighter stands in the panel.
    cards::ReturnFighter(createNinja);
    // The earlier fighter is handed back first, because this assignment overwrites the one
    // reference to it kept here.
    createNinja = cards::PoseFighter(owner, character, kRevealScale, cards::kNoClip);
}

void UIPopup_BuyCardItem::FillOnlySkill(const FindChestInfo& info) {
    const TableManager* tables = TableManager::instance();
    const UserSkillInfo* s = UserDataManager::instance()->GetSkillInfo(info.Item);
    if (!s) return;
    cards::SetWord(onlySkillName, tables->GetSkillName(info.Item));
    if (onlySkillIcon) onlySkillIcon->SetSprite(tables->GetSkillUI(info.Item));
    cards::ShowStars(onlySkillLvStarList, s->lv);
    // Shares skill_ with the owner's panel: a reveal has one AnimType, so the two never count at
    // the same time, and AttachFinish picks the matching widgets.
    StartGauge(skill_, onlySkillUpgradeAmount, onlySkillUpgradeGuage, info.currentAmount, s->lv,
               tables->SkillList.Find(info.Item));
}

void UIPopup_BuyCardItem::OnStartAttach() {
    if (!itemTweenTarget || !resultItem) return;
    // Copies can still be in the air when the popup is gone, so the callback holds a weak
    // reference and drops the landing in that case.
    eng::WeakRef<UIPopup_BuyCardItem> self(this);
    resultItem->StartAttach(itemTweenTarget, [self](int count) {
        if (UIPopup_BuyCardItem* p = self.get()) p->AttachFinish(count);
    });
}

// Adds one landed batch to the running count and redraws from the values StartGauge kept, without
// asking the save, which already holds the total. With amount 3 and max "10", a batch of 2 gives
// "5/10" and a bar at 0.5; the bar stops at 1 while the number may go on to "12/10".
void UIPopup_BuyCardItem::Land(GaugeCount& count, eng::Text* text, eng::Image* bar, int add) {
    count.amount += add;
    if (text) text->SetText(std::to_string(count.amount) + "/" + count.max);
    if (!bar) return;
    if (count.max == "MAX") {
        bar->SetFillAmount(1);
        return;
    }
    const int need = std::atoi(count.max.c_str());
    // A need of 0 or less gives an empty bar instead of a division by zero.
    bar->SetFillAmount(need > 0 ? std::min(1.0f, static_cast<float>(count.amount) / static_cast<float>(need)) : 0.0f);
}

// The count is the size of one landed copy, not the whole reward, so this runs once per copy.
void UIPopup_BuyCardItem::AttachFinish(int count) {
    switch (animType_) {
        case AnimType::character: Land(character_, characterUpgradeAmount, characterUpgradeGuage, count); break;
        case AnimType::weapon: Land(weapon_, weaponUpgradeAmount, weaponUpgradeGuage, count); break;
        case AnimType::skill: Land(skill_, skillUpgradeAmount, skillUpgradeGuage, count); break;
        case AnimType::onlyskill: Land(skill_, onlySkillUpgradeAmount, onlySkillUpgradeGuage, count); break;
        default: break;
    }
}

void UIPopup_BuyCardItem::OnFinish() {
    if (finishing_) return;  // the clip's finish closes once
    finishing_ = true;
    GiveBackTransition();
    cards::ReturnFighter(createNinja);
    CloseSelf();
}

void UIPopup_BuyCardItem::OnClosed() {
    // The continuation is moved out before it runs, so a second close finds nothing to call, and a
    // continuation that opens this popup again can store a new one without losing it.
    auto finish = std::exchange(closePopup, nullptr);
    if (finish) finish();
}
