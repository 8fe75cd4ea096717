/*
 * Fills a highscore row. Both public calls end in Fill and differ only in how a rank of 0 looks.
 */
#include "online/ranking/UIScrollItem_RankItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "online/ranking/RankingText.h"

void UIScrollItem_RankItem::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    RankText = shell::Bind<eng::Text>(gameObject(), "RankText");
    UserNameText = shell::Bind<eng::Text>(gameObject(), "UserNameText");
    ScoreText = shell::Bind<eng::Text>(gameObject(), "ScoreText");
    CountryFlag = shell::Bind<eng::Image>(gameObject(), "CountryFlag");
}

void UIScrollItem_RankItem::UpdateContent(const HighscoreRankUserInfo& row) { Fill(row, false); }

void UIScrollItem_RankItem::SetRankInfo(const HighscoreRankUserInfo& row) { Fill(row, true); }

void UIScrollItem_RankItem::Fill(const HighscoreRankUserInfo& row, bool dashWithoutRank) {
    // Binding here makes the first fill work without any setup call beforehand.
    BindWidgets();
    // With rank 0 and score 500 the own-row panel shows "-" twice, while a list cell shows 0 and
    // 500.
    const bool dash = dashWithoutRank && row.Rank == 0;
    if (RankText) RankText->SetText(dash ? "-" : std::to_string(row.Rank));
    if (ScoreText) ScoreText->SetText(dash ? "-" : std::to_string(row.Score));
    if (UserNameText) UserNameText->SetText(ranking::ShownName(row.UserName));
    if (CountryFlag) CountryFlag->SetSprite(ranking::FlagSprite(row.CountryCode));
}
