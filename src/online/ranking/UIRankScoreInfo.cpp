/*
 * Fills the table of points for a win with texts of the form "+30". SetInfo binds the texts on its
 * first call and asks the configuration again on each call, so another call brings changed points
 * to the screen.
 */
#include "online/ranking/UIRankScoreInfo.h"

#include <string>

#include "data/config/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"

namespace {

// The tag match's smallest team has two fighters a side.
constexpr int kSmallestTagTeam = 2;

std::string Points(int score) { return "+" + std::to_string(score); }

}  // namespace

void UIRankScoreInfo::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    BattleModeScore = shell::Bind<eng::Text>(gameObject(), "Battle/Score");
    WorldBattleModeScore = shell::Bind<eng::Text>(gameObject(), "WorldTour/Score");
    if (eng::GameObject* tag = shell::BindObject(gameObject(), "TagMatchScore"))
        for (const auto& child : tag->children()) {
            eng::GameObject* score = child->GetChild(1);
            eng::Text* text = score ? score->GetComponent<eng::Text>() : nullptr;
            if (!text) eng::Log::Error(gameObject().name() + ": tag-match row " + child->name() + " has no score text");
            // A row without a text still takes its place as a null, because the index stands for
            // the team size; SetInfo skips it.
            tagMatchScoreList.push_back(text);
        }
}

void UIRankScoreInfo::SetInfo() {
    BindWidgets();
    GameConfig* config = GameConfig::instance();
    if (BattleModeScore) BattleModeScore->SetText(Points(config->GetRankScore(GameMode::Mode_Battle, 0)));
    if (WorldBattleModeScore) WorldBattleModeScore->SetText(Points(config->GetRankScore(GameMode::Mode_WorldTour, 0)));
    // Index 0 asks for the points of a team of 0 + 2 = 2 fighters, index 1 for a team of 3.
    for (size_t i = 0; i < tagMatchScoreList.size(); ++i)
        if (tagMatchScoreList[i])
            tagMatchScoreList[i]->SetText(
                Points(config->GetRankScore(GameMode::Mode_TagMatch, static_cast<int>(i) + kSmallestTagTeam)));
}
