// Where the fighters fly (between a stage's walls, floor and roof) stays clear of the battle
// screen's bars, names, buttons and panels, for every stage and every camera, wherever a following
// camera may go. $TOBREL_SHOTS_DIR keeps a picture of each stage there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/display/UIPlay.h"
#include "battle/match/CameraController.h"
#include "battle/match/GamePlayManager.h"
#include "battle/match/GameStage.h"
#include "battle/match/SC_StageManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ModeBattle.h"
#include "support/TestWorld.h"

namespace {

struct Box {
    float x0, y0, x1, y1;  // screen pixels, y up
    // The comparisons are strict, so boxes that only share an edge do not overlap: x from 0 to 10
    // and x from 10 to 20 are clear of each other.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Bars and numbers that follow the fighters are drawn over them on purpose.
bool FollowsFighters(const std::string& name) { return name == "HPUI" || name == "DamageUI"; }

// Walks the tree depth first and adds one screen box for each object that draws something,
// labelled with its path for the failure message. An inactive object or one that follows the
// fighters ends the walk there, so its children are left out too.
void CollectHud(const eng::GameObject& g, const eng::UiView& view, const std::string& path,
                std::vector<std::pair<std::string, Box>>& out) {
    if (!g.activeInHierarchy() || FollowsFighters(g.name())) return;
    const auto* rt = g.GetComponent<eng::RectTransform>();
    const auto* image = g.GetComponent<eng::Image>();
    const auto* text = g.GetComponent<eng::Text>();
    // A bare container gets no box, since its rectangle may span the screen without covering
    // anything; its children are still visited below.
    const bool drawn = (image && image->isActiveAndEnabled()) || (text && !text->text().empty());
    if (rt && drawn) {
        const eng::Rect r = rt->WorldRect();
        const eng::Vec2 lo = view.ToScreen({r.x, r.y}), hi = view.ToScreen({r.xMax(), r.yMax()});
        out.push_back({path, {lo.x, lo.y, hi.x, hi.y}});
    }
    for (const auto& child : g.children())
        if (!child->destroyed()) CollectHud(*child, view, path + "/" + child->name(), out);
}

// Projects two opposite corners of the stage's limits, left-bottom and right-top at z 0, into the
// same pixel space as the HUD boxes. The result depends on where the camera stands at the time of
// the call.
Box FlightArea(const GameStage& stage, const eng::Camera& camera) {
    const eng::Vec3 lo = camera.WorldToScreenPoint({stage.GetLeftPosition(), stage.GetBottomPosition(), 0});
    const eng::Vec3 hi = camera.WorldToScreenPoint({stage.GetRightPosition(), stage.GetTopPosition(), 0});
    return {lo.x, lo.y, hi.x, hi.y};
}

struct Case {
    const char* mode;
    int stageNo;  // 0: the stage the mode chooses itself
};

}  // namespace

class BattleArenaFraming : public testing::TestWithParam<Case> {};

// Starts the mode, collects the HUD boxes once, then moves the camera to each position to be
// checked and compares the flight area with them all.
TEST_P(BattleArenaFraming, FightersFlyClearOfTheHud) {
    const Case c = GetParam();
    ModeBattle battle;
    ASSERT_TRUE(battle.StartInPlay(c.mode));
    TestWorld& t = battle.t;
    UIPlay* play = battle.play;
    // The choice has to come before selectedStage is read, or the limits measured would be those
    // of the stage the mode began with.
    if (c.stageNo > 0) SC_StageManager::instance()->SelectStage(c.stageNo);
    const GameStage* stage = SC_StageManager::instance()->selectedStage();
    ASSERT_NE(stage, nullptr);
    eng::Camera* camera = eng::Camera::Main(t.world);
    ASSERT_NE(camera, nullptr);

    std::vector<std::pair<std::string, Box>> hud;
    CollectHud(play->gameObject(), eng::UiView::Of(t.world), play->gameObject().name(), hud);
    // With no boxes the overlap loop would pass without having compared anything.
    ASSERT_FALSE(hud.empty());

    // A following camera is checked at both ends of its range; one without a range could take
    // the arena anywhere.
    std::vector<float> cameraXs;
    auto* follow = camera->gameObject().GetComponent<CameraController>();
    if (follow && follow->isActiveAndEnabled()) {
        ASSERT_GE(follow->FollowRangeX, 0) << "a following camera needs a range";
        // The range reaches equally far to both sides of the starting position: a start at x 2
        // with a range of 3 gives -1 and 5.
        cameraXs = {follow->initialPosition().x - follow->FollowRangeX, follow->initialPosition().x + follow->FollowRangeX};
    } else {
        cameraXs = {camera->gameObject().position().x};
    }
    // Only x changes in the loop; y and z stay as they are here, and the whole position is put
    // back afterwards.
    const eng::Vec3 home = camera->gameObject().position();
    for (float x : cameraXs) {
        // No frame runs between this move and the measurement, so the following camera has no
        // update in which to move itself back.
        camera->gameObject().SetPosition({x, home.y, home.z});
        const Box flight = FlightArea(*stage, *camera);
        EXPECT_GT(flight.x0, 0);
        EXPECT_GT(flight.y0, 0);
        for (const auto& [path, box] : hud)
            EXPECT_FALSE(flight.Overlaps(box)) << path << " covers the arena of " << stage->gameObject().name()
                                               << " with the camera at x " << x;
    }
    // Put back before the picture is taken, so that it shows the stage from the camera's own place
    // and not from the last x checked.
    camera->gameObject().SetPosition(home);
    // An unset variable and an empty one both mean that no picture is kept.
    if (const char* dir = std::getenv("TOBREL_SHOTS_DIR"); dir && *dir) {
        std::filesystem::create_directories(dir);
        const std::string name = "arena_" + std::string(c.mode) + "_" + stage->gameObject().name() + ".png";
        EXPECT_TRUE(eng::Screenshot::Save(t.world, (std::filesystem::path(dir) / name).string()));
    }
}

// Stage numbers above 0 are selected by the test; the cases with 0 keep what their mode picks.
INSTANTIATE_TEST_SUITE_P(EveryStage, BattleArenaFraming,
                         testing::Values(Case{"battle", 1}, Case{"battle", 2}, Case{"battle", 3}, Case{"battle", 4},
                                         Case{"1on1", 4}, Case{"tagmatch", 0}, Case{"3vs3", 0}, Case{"survival", 0}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // GoogleTest needs a unique name of letters, digits and underscores
                             // for each case: battle with stage 2 becomes battle_stage2, and 1on1
                             // with stage 4 becomes duel_stage4. The std::string makes the
                             // comparison go by content, where two char pointers would compare
                             // addresses.
                             return std::string(info.param.mode == std::string("1on1") ? "duel" : info.param.mode) +
                                    "_stage" + std::to_string(info.param.stageNo);
                         });
