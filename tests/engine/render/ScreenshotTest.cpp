#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextFonts.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// $TOBREL_SCREENSHOT_OUT keeps the picture for people to look at; otherwise it goes to /tmp.
std::string OutPath(const std::string& name) {
    if (const char* keep = std::getenv("TOBREL_SCREENSHOT_OUT"); keep && *keep) return keep;
    return (std::filesystem::temp_directory_path() / ("tobrel_" + name + "_" + std::to_string(getpid()) + ".png")).string();
}

eng::SpriteRenderer* Fighter(TestWorld& t, const char* name, eng::Vec3 at) {
    auto* g = t.world.CreateObject(name);
    g->SetLocalPosition(at);
    g->SetLocalScale({2, 3, 1});
    auto* s = g->AddComponent<eng::SpriteRenderer>();
    s->SetSprite(name);
    return s;
}

bool SameColour(eng::Rgba a, eng::Rgba b) { return a == b; }

eng::GameObject* UiElement(TestWorld& t, eng::GameObject* root, eng::Vec2 at, eng::Vec2 size) {
    auto* g = t.world.CreateObject("Element", root);
    auto* rt = g->AddComponent<eng::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return g;
}

// An HP bar (a plain red panel filled to 60 %) and a banner text, 200 px above the centre.
void AddUi(TestWorld& t) {
    auto* root = t.world.CreateObject("PlayUI");
    root->AddComponent<eng::UiRoot>();
    auto* bar = UiElement(t, root, {0, 200}, {400, 30})->AddComponent<eng::Image>();
    bar->SetColor({1, 0, 0, 1});
    bar->SetFillAmount(0.6f);
    auto* text = UiElement(t, root, {0, -250}, {600, 80})->AddComponent<eng::Text>();
    text->SetText("READY");
    text->SetFontSize(48);
}

int CountDifferent(const eng::PixelImage& img, int x0, int y0, int x1, int y1, eng::Rgba from) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!(img.At(x, y) == from)) ++n;
    return n;
}

TEST(Screenshot, SavesANonBlankPictureOfTheScene) {
    TestWorld t;
    auto* cam = t.world.CreateObject("Camera_Default");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->SetBackgroundColor({0.1f, 0.1f, 0.2f, 1});
    Fighter(t, "fighter_blue", {-3, 0, 0});
    Fighter(t, "fighter_red", {3, 0, 0})->SetFlipX(true);
    AddUi(t);
    t.Frames(2);

    const std::string path = OutPath("screenshot_test");
    std::filesystem::remove(path);
    eng::LogCapture log;
    ASSERT_TRUE(eng::Screenshot::Save(t.world, path));
    // A name with no picture is said, so a review run can flag the placeholder.
    EXPECT_EQ(log.Count("sprite \"fighter_blue\" has no file: drawn as a placeholder"), 1);
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width(), 1280);
    EXPECT_EQ(img->height(), 720);
    EXPECT_GT(img->DistinctColours(), 3);
    // The placeholders cover their spots (3 units = 216 px left and right of the centre),
    // away from their labels, and the names give them different colours.
    const eng::Rgba background = img->At(10, 10), blue = img->At(640 - 216, 300), red = img->At(640 + 216, 300);
    EXPECT_FALSE(SameColour(blue, background));
    EXPECT_FALSE(SameColour(red, background));
    EXPECT_FALSE(SameColour(blue, red));
    EXPECT_TRUE(SameColour(img->At(640, 300), background));
    // The bar spans x 440..840 at y 160 (from the top); 60 % of it is filled.
    EXPECT_TRUE(SameColour(img->At(450, 160), (eng::Rgba{255, 0, 0, 255})));
    EXPECT_TRUE(SameColour(img->At(830, 160), background));
    // The banner text leaves ink around y 610.
    EXPECT_GT(CountDifferent(*img, 440, 570, 840, 650, background), 200);
}

// Points content/ elsewhere for one test, and back.
// A folder of its own: test processes run side by side and must not share files.
struct ContentDir {
    TempFolder temp;
    std::filesystem::path dir = temp.path();
    std::string previous;
    ContentDir() {
        if (const char* p = std::getenv("TOBREL_CONTENT_DIR")) previous = p;
        std::filesystem::create_directories(dir / "sprites");
        setenv("TOBREL_CONTENT_DIR", dir.c_str(), 1);
    }
    ~ContentDir() {
        if (previous.empty())
            unsetenv("TOBREL_CONTENT_DIR");
        else
            setenv("TOBREL_CONTENT_DIR", previous.c_str(), 1);
    }
};

TEST(Screenshot, APictureInTheSpritesFolderIsDrawnAtItsOwnSizeWithoutALabel) {
    ContentDir content;
    {
        auto painter = eng::SdlRenderer::CreateSoftware(8, 4);
        ASSERT_TRUE(painter);
        painter->BeginFrame({0, 1, 0, 1});
        painter->EndFrame();
        ASSERT_TRUE(painter->SavePng((content.dir / "sprites" / "green_block.png").string()));
    }
    TestWorld t;
    t.world.CreateObject("Camera")->AddComponent<eng::Camera>()->SetBackgroundColor({0, 0, 0, 1});
    auto* block = t.world.CreateObject("Block");
    block->SetLocalScale({50, 50, 1});  // 8 x 4 pixels at 100 per unit: 4 x 2 units, 288 x 144 on screen
    block->AddComponent<eng::SpriteRenderer>()->SetSprite("green_block");
    const std::string path = OutPath("sprite_file_test");
    ASSERT_TRUE(eng::Screenshot::Save(t.world, path));
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    const eng::Rgba green{0, 255, 0, 255}, black{0, 0, 0, 255};
    EXPECT_TRUE(SameColour(img->At(640, 360), green));  // no name printed over a real picture
    EXPECT_TRUE(SameColour(img->At(640 - 140, 360 - 70), green));
    EXPECT_TRUE(SameColour(img->At(640 - 150, 360), black));
    EXPECT_TRUE(SameColour(img->At(640, 360 - 76), black));
}

TEST(Screenshot, UnwritablePathFailsWithALogLine) {
    TestWorld t;
    eng::LogCapture log;
    EXPECT_FALSE(eng::Screenshot::Save(t.world, "/nonexistent-dir/shot.png"));
    EXPECT_EQ(log.Count("could not be written"), 1);
}

TEST(SdlRenderer, ClipsDrawsToTheGivenRectangleUntilCleared) {
    auto r = eng::SdlRenderer::CreateSoftware(100, 100);
    ASSERT_TRUE(r);
    r->BeginFrame({0, 0, 0, 1});
    eng::SpriteDraw panel;
    panel.rect = {0, 0, 100, 50};
    panel.color = {1, 1, 1, 1};
    const eng::PixelRect clip{20, 10, 30, 20};
    r->SetClip(&clip);
    r->DrawSprite(panel);
    const eng::PixelRect empty{60, 60, 0, 0};
    r->SetClip(&empty);
    panel.rect = {0, 50, 100, 50};
    r->DrawSprite(panel);  // an empty clip shows nothing
    r->SetClip(nullptr);
    panel.rect = {0, 90, 100, 10};
    r->DrawSprite(panel);
    r->EndFrame();
    const std::string path = OutPath("clip_test");
    ASSERT_TRUE(r->SavePng(path));
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    const eng::Rgba white{255, 255, 255, 255}, black{0, 0, 0, 255};
    EXPECT_TRUE(SameColour(img->At(25, 15), white));
    EXPECT_TRUE(SameColour(img->At(10, 15), black));
    EXPECT_TRUE(SameColour(img->At(55, 15), black));
    EXPECT_TRUE(SameColour(img->At(25, 35), black));
    EXPECT_TRUE(SameColour(img->At(50, 70), black));
    EXPECT_TRUE(SameColour(img->At(50, 95), white));
}

TEST(SdlRenderer, GreyMaterialFillAmountAndPlainPanelsShowInThePicture) {
    auto r = eng::SdlRenderer::CreateSoftware(300, 100);
    ASSERT_TRUE(r);
    r->BeginFrame({0, 0, 0, 1});
    eng::SpriteDraw grey;
    grey.sprite = "cooldown_icon";
    grey.rect = {0, 0, 100, 100};
    grey.grey = true;
    r->DrawSprite(grey);
    eng::SpriteDraw half = grey;
    half.grey = false;
    half.rect = {100, 0, 100, 100};
    half.fill = 0.5f;
    r->DrawSprite(half);
    eng::SpriteDraw panel;
    panel.rect = {200, 0, 100, 100};
    panel.color = {0, 1, 0, 1};
    r->DrawSprite(panel);
    r->EndFrame();
    const std::string path = OutPath("fill_test");
    ASSERT_TRUE(r->SavePng(path));
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    const eng::Rgba g = img->At(50, 10);
    EXPECT_TRUE(g.r == g.g && g.g == g.b && g.r > 0);
    const eng::Rgba shown = img->At(120, 10), hidden = img->At(180, 10);
    EXPECT_FALSE(shown.r == shown.g && shown.g == shown.b);  // the placeholder's own colour
    EXPECT_TRUE(SameColour(hidden, (eng::Rgba{0, 0, 0, 255})));
    EXPECT_TRUE(SameColour(img->At(250, 50), (eng::Rgba{0, 255, 0, 255})));  // no sprite: no label either
}

// The lowest inked row of the columns x0..x1, or -1 when they hold no ink.
int LowestInk(const eng::PixelImage& img, int x0, int x1, eng::Rgba background) {
    for (int y = img.height() - 1; y >= 0; --y)
        for (int x = x0; x < x1; ++x)
            if (!(img.At(x, y) == background)) return y;
    return -1;
}

// A Thai word with digits takes the digits from another face (of another ascent): both stand on
// one baseline, as Arabic text with a count or Burmese with a name does.
TEST(SdlRenderer, FacesOfOneLineStandOnOneBaseline) {
    const std::string previous = eng::TextFonts::Language();
    eng::TextFonts::SetLanguage("TH");
    auto r = eng::SdlRenderer::CreateSoftware(400, 120);
    ASSERT_TRUE(r);
    r->BeginFrame({0, 0, 0, 1});
    eng::TextDraw text;
    text.text = "\u0E25\u0E25\u0E25 333";  // three Thai lo ling (on the baseline, no tail), then digits
    text.rect = {0, 0, 400, 120};
    text.fontSize = 48;
    text.color = {1, 1, 1, 1};
    text.horizontal = eng::TextAlign::Start;
    r->DrawText(text);
    r->EndFrame();
    eng::TextFonts::SetLanguage(previous);
    const std::string path = OutPath("baseline_test");
    ASSERT_TRUE(r->SavePng(path));
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    const eng::Rgba black{0, 0, 0, 255};
    // The word space is the widest run of blank columns between inked ones.
    int split = 0, widest = 0, lastInk = -1;
    for (int x = 0; x < img->width(); ++x) {
        bool inked = false;
        for (int y = 0; y < img->height() && !inked; ++y) inked = !(img->At(x, y) == black);
        if (!inked) continue;
        if (lastInk >= 0 && x - lastInk > widest) {
            widest = x - lastInk;
            split = (x + lastInk) / 2;
        }
        lastInk = x;
    }
    ASSERT_GT(split, 0);
    const int thai = LowestInk(*img, 0, split, black), digits = LowestInk(*img, split, img->width(), black);
    ASSERT_GE(thai, 0);
    ASSERT_GE(digits, 0);
    EXPECT_LE(std::abs(thai - digits), 2) << "Thai letters end at row " << thai << ", digits at row " << digits;
}

// The software renderer's shortcuts keep the colours: a picture stretched and tinted (twice, at
// two tints), a translucent panel blended, an invisible one leaving what lies beneath, and a
// picture half off the screen still drawn where it shows.
TEST(SdlRenderer, StretchedTintedAndTranslucentDrawsKeepTheirColours) {
    ContentDir content;
    {
        auto painter = eng::SdlRenderer::CreateSoftware(8, 4);
        ASSERT_TRUE(painter);
        painter->BeginFrame({1, 1, 1, 1});
        painter->EndFrame();
        ASSERT_TRUE(painter->SavePng((content.dir / "sprites" / "white_block.png").string()));
    }
    auto r = eng::SdlRenderer::CreateSoftware(200, 100);
    ASSERT_TRUE(r);
    r->BeginFrame({0, 0, 0, 1});
    eng::SpriteDraw tinted;
    tinted.sprite = "white_block";
    tinted.rect = {0, 0, 50, 50};
    tinted.color = {1, 0.5f, 0, 1};
    r->DrawSprite(tinted);
    tinted.rect = {50, 0, 50, 50};
    tinted.color = {0, 0, 1, 1};
    r->DrawSprite(tinted);
    eng::SpriteDraw offScreen = tinted;
    offScreen.rect = {180, 0, 50, 50};
    offScreen.color = {1, 1, 1, 1};
    r->DrawSprite(offScreen);
    eng::SpriteDraw panel;
    panel.rect = {0, 50, 200, 50};
    panel.color = {0, 1, 0, 1};
    r->DrawSprite(panel);
    panel.color = {1, 0, 0, 0};  // invisible
    r->DrawSprite(panel);
    panel.rect = {100, 50, 100, 50};
    panel.color = {0, 0, 1, 0.5f};
    r->DrawSprite(panel);
    r->EndFrame();
    const std::string path = OutPath("tint_test");
    ASSERT_TRUE(r->SavePng(path));
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    auto near = [](eng::Rgba a, eng::Rgba b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    EXPECT_TRUE(near(img->At(25, 25), {255, 128, 0, 255}));
    EXPECT_TRUE(near(img->At(75, 25), {0, 0, 255, 255}));
    EXPECT_TRUE(near(img->At(190, 25), {255, 255, 255, 255}));
    EXPECT_TRUE(near(img->At(150, 25), {0, 0, 0, 255}));
    EXPECT_TRUE(near(img->At(50, 75), {0, 255, 0, 255}));
    EXPECT_TRUE(near(img->At(150, 75), {0, 128, 128, 255}));
}

}  // namespace

// A text of any length costs a frame no more than its first 256 characters: the rest is not laid
// out, so a long text draws exactly as its beginning does (wrapped lines and all).
TEST(SdlRenderer, AVeryLongTextDrawsAsItsFirst256Characters) {
    std::string whole;
    for (int i = 0; whole.size() < 3000; ++i) whole += "Grandmaster\xC3\xA9 " + std::to_string(i) + " ";
    // "é" is two bytes: the cut keeps whole characters.
    EXPECT_EQ(eng::Utf8Prefix("ab\xC3\xA9" "cd", 3), "ab\xC3\xA9");
    EXPECT_EQ(eng::Utf8Prefix("ab", 5), "ab");
    EXPECT_EQ(eng::Utf8Prefix("ab", 0), "");
    TempFolder folder;
    auto draw = [&](std::string_view text, const std::string& name) {
        auto r = eng::SdlRenderer::CreateSoftware(320, 240);
        if (!r || !r->hasFont()) return std::string();
        r->BeginFrame({0, 0, 0, 1});
        eng::TextDraw d;
        d.text = text;
        d.rect = {10, 10, 300, 220};
        d.fontSize = 16;
        d.color = {1, 1, 1, 1};
        r->DrawText(d);
        r->EndFrame();
        const std::string path = (folder.path() / (name + ".png")).string();
        if (!r->SavePng(path)) return std::string();
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string beginning = draw(eng::Utf8Prefix(whole, 256), "beginning");
    if (beginning.empty()) GTEST_SKIP() << "no font";
    EXPECT_EQ(draw(whole, "whole"), beginning);
    EXPECT_NE(draw(eng::Utf8Prefix(whole, 200), "shorter"), beginning);
}

namespace {

struct Ink {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

// Where a text drawn on black leaves ink.
Ink InkOf(const eng::TextDraw& d, int w, int h, const std::string& path) {
    Ink ink;
    auto r = eng::SdlRenderer::CreateSoftware(w, h);
    if (!r || !r->hasFont()) return ink;
    r->BeginFrame({0, 0, 0, 1});
    r->DrawText(d);
    r->EndFrame();
    if (!r->SavePng(path)) return ink;
    auto img = eng::PixelImage::Load(path);
    if (!img) return ink;
    const eng::Rgba black{0, 0, 0, 255};
    for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x)
            if (!(img->At(x, y) == black)) {
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

}  // namespace

// A label of a kind is drawn at its size while it fits its box; a word wider than the box, or
// lines that wrap taller than it, are drawn smaller until they fit; one line over a low box keeps
// its size (boxes are laid out a little lower than their line); one word that would wrap (in
// Japanese between any two letters) goes on one line a little smaller.
TEST(SdlRenderer, ALabelShrinksOnlyWhenItDoesNotFitItsBox) {
    enum Expect { Keeps, IntoTheBox, OnOneLine };
    struct Case {
        const char* language;
        const char* text;
        float w, h;
        Expect expect;
    } cases[] = {
        {"ENG", "Upgrade", 200, 44, Keeps},
        {"ENG", "Start", 200, 20, Keeps},
        {"ENG", "Survival League", 200, 110, Keeps},
        {"DE", "Charakterkarten", 110, 44, IntoTheBox},
        {"ENG", "Watch a video for more", 150, 36, IntoTheBox},
        {"JA", "\u30B5\u30D0\u30A4\u30D0\u30EB\u30EA\u30FC\u30B0", 200, 110, OnOneLine},  // survival league
    };
    const std::string previous = eng::TextFonts::Language();
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::TextFonts::SetLanguage(c.language);
        eng::TextDraw d;
        d.text = c.text;
        d.rect = {20, 20, c.w, c.h};
        d.fontSize = 28;
        d.color = {1, 1, 1, 1};
        const Ink free = InkOf(d, 400, 200, (folder.path() / "free.png").string());
        d.fit = true;
        const Ink fitted = InkOf(d, 400, 200, (folder.path() / "fitted.png").string());
        d.fit = false;
        d.rect.w = 0;  // its own lines only
        const Ink own = InkOf(d, 400, 200, (folder.path() / "own.png").string());
        if (free.x1 < 0) {
            eng::TextFonts::SetLanguage(previous);
            GTEST_SKIP() << "no font";
        }
        ASSERT_GE(fitted.x1, 0);
        switch (c.expect) {
            case Keeps:
                EXPECT_EQ(fitted.width(), free.width());
                EXPECT_EQ(fitted.height(), free.height());
                break;
            case IntoTheBox:
                EXPECT_TRUE(free.width() > c.w || free.height() > c.h) << "the case should not fit at its size";
                EXPECT_LE(fitted.width(), c.w + 1);
                EXPECT_LE(fitted.height(), c.h + 1);
                EXPECT_GE(fitted.x0, 20 - 1);
                EXPECT_GE(fitted.y0, 20 - 1);
                break;
            case OnOneLine:
                EXPECT_GT(free.height(), own.height() * 3 / 2) << "the case should wrap at its size";
                EXPECT_LE(fitted.height(), own.height());
                EXPECT_LE(fitted.width(), c.w + 1);
                EXPECT_GE(fitted.height(), own.height() * 3 / 4 - 1);  // not much smaller
                break;
        }
    }
    eng::TextFonts::SetLanguage(previous);
}
