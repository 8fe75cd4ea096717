/*
 * Fills up to three member widgets from one board row and shows one of two frame objects depending
 * on the mode. SetInfo binds the widgets itself, so it also works when it runs before Awake.
 */
#include "online/ranking/UIPop_RankUserDetailInfo.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "flow/shell/WidgetBind.h"
#include "online/ranking/UIPop_RankUserCharacter.h"

void UIPop_RankUserDetailInfo::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    Image01 = shell::BindObject(gameObject(), "Image01");
    Image03 = shell::BindObject(gameObject(), "Image03");
    // Names count from 1, so slot 0 is Member1 and slot 2 is Member3.
    for (size_t k = 0; k < CharacterInfo.size(); ++k)
        CharacterInfo[k] = shell::Bind<UIPop_RankUserCharacter>(gameObject(), "Member" + std::to_string(k + 1));
}

void UIPop_RankUserDetailInfo::SetInfo(const BattleModeRankUserInfo& info, GameMode mode) {
    BindWidgets();
    const UserBattleModeCharacterInfo* members[3] = {&info.characterInfo01, &info.characterInfo02,
                                                     &info.characterInfo03};
    // A member widget that was not found is skipped; the others are still filled.
    for (size_t k = 0; k < CharacterInfo.size(); ++k)
        if (CharacterInfo[k]) CharacterInfo[k]->SetInfo(*members[k]);
    const bool survival = mode == GameMode::Mode_BattleSurvival;
    shell::Show(Image01, survival);
    shell::Show(Image03, !survival);
}
