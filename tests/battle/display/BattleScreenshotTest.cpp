/*
 * Builds the battle screen, starts a duel on it, saves a picture after two seconds and checks that
 * picture's colours. Components are registered and user data loaded before the screen is built,
 * and Start hands back the match whose fighters are looked up later. The team bars are checked at
 * fixed pixels, while the fighters are found by projecting their sprites through the main camera
 * onto the image.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/GamePlayManager.h"
#include "battle/PlayCharacter.h"
#include "battle/display/BattleScreen.h"
#include "battle/display/UIPlay.h"
#include "data/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/PlayDisplayStandIns.h"
#include "support/TestWorld.h"

namespace {

// $TOBREL_SCREENSHOT_OUT keeps the picture elsewhere; by default it stays in the temp folder.
std::string OutPath() {
    if (const char* keep = std::getenv("TOBREL_SCREENSHOT_OUT"); keep && *keep) return keep;
    // The name is fixed, so each run without the variable writes to the same file.
    return (std::filesystem::temp_directory_path() / "tobrel_battle_screen.png").string();
}

// Compares a square of 2 * half + 1 pixels a side with one colour; half = 8 gives 289 pixels.
// Those outside the image are left out of the count.
int CountDifferent(const eng::PixelImage& img, int cx, int cy, int half, eng::Rgba from) {
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && !(img.At(x, y) == from)) ++n;
    return n;
}

// Where a fighter's picture is on the saved image (top-left origin, y down).
eng::Vec2 OnPicture(const eng::World& world, const PlayCharacter& fighter) {
    const auto* sprite = fighter.gameObject().GetComponentInChildren<eng::SpriteRenderer>();
    const eng::Vec3 at = sprite ? sprite->gameObject().position() : fighter.gameObject().position();
    const eng::Vec3 screen = eng::Camera::Main(world)->WorldToScreenPoint(at);
    return {screen.x, static_cast<float>(eng::Screen::height()) - screen.y};
}

}  // namespace

TEST(BattleScreenshot, AfterTwoSecondsTheDuelShowsBothFightersAndTheTeamBars) {
    TestWorld t;
    RegisterBattleScreenComponents();
    eng::Audio::UseSilence();
    UserDataManager::instance()->Load();
    ASSERT_NE(BattleScreen::Build(t.world), nullptr);
    GamePlayManager* match = BattleScreen::Start(t.world, BattleScreen::Duel(GameMode::Mode_Battle, 2, 1, 2, 1));
    ASSERT_NE(match, nullptr);
    t.Frames(120);

    const std::string path = OutPath();
    // Without this, a file from an earlier run could be mistaken for the new picture.
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::Screenshot::Save(t.world, path));
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    EXPECT_GT(img->DistinctColours(), 8);
    const eng::Rgba background = img->At(640, 200);
    // The team bars across the top: blue on the left, red on the right, full at the start.
    const eng::Rgba blueBar = img->At(310, 40), redBar = img->At(970, 40);
    EXPECT_GT(blueBar.b, 200);
    EXPECT_LT(blueBar.r, 120);
    EXPECT_GT(redBar.r, 200);
    EXPECT_LT(redBar.b, 120);
    // Both fighters are drawn where the arena camera sees them.
    ASSERT_EQ(match->blueEnabled().size(), 1u);
    ASSERT_EQ(match->redEnabled().size(), 1u);
    for (const PlayCharacter* f : {match->blueEnabled()[0], match->redEnabled()[0]}) {
        const eng::Vec2 p = OnPicture(t.world, *f);
        EXPECT_GT(CountDifferent(*img, int(p.x), int(p.y), 8, background), 200) << f->gameObject().name();
    }
}
