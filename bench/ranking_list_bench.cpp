// One frame of a league board of 1,000 loaded rows being dragged: the drag moves the content,
// the recycling list rebinds the few rows that scroll in, the frame loop steps and the null
// renderer walks the screen. Goal: under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CoreServiceComponents.h"
#include "data/save/UserDataManager.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRoot.h"
#include "online/ranking/RankingComponents.h"
#include "online/ranking/UIScrollView_RankBattleMode.h"
#include "support/RankingBoardWorld.h"
#include "support/TestWorld.h"

namespace {

constexpr int kRows = 1000;

const char* kList = R"({
  "name": "List",
  "components": [
    {"type": "RectTransform", "sizeDelta": [900, 470]},
    {"type": "Image", "color": [0.1, 0.12, 0.2, 1]},
    {"type": "RectMask"},
    {"type": "ScrollRect", "content": "Content", "horizontal": false, "vertical": true, "inertia": false},
    {"type": "UIScrollView_RankBattleMode", "cellObject": "ui/online/ranking/RankBattleModeItem",
     "defaultCellSize": 64, "spacing": 6, "contentPadding": [10, 10, 0, 0]}
  ],
  "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]
})";

void BM_DragThousandRowBoard(benchmark::State& state) {
    RegisterRankingBoardComponents();
    TestWorld t;
    eng::GameObject* root = LoadedPlayerUiRoot(t);
    eng::GameObject* listObject = eng::Templates::InstantiateJson(t.world, nlohmann::json::parse(kList), root);
    auto* list = listObject->GetComponent<UIScrollView_RankBattleMode>();
    std::vector<BattleModeRankUserInfo> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        rows[static_cast<size_t>(i)].Rank = i + 1;
        rows[static_cast<size_t>(i)].Score = 100000 - i;
        rows[static_cast<size_t>(i)].UserName = "Player " + std::to_string(i + 1);
        rows[static_cast<size_t>(i)].CountryCode = i % 3 ? "US" : "KR";
    }
    t.Frames(1);
    list->SetRankInfo(&rows);
    t.Frames(1);

    eng::NullRenderer renderer;
    eng::PointerEvent e;
    eng::SendPointerEvent(listObject, eng::kBeginDrag, e);
    float dy = 23;  // a third of a row a frame, reversed at the ends
    for (auto _ : state) {
        e.delta = {0, dy};
        eng::SendPointerEvent(listObject, eng::kDrag, e);
        const float y = list->scrollRect()->verticalNormalizedPosition();
        if ((dy > 0 && y <= 0.0f) || (dy < 0 && y >= 1.0f)) dy = -dy;
        t.world.Step();
        eng::SceneDrawer::Draw(t.world, renderer);
    }
    state.counters["cells"] = list->cellCount();
}
BENCHMARK(BM_DragThousandRowBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
