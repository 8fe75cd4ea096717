/*
 * Checks how a sprite name leads to a file, a size and slice borders, and how those borders show
 * in drawn pixels. Tests that need files build a SpriteFolder first, which points the content
 * folder variable at a fresh directory and restores the old value when the test ends. One test
 * renders in software, saves the frame as a PNG and samples its pixels. Another draws a small UI
 * into a recording renderer and reads the items it kept.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFiles.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSize.h"
#include "engine/ui/UiRoot.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// A content folder of its own with a few pictures, for one test.
// A content folder of its own: test processes run side by side and must not share files.
struct SpriteFolder {
    TempFolder temp;
    // Members are initialised in the order they are declared, so temp must stay above dir, which
    // reads its path.
    fs::path dir = temp.path();
    std::string previous;
    SpriteFolder() {
        if (const char* p = std::getenv("TOBREL_CONTENT_DIR")) previous = p;
        fs::create_directories(dir / "sprites");
        setenv("TOBREL_CONTENT_DIR", dir.c_str(), 1);
        // 30 x 30: a red frame 10 wide around a green middle.
        Write("sf_frame.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"30\">"
              "<rect width=\"30\" height=\"30\" fill=\"#ff0000\"/>"
              "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"#00ff00\"/></svg>");
        Write("slices.json", R"({"sf_frame": [10, 10, 10, 10], "sf_bad": [1, 2]})");
    }
    // The body runs before temp is destroyed, so the variable stops naming the directory before
    // temp goes. An empty previous counts as not set.
    ~SpriteFolder() {
        if (previous.empty())
            unsetenv("TOBREL_CONTENT_DIR");
        else
            setenv("TOBREL_CONTENT_DIR", previous.c_str(), 1);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before Write returns. It creates no directories, which is why the constructor makes
    // sprites first.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / "sprites" / name) << text; }
};

TEST(SpriteFiles, SvgSizeComesFromTheRootsWidthAndHeightElseItsViewBox) {
    struct Case {
        const char* text;
        std::optional<eng::Vec2> size;
    } cases[] = {
        {R"(<svg xmlns="x" width="128" height="64">)", eng::Vec2{128, 64}},
        {R"(<?xml version="1.0"?><svg width='20px' height='10px' viewBox="0 0 1 1">)", eng::Vec2{20, 10}},
        {R"(<svg viewBox="0 0 420 120">)", eng::Vec2{420, 120}},
        {R"(<svg width="100%" height="100%" viewBox="0 0 50 40">)", eng::Vec2{50, 40}},
        {R"(<svg stroke-width="3" width="0" height="10">)", std::nullopt},
        {R"(<svg width="1e9" height="10">)", std::nullopt},
        {R"(<rect width="10" height="10"/>)", std::nullopt},
        {"<svg width=\"10\" height=\"10\"", std::nullopt},  // the tag never closes
    };
    for (const auto& c : cases) {
        // The presence check is an ASSERT, so past it a found size means c.size holds a value too
        // and can be dereferenced.
        const auto got = eng::SvgSize(c.text);
        ASSERT_EQ(got.has_value(), c.size.has_value()) << c.text;
        if (got) {
            EXPECT_TRUE(got->x == c.size->x && got->y == c.size->y) << c.text;
        }
    }
}

TEST(SpriteFiles, AnSvgStandsInWhenThereIsNoPngAndSlicesComeFromContent) {
    SpriteFolder folder;
    EXPECT_TRUE(eng::SpriteFiles::PathOf("sf_frame").ends_with("sprites/sf_frame.svg"));
    EXPECT_EQ(eng::SpriteFiles::PathOf("sf_none"), "");
    EXPECT_EQ(eng::SpriteFiles::PathOf("../sf_frame"), "");
    const auto size = eng::SpriteFiles::PixelSize("sf_frame");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, 30);
    EXPECT_EQ((eng::SpriteFiles::Slice("sf_frame")), (eng::SliceBorder{10, 10, 10, 10}));
    EXPECT_FALSE(eng::SpriteFiles::Slice("sf_bad"));  // not four borders: stretched whole, with a warning
    EXPECT_FALSE(eng::SpriteFiles::Slice("sf_none"));
}

TEST(SpriteFiles, ASlicedImageKeepsItsCornersWhileAWholeOneStretches) {
    SpriteFolder folder;
    auto r = eng::SdlRenderer::CreateSoftware(400, 100);
    ASSERT_TRUE(r);
    r->BeginFrame({0, 0, 0, 1});
    eng::SpriteDraw d;
    d.sprite = "sf_frame";
    d.color = {1, 1, 1, 1};
    d.rect = {0, 0, 200, 100};
    d.sliced = true;
    d.border = {10, 10, 10, 10};
    d.borderScale = 1;
    r->DrawSprite(d);
    // The border stays set in d, so only the rect and the sliced flag differ between the left and
    // right halves of the 400 px canvas.
    d.rect = {200, 0, 200, 100};
    d.sliced = false;
    r->DrawSprite(d);
    r->EndFrame();
    const std::string path = (folder.dir / "sliced.png").string();
    ASSERT_TRUE(r->SavePng(path));
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    auto red = [&](int x, int y) { return img->At(x, y).r > 200 && img->At(x, y).g < 60; };
    auto green = [&](int x, int y) { return img->At(x, y).g > 200 && img->At(x, y).r < 60; };
    // Sliced: a 10 px frame at any size.
    EXPECT_TRUE(red(4, 4));
    EXPECT_TRUE(red(100, 5));
    EXPECT_TRUE(red(195, 50));
    // Column 16 lies past the 10 px border but within the first third (about 67 px) of a picture
    // stretched to 200 px. The same offset therefore tells the two modes apart: green here, red at
    // 216 in the right half.
    EXPECT_TRUE(green(16, 50));
    EXPECT_TRUE(green(100, 50));
    // Whole: the frame grows with the picture (a third of each side).
    EXPECT_TRUE(red(216, 50));
    EXPECT_TRUE(green(300, 50));
}

TEST(SpriteFiles, UiImagesOfTheSlicedTypeHandTheirBordersToTheRenderer) {
    SpriteFolder folder;
    TestWorld t;
    auto* root = t.world.CreateObject("UI");
    root->AddComponent<eng::UiRoot>();
    auto* panel = t.world.CreateObject("Panel", root);
    panel->AddComponent<eng::RectTransform>()->SetSizeDelta({300, 200});
    auto* img = panel->AddComponent<eng::Image>();
    img->Load(nlohmann::json::parse(R"({"sprite": "sf_frame", "imageType": "Sliced"})"));
    auto* plain = t.world.CreateObject("Plain", root);
    plain->AddComponent<eng::RectTransform>()->SetSizeDelta({300, 200});
    plain->AddComponent<eng::Image>()->SetSprite("sf_frame");
    eng::NullRenderer out;
    eng::SceneDrawer::Draw(t.world, out);
    // The count is asserted because the items are indexed below. Panel was created before Plain,
    // so it is item 0.
    ASSERT_EQ(out.items().size(), 2u);
    EXPECT_TRUE(out.items()[0].sliced);
    EXPECT_GT(out.items()[0].border.left, 0);
    EXPECT_EQ(out.items()[0].border.left, out.items()[0].border.bottom);
    EXPECT_FALSE(out.items()[1].sliced);
}

}  // namespace
