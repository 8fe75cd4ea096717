/*
 * Resolves a drawn reward against the game tables, giving a tile its picture and its name. Look
 * tells cards, which get a sprite, from gold and gems, which get only the goods flag. SetName
 * passes NameWord's code through the language manager, and no state is kept between calls.
 */
#include "popups/chest/RewardWords.h"

#include "core/LocalizeManager.h"
#include "data/tables/TableManager.h"
#include "engine/ui/Text.h"

RewardLook RewardWords::Look(const FindChestInfo& info) {
    TableManager* tables = TableManager::instance();
    switch (info.ItemType) {
        case GameItemType::character:
        case GameItemType::newCharacter: return {true, false, tables->GetCharacterUI(info.Item)};
        case GameItemType::weapon: {
            // Item is first read as a character index, and that character's WeaponNo picks the
            // picture; with no such character, Item itself serves as the weapon number. NameWord
            // resolves weapons the same way, so change both together or picture and name will
            // disagree.
            const TableCharacterInfo* c = tables->GetCharacterInfo(info.Item);
            return {true, false, tables->GetWeaponUI(c ? c->WeaponNo : info.Item)};
        }
        case GameItemType::skill: return {true, false, tables->GetSkillUI(info.Item)};
        case GameItemType::gem:
        case GameItemType::gold: return {true, true, {}};
        default: return {};
    }
}

int RewardWords::NameWord(GameItemType kind, int item) {
    TableManager* tables = TableManager::instance();
    switch (kind) {
        case GameItemType::character:
        case GameItemType::newCharacter: {
            const TableCharacterInfo* c = tables->GetCharacterInfo(item);
            return c ? c->Name : 0;
        }
        case GameItemType::weapon: {
            const TableCharacterInfo* c = tables->GetCharacterInfo(item);
            const TableWeaponInfo* w = tables->GetWeaponInfo(c ? c->WeaponNo : item);
            return w ? w->Name : 0;
        }
        case GameItemType::skill: {
            const TableSkillInfo* s = tables->GetSkillInfo(item);
            return s ? s->Name : 0;
        }
        case GameItemType::gem: return kGemWord;
        case GameItemType::gold: return kGoldWord;
        default: return 0;
    }
}

void RewardWords::SetName(eng::Text& text, const FindChestInfo& info) {
    text.SetText(LocalizeManager::instance()->Word(NameWord(info.ItemType, info.Item)).Text);
}
