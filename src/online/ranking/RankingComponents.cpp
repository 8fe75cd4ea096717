/*
 * Enters ten concrete ranking components in the engine's ComponentRegistry, each under a string
 * equal to its class name. The templates BaseCell and BaseController have no entry of their own.
 */
#include "online/ranking/RankingComponents.h"

#include "engine/scene/Templates.h"
#include "online/ranking/UIPop_RankUserCharacter.h"
#include "online/ranking/UIPop_RankUserDetailInfo.h"
#include "online/ranking/UIPopup_NewSeason.h"
#include "online/ranking/UIPopup_Ranking.h"
#include "online/ranking/UIPopup_RankingBattleMode.h"
#include "online/ranking/UIRankScoreInfo.h"
#include "online/ranking/UIScrollItem_RankBattleModeItem.h"
#include "online/ranking/UIScrollItem_RankItem.h"
#include "online/ranking/UIScrollView_Rank.h"
#include "online/ranking/UIScrollView_RankBattleMode.h"

void RegisterRankingComponents() {
    using eng::ComponentRegistry;
    // The compiler checks the type but not the string, so a misspelt name still builds. Renaming a
    // class leaves its string as it was, and layouts that use the old name go on matching. A new
    // component needs both its include above and a line here.
    ComponentRegistry::Register<UIScrollView_Rank>("UIScrollView_Rank");
    ComponentRegistry::Register<UIScrollItem_RankItem>("UIScrollItem_RankItem");
    ComponentRegistry::Register<UIRankScoreInfo>("UIRankScoreInfo");
    ComponentRegistry::Register<UIPopup_Ranking>("UIPopup_Ranking");
    ComponentRegistry::Register<UIScrollView_RankBattleMode>("UIScrollView_RankBattleMode");
    ComponentRegistry::Register<UIScrollItem_RankBattleModeItem>("UIScrollItem_RankBattleModeItem");
    ComponentRegistry::Register<UIPop_RankUserDetailInfo>("UIPop_RankUserDetailInfo");
    ComponentRegistry::Register<UIPop_RankUserCharacter>("UIPop_RankUserCharacter");
    ComponentRegistry::Register<UIPopup_RankingBattleMode>("UIPopup_RankingBattleMode");
    ComponentRegistry::Register<UIPopup_NewSeason>("UIPopup_NewSeason");
}
