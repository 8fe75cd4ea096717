// The layer rules, read from the includes of every source file: the battle never reaches the
// game around it, the online clients and the pages never reach into the battle, and the shared
// homes below them (ports/, widgets/) reach nothing above the core.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Rule {
    std::string from;                    // top folder of src/ whose files are checked
    std::set<std::string> forbidden;     // top folders of src/ they may not include
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"battle", {"flow", "pages", "popups", "lobby", "online"}},
        {"online", {"battle"}},
        {"pages", {"battle"}},
        {"ports", {"battle", "flow", "lobby", "pages", "popups", "online", "platform", "widgets"}},
        {"widgets", {"battle", "flow", "lobby", "pages", "popups", "online", "platform"}},
    };
    return rules;
}

// One include that breaks a rule: the file (relative to src/) and the include as resolved
// against src/.
struct Breach {
    std::string file;
    std::string include;
    bool operator<(const Breach& o) const { return std::tie(file, include) < std::tie(o.file, o.include); }
    bool operator==(const Breach& o) const { return file == o.file && include == o.include; }
};

// Includes that break a rule and are known (none now). An entry that no longer breaks the
// rule fails the test too, so the list only shrinks.
const std::vector<Breach>& KnownBreaches() {
    static const std::vector<Breach> known = {};
    return known;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// An include names a file relative to src/, or (when it exists there) to the including file's
// own folder; either way the result is a path relative to src/.
std::string Resolve(const fs::path& src, const fs::path& file, const std::string& include) {
    const fs::path beside = file.parent_path() / include;
    if (std::error_code ec; fs::exists(beside, ec))
        return fs::relative(fs::weakly_canonical(beside), fs::weakly_canonical(src)).generic_string();
    return fs::path(include).lexically_normal().generic_string();
}

std::vector<Breach> FindBreaches(const fs::path& src, size_t* filesRead = nullptr) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<Breach> breaches;
    size_t files = 0;
    for (const Rule& rule : Rules()) {
        const fs::path dir = src / rule.from;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, includeLine)) continue;
                const std::string target = Resolve(src, entry.path(), m[1].str());
                if (rule.forbidden.count(TopFolder(target)))
                    breaches.push_back({fs::relative(entry.path(), src).generic_string(), target});
            }
        }
    }
    std::sort(breaches.begin(), breaches.end());
    if (filesRead) *filesRead = files;
    return breaches;
}

std::string Describe(const std::vector<Breach>& list) {
    std::string s;
    for (const Breach& b : list) s += "  " + b.file + " includes " + b.include + "\n";
    return s;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

TEST(LayerRulesTest, TheSourceTreeKeepsTheLayers) {
    size_t files = 0;
    const std::vector<Breach> found = FindBreaches(TOBREL_SOURCE_DIR, &files);
    ASSERT_GT(files, 100u) << "the source tree was not found at " << TOBREL_SOURCE_DIR;

    std::vector<Breach> known = KnownBreaches();
    std::sort(known.begin(), known.end());
    std::vector<Breach> fresh, gone;
    std::set_difference(found.begin(), found.end(), known.begin(), known.end(), std::back_inserter(fresh));
    std::set_difference(known.begin(), known.end(), found.begin(), found.end(), std::back_inserter(gone));
    EXPECT_TRUE(fresh.empty()) << "includes that cross the layers:\n" << Describe(fresh);
    EXPECT_TRUE(gone.empty()) << "listed exceptions that no longer exist (take them off the list):\n"
                              << Describe(gone);
}

// The scan itself, over a small tree: each way of writing an include that crosses a layer is
// found, and the includes the rules allow are not.
TEST(LayerRulesTest, EveryFormOfACrossingIncludeIsFound) {
    const TempFolder tmp;
    const fs::path src = tmp.path() / "src";
    Write(src / "flow/GameWiring.h", "#pragma once\n");
    Write(src / "battle/match/Match.cpp",
          "#include \"battle/match/Match.h\"\n"
          "#include \"engine/util/Log.h\"\n"
          "#include \"ports/IRankServer.h\"\n"
          "#include \"flow/GameWiring.h\"\n"
          "  #  include <popups/Shop.h>\n"
          "#include \"../../flow/GameWiring.h\"\n"
          "// #include \"lobby/Commented.h\" (a commented-out include includes nothing)\n");
    Write(src / "online/rank/Client.h", "#pragma once\n#include \"battle/ports/BattlePorts.h\"\n#include \"flow/GameWiring.h\"\n");
    Write(src / "pages/league/Page.cpp", "#include \"battle/fighter/NinjaList.h\"\n#include \"online/rank/Client.h\"\n");
    Write(src / "ports/IThing.h", "#include \"data/types/GameMode.h\"\n#include \"platform/Host.h\"\n");
    Write(src / "widgets/Card.cpp", "#include \"widgets/Card.h\"\n#include \"pages/widgets/FighterPose.h\"\n");
    Write(src / "flow/Runner.cpp", "#include \"battle/match/Match.h\"\n#include \"pages/league/Page.h\"\n");

    const std::vector<Breach> expected = {
        {"battle/match/Match.cpp", "flow/GameWiring.h"},
        {"battle/match/Match.cpp", "flow/GameWiring.h"},
        {"battle/match/Match.cpp", "popups/Shop.h"},
        {"online/rank/Client.h", "battle/ports/BattlePorts.h"},
        {"pages/league/Page.cpp", "battle/fighter/NinjaList.h"},
        {"ports/IThing.h", "platform/Host.h"},
        {"widgets/Card.cpp", "pages/widgets/FighterPose.h"},
    };
    EXPECT_EQ(FindBreaches(src), expected) << Describe(FindBreaches(src));
}
