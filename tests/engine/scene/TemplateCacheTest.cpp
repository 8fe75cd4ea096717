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
