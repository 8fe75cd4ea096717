// The first frame of the highscore board after a page arrives whose first row's name is very
// long (a player picks their own id): the reply is read, the rows are bound and the board is
// drawn with SDL's software renderer at 1280x720 and a fresh text cache, as when the page first
// shows. Argument: the name's length in characters. Goal: well inside a 1/60 s frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/CoreServiceComponents.h"
#include "data/save/UserDataManager.h"
#include "engine/crypto/Base64.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRoot.h"
#include "online/rank/RankServerReplies.h"
#include "online/ranking/RankingComponents.h"
#include "online/ranking/UIScrollView_Rank.h"
#include "support/RankingBoardWorld.h"
#include "support/TestWorld.h"

namespace {

std::string PageWithName(size_t length) {
    std::string name;
    for (size_t i = 0; name.size() < length; ++i) name += "Grandmaster " + std::to_string(i) + " ";
    name.resize(length);
    std::string reply = "1&0&0&3&QQQQQQQQQQUS" + eng::Base64::Encode(name) + "&1&900";
    reply += "&RRRRRRRRRRKR" + eng::Base64::Encode("Kim") + "&2&800";
    reply += "&SSSSSSSSSSJP" + eng::Base64::Encode("Lee") + "&3&700";
    return reply;
}

void BM_HighscoreBoardFirstFrame(benchmark::State& state) {
    RegisterRankingBoardComponents();
    TestWorld t;
    eng::GameObject* root = LoadedPlayerUiRoot(t);
    eng::GameObject* board = eng::Templates::Instantiate(t.world, "ui/online/ranking/Ranking", root);
    eng::GameObject* listObject = board ? board->FindChild("List") : nullptr;
    auto* list = listObject ? listObject->GetComponent<UIScrollView_Rank>() : nullptr;
    if (!list) {
        state.SkipWithError("no board");
        return;
    }
    const std::string reply = PageWithName(static_cast<size_t>(state.range(0)));
    std::vector<HighscoreRankUserInfo> rows;
    t.Frames(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = eng::SdlRenderer::CreateSoftware(1280, 720);
        rows.clear();
        list->SetRankInfo(&rows);
        t.Frames(1);
        state.ResumeTiming();
        auto page = rank_reply::ParseRankPage(reply);
        if (page) rows = page->page.rankUserList;
        list->SetRankInfo(&rows);
        t.world.Step();
        eng::SceneDrawer::Draw(t.world, *renderer);
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_HighscoreBoardFirstFrame)->Arg(14)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
