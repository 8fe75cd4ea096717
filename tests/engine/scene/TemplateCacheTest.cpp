#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Two scratch content folders, each with its own templates/cache/Box.json; the content folder
// points at the first until Use() says otherwise.
class TemplateCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Folders of their own: addresses repeat across processes run side by side.
        for (int i = 0; i < 2; ++i) {
            dirs_[i] = folders_[i].path();
            fs::create_directories(dirs_[i] / "templates" / "cache");
        }
        const char* old = std::getenv("TOBREL_CONTENT_DIR");
        had_ = old != nullptr;
        if (old) old_ = old;
        Use(0);
    }
    void TearDown() override {
        if (had_) setenv("TOBREL_CONTENT_DIR", old_.c_str(), 1);
        else unsetenv("TOBREL_CONTENT_DIR");
    }
    void Use(int i) { setenv("TOBREL_CONTENT_DIR", dirs_[i].c_str(), 1); }
    fs::path Box(int i) const { return dirs_[i] / "templates" / "cache" / "Box.json"; }
    void WriteBox(int i, const std::string& name) {
        std::ofstream(Box(i)) << R"({ "name": ")" << name << R"(" })";
    }
    std::string MadeName() {
        eng::GameObject* g = eng::Templates::Instantiate(t.world, "cache/Box");
        return g ? g->name() : "";
    }

    TestWorld t;
    TempFolder folders_[2];
    fs::path dirs_[2];
    std::string old_;
    bool had_ = false;
};

}  // namespace

TEST_F(TemplateCacheTest, EachContentFolderHasItsOwnTemplates) {
    WriteBox(0, "First");
    WriteBox(1, "Other");
    EXPECT_EQ(MadeName(), "First");
    Use(1);
    EXPECT_EQ(MadeName(), "Other");
    Use(0);
    EXPECT_EQ(MadeName(), "First");
}

TEST_F(TemplateCacheTest, TemplateRewrittenInPlaceIsReadAgain) {
    WriteBox(0, "Old");
    EXPECT_EQ(MadeName(), "Old");
    // The same size; the file's time moves on as it would between two edits.
    const auto written = fs::last_write_time(Box(0));
    WriteBox(0, "New");
    fs::last_write_time(Box(0), written + std::chrono::seconds(1));
    EXPECT_EQ(MadeName(), "New");
}

TEST_F(TemplateCacheTest, ObjectsAndFoundNodesOutliveAReadAgainFile) {
    WriteBox(0, "Old");
    eng::GameObject* old = eng::Templates::Instantiate(t.world, "cache/Box");
    const nlohmann::json* found = eng::Templates::Find("cache/Box");
    ASSERT_TRUE(old && found);
    WriteBox(0, "Newer");
    EXPECT_EQ(MadeName(), "Newer");
    EXPECT_EQ(found->value("name", ""), "Old");
    // A clone copies the object's own template values, not the file as it is now.
    eng::GameObject* copy = eng::Templates::Clone(t.world, *old);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->templateSource()->value("name", ""), "Old");
}

// A template that includes another is expanded again when its own file or the include changes,
// and Find still hands out its tree as written, whether it is asked before or after the
// template is first made.
TEST_F(TemplateCacheTest, TemplateWithAnIncludeIsExpandedAgainWhenEitherFileChanges) {
    const fs::path folder = dirs_[0] / "templates" / "cache";
    const auto write = [](const fs::path& file, const std::string& text) {
        const bool existed = fs::exists(file);
        const auto before = existed ? fs::last_write_time(file) : fs::file_time_type();
        std::ofstream(file) << text;
        // The file's time moves on as it would between two edits.
        if (existed) fs::last_write_time(file, before + std::chrono::seconds(1));
    };
    const auto made = [this](const std::string& path) {
        std::string names;
        eng::GameObject* g = eng::Templates::Instantiate(t.world, path);
        if (!g) return names;
        names = g->name();
        for (const auto& c : g->children()) {
            names += "/" + c->name();
            for (const auto& cc : c->children()) names += "." + cc->name();
        }
        return names;
    };
    write(folder / "Lid.json", R"({"name": "Lid"})");
    write(folder / "Crate.json", R"({"name": "Crate", "children": [{"template": "cache/Lid", "name": "Top"}]})");
    write(folder / "Found.json", R"({"name": "Found", "children": [{"template": "cache/Lid"}]})");
    ASSERT_TRUE(eng::Templates::Find("cache/Found"));  // found first: the expansion copies it
    EXPECT_EQ(made("cache/Crate"), "Crate/Top");
    EXPECT_EQ(made("cache/Found"), "Found/Lid");

    write(folder / "Lid.json", R"({"name": "Lid", "children": [{"name": "Knob"}]})");
    EXPECT_EQ(made("cache/Crate"), "Crate/Top.Knob");
    EXPECT_EQ(made("cache/Found"), "Found/Lid.Knob");
    write(folder / "Crate.json", R"({"name": "Crate", "children": [{"template": "cache/Lid", "name": "Cover"}]})");
    EXPECT_EQ(made("cache/Crate"), "Crate/Cover.Knob");
    EXPECT_EQ(made("cache/Crate"), "Crate/Cover.Knob");

    for (const char* path : {"cache/Crate", "cache/Found"}) {
        SCOPED_TRACE(path);
        const nlohmann::json* found = eng::Templates::Find(path);
        ASSERT_TRUE(found);
        EXPECT_EQ((*found)["children"][0].value("template", ""), "cache/Lid");
        EXPECT_FALSE((*found)["children"][0].contains("children"));
    }
    EXPECT_EQ(made("cache/Found"), "Found/Lid.Knob");
}
