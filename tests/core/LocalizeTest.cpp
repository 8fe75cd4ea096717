/*
 * Checks how words from a language table reach the text on screen and follow a change of language.
 * A word source answers by id and language, the manager asks it, and a UILocalize component puts
 * the answer into the Text on its own object; SetWordText does the same for text filled by code.
 * The fixture plugs in a small table, and a frame has to run before a new component takes its
 * first word. One test leaves the source alone and reads the game's own tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "core/LanguageWordSource.h"
#include "core/LocalizeManager.h"
#include "core/UILocalize.h"
#include "data/tables/TableManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextKinds.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace {

// A tiny language table: word 100 in Chinese and English, word 200 in English only.
struct FixtureWords : LanguageWordSource {
    std::map<std::pair<int, LanguageType>, LanguageInfo> words{
        {{100, LanguageType::ZH_chs}, {"开始", 30}},
        {{100, LanguageType::ENG}, {"Start", 28}},
        {{200, LanguageType::ENG}, {"Shop", 0}},
    };
    // Gives a pointer into the map, or null when the id has no entry for that language: 200 is
    // found in English but not in Chinese.
    const LanguageInfo* GetLanguageWord(int id, LanguageType language) const override {
        auto it = words.find({id, language});
        return it == words.end() ? nullptr : &it->second;
    }
};

struct LocalizeFixture {
    // Members are built in this order, so the world stands before the manager is asked for, and
    // the words exist before the constructor hands out their address.
    TestWorld t;
    FixtureWords words;
    LocalizeManager* manager = LocalizeManager::instance();
    LocalizeFixture() { manager->SetWordSource(&words); }

    // The word code can be set after the component is added, because the word is taken only when
    // the component starts in a later frame. Until then, and for good if the word is missing, the
    // text shows initial.
    eng::Text* ScreenText(const char* name, int code, const char* initial, eng::GameObject* parent = nullptr) {
        auto* g = t.world.CreateObject(name, parent);
        auto* text = g->AddComponent<eng::Text>();
        text->SetText(initial);
        g->AddComponent<UILocalize>()->WordCode = code;
        return text;
    }
};

}  // namespace

TEST(LocalizeTest, TextTakesItsWordWhenItStartsAndAMissingWordLeavesItAsSetUp) {
    LocalizeFixture f;
    f.manager->ChangeLanguage(LanguageType::ZH_chs);  // before these texts exist
    eng::Text* start = f.ScreenText("Start", 100, "start?");
    eng::Text* unknown = f.ScreenText("Unknown", 999, "as set up");
    f.t.Frames(1);
    EXPECT_EQ(start->text(), "开始");
    EXPECT_EQ(start->fontSize(), 30);
    EXPECT_EQ(unknown->text(), "as set up");
}

TEST(LocalizeTest, LanguageSwitchReTextsLiveWidgetsIncludingHiddenOnesAndSkipsDestroyed) {
    LocalizeFixture f;
    eng::Text* start = f.ScreenText("Start", 100, "");
    eng::Text* shop = f.ScreenText("Shop", 200, "shop");
    auto* popup = f.t.world.CreateObject("Popup");
    eng::Text* inPopup = f.ScreenText("Title", 100, "", popup);
    eng::Text* doomed = f.ScreenText("Doomed", 100, "");
    f.t.Frames(1);
    popup->SetActive(false);  // shown before, hidden now
    f.t.world.DestroyImmediate(&doomed->gameObject());
    f.t.Frames(1);

    eng::LogCapture log;
    f.manager->ChangeLanguage(LanguageType::ENG);
    EXPECT_EQ(start->text(), "Start");
    EXPECT_EQ(start->fontSize(), 28);
    EXPECT_EQ(shop->text(), "Shop");
    EXPECT_EQ(shop->fontSize(), 0);  // no font size in the table
    EXPECT_EQ(inPopup->text(), "Start");
    // A localize component that finds no text logs an error, so an empty log shows that the
    // destroyed one was passed over and not tried.
    EXPECT_TRUE(log.Lines().empty());
    // Start, Shop, Title and Doomed make four.
    EXPECT_EQ(f.manager->itemCount(), 4);  // destroyed texts stay listed, skipped

    eng::Text* late = f.ScreenText("Late", 100, "");  // made after the switch
    f.t.Frames(1);
    EXPECT_EQ(late->text(), "Start");
}

TEST(LocalizeTest, CodeFilledTextShowsNoDataForAMissingWord) {
    LocalizeFixture f;
    f.manager->ChangeLanguage(LanguageType::ENG);
    EXPECT_EQ(f.manager->Word(200).Text, "Shop");
    EXPECT_EQ(f.manager->Word(4242).Text, "no data");
    auto* text = f.t.world.CreateObject("Desc")->AddComponent<eng::Text>();
    // 33 differs from each size in the fixture's table, so finding it afterwards shows that the
    // missing word left the size alone.
    text->SetFontSize(33);
    f.manager->SetWordText(*text, 4242);
    EXPECT_EQ(text->text(), "no data");
    EXPECT_EQ(text->fontSize(), 33);
    // The direct lookup reports a missing word as null, whereas Word falls back to an entry that
    // reads "no data".
    EXPECT_EQ(f.manager->GetLanguageWord(100, LanguageType::NONE), nullptr);
}

TEST(LocalizeTest, LocalizeWithoutATextLogsAndTheOthersStillChange) {
    LocalizeFixture f;
    // Created before the working text, so that a failure here would have the chance to stop the
    // one after it.
    f.t.world.CreateObject("NoText")->AddComponent<UILocalize>()->WordCode = 100;
    eng::Text* after = f.ScreenText("After", 100, "");
    eng::LogCapture log;
    f.t.Frames(1);
    EXPECT_TRUE(log.Contains("SetLanguage Get Text is Null"));
    f.manager->ChangeLanguage(LanguageType::ENG);
    EXPECT_EQ(after->text(), "Start");
}

TEST(LocalizeTest, WithoutAnotherSourceWordsComeFromTheGameTables) {
    TestWorld t;
    // No word source is set in this test, so the tables must be loaded before the first word is
    // asked for.
    TableManager::instance()->LoadGameTable([] {});
    auto* manager = LocalizeManager::instance();
    manager->ChangeLanguage(LanguageType::KOR);
    EXPECT_EQ(manager->Word(47).Text, "\xEC\x98\x88");  // yes
    manager->ChangeLanguage(LanguageType::ENG);
    EXPECT_EQ(manager->Word(47).Text, "Yes");
    EXPECT_EQ(manager->Word(47).FontSize, 30);
    EXPECT_EQ(manager->Word(-1).Text, "no data");
}

// A label of a kind keeps its kind's size whatever its word's size, in every language and by
// either way a word reaches it (its own word code, or code that sets the word); a text with no
// kind takes the word's size.
TEST(LocalizeTest, ALabelOfAKindKeepsItsKindsSizeAcrossWords) {
    LocalizeFixture f;
    // An unknown kind becomes -1, which the next assertion turns away before it can serve as an
    // expected size.
    const int title = eng::TextKinds::Size("title").value_or(-1);
    ASSERT_GT(title, 0);
    // The kind's size must differ from both sizes of word 100, 30 in Chinese and 28 in English, or
    // the checks below could not tell which of them won.
    ASSERT_NE(title, 30);
    ASSERT_NE(title, 28);
    eng::Text* label = f.ScreenText("Label", 100, "");
    label->Load(nlohmann::json{{"kind", "title"}});
    auto* filled = f.t.world.CreateObject("Filled")->AddComponent<eng::Text>();
    filled->Load(nlohmann::json{{"kind", "title"}});
    eng::Text* plain = f.ScreenText("Plain", 100, "");
    f.manager->ChangeLanguage(LanguageType::ZH_chs);
    f.t.Frames(1);
    f.manager->SetWordText(*filled, 100);
    EXPECT_EQ(label->text(), "开始");
    EXPECT_EQ(label->fontSize(), title);
    EXPECT_EQ(filled->fontSize(), title);
    EXPECT_EQ(plain->fontSize(), 30);
    f.manager->ChangeLanguage(LanguageType::ENG);
    EXPECT_EQ(label->text(), "Start");
    EXPECT_EQ(label->fontSize(), title);
    // Nothing fills this text again after the switch: the code given to SetWordText stays tied to
    // it, so the new language reaches it as well.
    EXPECT_EQ(filled->text(), "Start");
    EXPECT_EQ(filled->fontSize(), title);
    EXPECT_EQ(plain->fontSize(), 28);

    eng::LogCapture log;
    auto* unknown = f.t.world.CreateObject("Unknown")->AddComponent<eng::Text>();
    // A kind that is not known is logged and dropped, and then the object's own fontSize of 17
    // counts.
    unknown->Load(nlohmann::json{{"kind", "no such kind"}, {"fontSize", 17}});
    EXPECT_TRUE(unknown->kind().empty());
    EXPECT_EQ(unknown->fontSize(), 17);
    EXPECT_TRUE(log.Contains("text kind \"no such kind\""));
}
