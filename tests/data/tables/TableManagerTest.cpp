/*
 * Checks how TableManager turns table rows into dictionaries and answers lookups, and how
 * TableData reads, reports and shares the content files. One group of tests hands over a table set
 * made in code by Fixture; the TableFilesTest group writes files into a scratch folder that the
 * content variable points to. The data goes from file or asset to TableData and from there, at
 * LoadGameTable, into the manager's dictionaries. An asset must be set before that call, otherwise
 * the content folder is read. The last tests show that copies and worlds share entries until one
 * of them makes a change.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "data/tables/TableManager.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// The UI name is made from the number, and name 0 stands for a word that Fixture does not hold.
TableCharacterInfo Character(int no, int weaponNo, int name = 0) {
    TableCharacterInfo c;
    c.No = no;
    c.WeaponNo = weaponNo;
    c.Name = name;
    c.UI = "Icon_" + std::to_string(no);
    return c;
}

TableCharacterEnemyInfo Ai(int no, int lv) {
    TableCharacterEnemyInfo a;
    a.No = no;
    a.AILv = lv;
    return a;
}

TableWorldTourInfo Round(int no, int name) {
    TableWorldTourInfo r;
    r.RoundNo = no;
    r.RoundName = name;
    return r;
}

TableChestShopInfo Offer(int product, int category, int item, std::string goods) {
    TableChestShopInfo o;
    o.ProductNo = product;
    o.Category = category;
    o.Item = item;
    o.Goods = std::move(goods);
    return o;
}

// Sets two languages and leaves the others as they are by default. The sizes 30 and 28 differ, so
// a test can tell from the size alone which language answered.
LanguageData Word(int id, const std::string& eng, const std::string& kor) {
    LanguageData w;
    w.ID = id;
    w.Data[static_cast<size_t>(LanguageType::ENG)] = {eng, 30};
    w.Data[static_cast<size_t>(LanguageType::KOR)] = {kor, 28};
    return w;
}

// Builds a small table set whose rows are arranged on purpose: numbers repeat, keys are mixed and
// rounds are unsorted. Many tests below rest on these exact rows, so a change here has to be
// followed through them.
std::shared_ptr<TableData> Fixture() {
    auto d = std::make_shared<TableData>();
    // Number 1 comes twice, with weapon 1 and then weapon 9, and weapon 7 belongs to both 2 and 3.
    // Four rows therefore make three characters.
    d->characterTable = {Character(1, 1, 1001), Character(2, 7), Character(1, 9), Character(3, 7)};
    // The row of character 2 stands between the rows of character 1, so a list that gathered
    // neighbours alone would come out too short.
    d->characterEnemyTable = {Ai(1, 1), Ai(2, 1), Ai(1, 2), Ai(1, 3)};
    // The highest number is neither first nor last, and its two rows differ in RoundName so that
    // the one kept can be recognised.
    d->worldTourTable = {Round(2, 0), Round(7, 0), Round(7, 1), Round(3, 0)};
    // The three offers share Item 4. The first is not of category 1, so a search by item alone
    // would give "Card".
    d->chestShopTable = {Offer(1, 2, 4, "Card"), Offer(2, 1, 4, "Chest4"), Offer(3, 1, 4, "Later")};
    d->languageTable = {Word(1001, "Kobo", "kobo-kor"), Word(1001, "Dup", "dup")};
    TableCharacterUpgradeInfo up;
    up.No = 1;
    for (int lv = 1; lv <= 3; ++lv) {
        up.Lv = lv;
        d->characterUpgradeTable.push_back(up);
    }
    TableLobbyStageTrainingInfo room;
    room.StageNo = 1;
    d->lobbyStageTrainingTable = {room};
    TableDailyMissionInfo step, complete;
    step.MissionNo = 5;
    // Both missions have number 5 and differ in Category, so they would collide if they went into
    // one dictionary.
    complete.MissionNo = 5;
    complete.Category = 1;
    d->dailyMissionTable = {step, complete};
    return d;
}

// The members are initialized in the order they are declared, so the world exists before the
// manager is asked for. The constructor body then sets the asset and loads it.
struct LoadedFixture {
    TestWorld t;
    TableManager* tm = TableManager::instance();
    LoadedFixture() {
        tm->SetTableData(Fixture());
        tm->LoadGameTable(nullptr);
    }
};

}  // namespace

TEST(TableManagerTest, GivenAssetLoadsWithoutReadingFilesAndFinishesBeforeReturning) {
    TestWorld t;
    eng::LogCapture log;
    auto* tm = TableManager::instance();
    tm->SetTableData(Fixture());
    int finished = 0;
    tm->LoadGameTable([&] { ++finished; });
    // The count is checked straight after the call, so a finish callback that came later, or
    // twice, would fail.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tm->LoadResult().complete());
    EXPECT_FALSE(log.Contains("no file"));
    EXPECT_EQ(tm->CharacterList.size(), 3u);
}

TEST(TableManagerTest, FirstRowTablesKeepTheEarlierDuplicate) {
    LoadedFixture f;
    // The later row of character 1 has weapon 9, so a 1 here shows that the first row was kept.
    EXPECT_EQ(f.tm->GetCharacterInfo(1)->WeaponNo, 1);
    EXPECT_EQ(f.tm->CharacterList.size(), 3u);
    EXPECT_EQ(f.tm->GetLanguageWord(1001, LanguageType::ENG)->Text, "Kobo");
    EXPECT_EQ(f.tm->ChestGoodsInfo(4), "Chest4") << "card offers are not chests; the first chest row wins";
}

TEST(TableManagerTest, ListTablesKeepFileOrderAcrossOtherKeys) {
    LoadedFixture f;
    const auto* list = f.tm->EnemyCharacterInfo.Find(1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].AILv, 1);
    // Index 2 holds level 3 although another character's row lies between the rows in the table.
    EXPECT_EQ((*list)[2].AILv, 3);
}

TEST(TableManagerTest, AiLevelsClampIntoTheList) {
    LoadedFixture f;
    // The two pointers are compared, so level 0 must lead to the very row of level 1 and not to an
    // equal one.
    EXPECT_EQ(f.tm->GetEnemyCharacterInfo(1, 0), f.tm->GetEnemyCharacterInfo(1, 1));
    EXPECT_EQ(f.tm->GetEnemyCharacterInfo(1, 99)->AILv, 3);
    // Clamping needs a list to clamp into; a character without rows gets null.
    EXPECT_EQ(f.tm->GetEnemyCharacterInfo(42, 1), nullptr);
}

TEST(TableManagerTest, LookupsOfUnknownNumbersAnswerNoneOrEmpty) {
    LoadedFixture f;
    EXPECT_EQ(f.tm->GetCharacterInfo(99), nullptr);
    EXPECT_EQ(f.tm->GetCharacterUI(99), "");
    EXPECT_EQ(f.tm->GetCharacterNoByWeapon(99), 0);
    // Character 2 itself is found; it is its word number, 0, that leads nowhere.
    EXPECT_EQ(f.tm->GetCharacterName(2), nullptr) << "word 0 is not in the table";
    EXPECT_EQ(f.tm->GetWeaponInfo(1), nullptr);
    EXPECT_EQ(f.tm->GetSkillUI(1), "");
    EXPECT_EQ(f.tm->ChestGoodsInfo(5), "");
    // Both NONE and a value below the first language must be turned away before they are used as
    // an index.
    EXPECT_EQ(f.tm->GetLanguageWord(1001, LanguageType::NONE), nullptr);
    EXPECT_EQ(f.tm->GetLanguageWord(1001, static_cast<LanguageType>(-1)), nullptr);
    // Fixture leaves this table empty, as it does the weapon and skill tables asked above.
    EXPECT_EQ(f.tm->GetAllocEnemyLv(3), nullptr);
}

// Unlike AI levels, upgrade levels are not clamped: with levels 1 to 3 in the table, 0 and 4
// answer null. A training slot counts from 0 and slot 0 leads to the row with StageNo 1.
TEST(TableManagerTest, UpgradeLevelsAndTrainingSlotsCountFromOne) {
    LoadedFixture f;
    EXPECT_EQ(f.tm->GetCharacterUpgradeInfo(1, 0), nullptr);
    EXPECT_EQ(f.tm->GetCharacterUpgradeInfo(1, 1)->Lv, 1);
    EXPECT_EQ(f.tm->GetCharacterUpgradeInfo(1, 3)->Lv, 3);
    EXPECT_EQ(f.tm->GetCharacterUpgradeInfo(1, 4), nullptr);
    EXPECT_EQ(f.tm->GetLobbyStageTrainingInfo(0)->StageNo, 1);
    EXPECT_EQ(f.tm->GetLobbyStageTrainingInfo(1), nullptr);
}

TEST(TableManagerTest, WeaponSharedByTwoCharactersGivesTheFirstListed) {
    LoadedFixture f;
    // Characters 2 and 3 both carry weapon 7, and 2 stands first in the table.
    EXPECT_EQ(f.tm->GetCharacterNoByWeapon(7), 2);
}

TEST(TableManagerTest, HighestRoundCountsUnsortedAndDuplicateRows) {
    LoadedFixture f;
    // The rows run 2, 7, 7, 3, so taking the last row would give 3 and counting the rows would
    // give 4.
    EXPECT_EQ(f.tm->GetMaxWorldTourRoundNo(), 7);
    EXPECT_EQ(f.tm->GetWorldTourInfo(7)->RoundName, 0);
    EXPECT_EQ(f.tm->WorldTourList.begin()->first, 2) << "table order, not number order";
}

TEST(TableManagerTest, MissionsSplitByCategory) {
    LoadedFixture f;
    EXPECT_EQ(f.tm->DailyStepMissionList.Find(5)->Category, 0);
    EXPECT_EQ(f.tm->GetCompleteMissionInfo(5)->Category, 1);
    // The draw is random, but there is one complete mission to draw from, so the answer is
    // certain.
    EXPECT_EQ(f.tm->GetRandomCompleteMissionInfo()->MissionNo, 5);
}

TEST(TableManagerTest, NamesFollowTheDisplayLanguageAtEachCall) {
    LoadedFixture f;
    EXPECT_EQ(f.tm->GetCharacterName(1)->Text, "Kobo");
    LanguageType current = LanguageType::KOR;
    // The source captures current by reference and is asked at each lookup, so the later change to
    // current shows without another load.
    f.tm->SetLanguageSource([&] { return current; });
    EXPECT_EQ(f.tm->GetCharacterName(1)->Text, "kobo-kor");
    EXPECT_EQ(f.tm->GetCharacterName(1)->FontSize, 28);
    current = LanguageType::ENG;
    EXPECT_EQ(f.tm->GetCharacterName(1)->Text, "Kobo");
}
// A finish that starts another load replaces the stored callback while that callback runs; the
// running one must stay whole (its captures are still alive when it returns).
TEST(TableManagerTest, FinishThatStartsAnotherLoadOutlivesItsReplacement) {
    TestWorld t;
    auto* tm = TableManager::instance();
    tm->SetTableData(Fixture());
    // These are static so that the callbacks can use them without capturing them. The token stays
    // the one capture of the outer callback, and the result is written to a place that does not go
    // away with it.
    static std::weak_ptr<int> watched;
    static bool aliveAfterReload = false;
    static int inner = 0;
    auto token = std::make_shared<int>(1);
    watched = token;
    // Moving the token in leaves the callback and its copies as its owners. When watched expires,
    // the last of them has been destroyed.
    tm->LoadGameTable([token = std::move(token)] {
        // This load stores a new callback over the running one and finishes before it returns, so
        // the next line runs after the replacement.
        TableManager::instance()->LoadGameTable([] { ++inner; });
        aliveAfterReload = !watched.expired();
    });
    EXPECT_EQ(inner, 1);
    EXPECT_TRUE(aliveAfterReload) << "the running finish callback was destroyed by the reload";
    EXPECT_TRUE(watched.expired()) << "and it is let go once it has run";
}


// Tables read from a scratch content folder: what a broken file does to the load.
class TableFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: addresses repeat across processes run side by side.
        dir_ = folder_.path();
        std::filesystem::create_directories(dir_ / "Table");
        const char* old = std::getenv("TOBREL_CONTENT_DIR");
        // Copied at once, since the pointer from getenv may not survive the setenv below. TearDown
        // takes an empty string to mean that the variable was not set and removes it again.
        old_ = old ? old : "";
        setenv("TOBREL_CONTENT_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (old_.empty()) unsetenv("TOBREL_CONTENT_DIR");
        else setenv("TOBREL_CONTENT_DIR", old_.c_str(), 1);
    }
    void Write(std::string_view source, const std::string& text, bool bom = true) {
        std::ofstream out(dir_ / (std::string(source) + ".csv"), std::ios::binary);
        out << (bom ? "\xEF\xBB\xBF" : "") << text;
    }
    TempFolder folder_;
    std::filesystem::path dir_;
    std::string old_;
};

TEST_F(TableFilesTest, MissingTablesAreReportedAndLeftEmpty) {
    Write(TableData::kAllocEnemyLv, "Lv,CharacterLv,WeaponLv\n2,1,1\n2,1,2\n");
    TestWorld t;
    eng::LogCapture log;
    auto* tm = TableManager::instance();
    bool finished = false;
    tm->LoadGameTable([&] { finished = true; });
    EXPECT_TRUE(finished) << "start-up still goes on";
    const auto& result = tm->LoadResult();
    EXPECT_FALSE(result.complete());
    // One table has a file here, and the other 16 must each be reported. A load that stopped at
    // the first missing file would give fewer.
    EXPECT_EQ(result.failures.size(), 16u);
    EXPECT_EQ(result.tablesLoaded, 1);
    EXPECT_FALSE(result.Failed(std::string(TableData::kAllocEnemyLv)));
    EXPECT_TRUE(result.Failed(std::string(TableData::kLanguage)));
    EXPECT_TRUE(log.Contains("no file Table/Table_CharacterCommon"));
    EXPECT_TRUE(log.Contains("TableManager tables incomplete"));
    // Both rows have Lv 2, so they form one list of two entries under a single key.
    EXPECT_EQ(tm->AllocEnemyLvList.Find(2)->size(), 2u);
    EXPECT_TRUE(tm->CharacterList.empty());
}

TEST_F(TableFilesTest, AnythingButAFileInATablesPlaceIsAMissingTable) {
    // The same path that Write would use for this table, so what is put here stands exactly where
    // the load looks for the file.
    const std::filesystem::path place = dir_ / (std::string(TableData::kCharacterCommon) + ".csv");
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(place); }},
        {"a link to a folder", [&] { std::filesystem::create_directory_symlink(dir_ / "Table", place); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(dir_ / "nowhere.csv", place); }},
        // Nobody writes into it: reading it must not wait for a writer.
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away what the case before made, and does nothing on the first pass. For a link it
        // removes the link and leaves its target, so the Table folder survives the second case.
        std::filesystem::remove(place);
        c.make();
        TestWorld t;
        eng::LogCapture log;
        auto* tm = TableManager::instance();
        bool finished = false;
        // The finish callback must still come, since a missing table does not hold up the start.
        // In the pipe case a load that waited would hang the test here.
        tm->LoadGameTable([&] { finished = true; });
        EXPECT_TRUE(finished);
        EXPECT_TRUE(tm->LoadResult().Failed(std::string(TableData::kCharacterCommon)));
        EXPECT_TRUE(log.Contains("no file Table/Table_CharacterCommon"));
        EXPECT_TRUE(tm->CharacterList.empty());
    }
}

TEST_F(TableFilesTest, ABadCellFailsItsTableNamingTheRowAndColumn) {
    struct Case {
        std::string body, fragment;
    };
    const std::string header = "Lv,CharacterLv,WeaponLv\n";
    const std::vector<Case> cases = {
        {"2,1,1\n3,x1,1\n", "row 2 (line 3): column \"CharacterLv\" is not a 32-bit integer: \"x1\""},
        {"2,1,99999999999\n", "row 1 (line 2): column \"WeaponLv\" is not a 32-bit integer: \"99999999999\""},
        {"2,1.5,1\n", "column \"CharacterLv\" is not a 32-bit integer: \"1.5\""},
        {"2,1\n", "column \"WeaponLv\" is missing"},
        {"2,,1\n", "column \"CharacterLv\" is not a 32-bit integer: \"\""},
    };
    for (const auto& c : cases) {
        Write(TableData::kAllocEnemyLv, header + c.body);
        eng::LogCapture log;
        const TableData d = TableData::LoadFromContent();
        EXPECT_TRUE(log.Contains("Table/Table_AllocEnemyLv " + c.fragment) || log.Contains(c.fragment)) << c.body;
        EXPECT_TRUE(d.loadResult.Failed(std::string(TableData::kAllocEnemyLv))) << c.body;
        // The first case has a sound row before the bad one, and it must not be kept either: a
        // table is taken whole or left empty.
        EXPECT_TRUE(d.allocEnemyLvTable.empty()) << c.body;
    }
}

TEST_F(TableFilesTest, FloatColumnsRejectOutOfRangeAndNonNumbers) {
    const std::string header =
        "StageNo,Lv,WorldBattleLvCondition,EnemyHP,RewardGoldMin,RewardGoldMax,GemProb,RewardGemMin,RewardGemMax,"
        "IdleGoldPerSec,IdleGemPerSec,MaxSaveGoldAmount,MaxSaveGemAmount\n";
    // 1e40 is a valid number but lies beyond the largest float, about 3.4e38, and inf reads as a
    // number that is not finite. Both cells are in one row and both messages are expected, so
    // reading has to go on after the first bad cell.
    Write(TableData::kLobbyStageTraining, header + "1,1,0,1e40,1,2,inf,1,2,0.5,0.1,10,10\n");
    eng::LogCapture log;
    const TableData d = TableData::LoadFromContent();
    EXPECT_TRUE(log.Contains("column \"EnemyHP\" is not a finite number: \"1e40\""));
    EXPECT_TRUE(log.Contains("column \"GemProb\" is not a finite number: \"inf\""));
    EXPECT_TRUE(d.lobbyStageTrainingTable.empty());
    // The same row with 1.5 and 2.5 in those two columns loads, so the failure above came from
    // these cells and from nothing else in the row.
    Write(TableData::kLobbyStageTraining, header + "1,1,0,1.5,1,2,2.5,1,2,0.5,0.1,10,10\n");
    const TableData good = TableData::LoadFromContent();
    ASSERT_EQ(good.lobbyStageTrainingTable.size(), 1u);
    EXPECT_FLOAT_EQ(good.lobbyStageTrainingTable[0].EnemyHP, 1.5f);
}

TEST_F(TableFilesTest, LanguageFontSizesAreOptionalAndNumbersReadAsText) {
    std::string header = "ID";
    std::string row = "5";
    for (int k = 0; k < kLanguageCount; ++k) {
        const auto& col = LanguageData::ColumnName(static_cast<LanguageType>(k));
        header += "," + col + "," + col + "_Font";
        // Language 1, which is ENG, gets a text that looks like a number and a font size that is
        // none; the others get plain cells.
        row += k == 1 ? ",007,abc" : ",w,24";
    }
    Write(TableData::kLanguage, header + "\n" + row + "\n");
    const TableData d = TableData::LoadFromContent();
    ASSERT_EQ(d.languageTable.size(), 1u);
    // A cell that reads as a number gives the text of that number, so the leading zeros of 007 are
    // gone.
    EXPECT_EQ(d.languageTable.Word(0, LanguageType::ENG).Text, "7");
    // The cell "abc" gives size 0 and the row still loads, where a bad cell in a required column
    // would fail the table.
    EXPECT_EQ(d.languageTable.Word(0, LanguageType::ENG).FontSize, 0);
    EXPECT_EQ(d.languageTable.Word(0, LanguageType::KOR).FontSize, 24);
}

TEST_F(TableFilesTest, LegacyCodePageFileLoadsLikeTheBomFile) {
    // "이" in EUC-KR is C0 CC; the same table with a BOM and UTF-8 text.
    std::string header = "ID";
    std::string eucRow = "9", utfRow = "9";
    for (int k = 0; k < kLanguageCount; ++k) {
        const auto& col = LanguageData::ColumnName(static_cast<LanguageType>(k));
        header += "," + col + "," + col + "_Font";
        eucRow += ",\xC0\xCC,20";
        utfRow += ",\xEC\x9D\xB4,20";
    }
    // The same syllable takes two bytes here and three in the UTF-8 file, so equal texts below
    // show that these bytes were converted and not passed through.
    Write(TableData::kLanguage, header + "\n" + eucRow + "\n", /*bom=*/false);
    const TableData euc = TableData::LoadFromContent();
    Write(TableData::kLanguage, header + "\n" + utfRow + "\n", /*bom=*/true);
    const TableData utf = TableData::LoadFromContent();
    ASSERT_EQ(euc.languageTable.size(), 1u);
    ASSERT_EQ(utf.languageTable.size(), 1u);
    EXPECT_EQ(euc.languageTable.Word(0, LanguageType::KOR).Text, utf.languageTable.Word(0, LanguageType::KOR).Text);
}

TEST_F(TableFilesTest, SharedLoadIsReusedOnlyWhileTheFilesAreUnchanged) {
    // Here TOBREL_CONTENT_DIR is a name in the code and leads to the shipped folder; the
    // environment variable of the same name points to the scratch folder by now. The tables are
    // copied in full because a load with missing tables is not kept for reuse.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TOBREL_CONTENT_DIR) / "Table"))
        if (entry.path().extension() == ".csv") std::filesystem::copy_file(entry.path(), dir_ / "Table" / entry.path().filename());
    const auto first = TableData::LoadShared();
    ASSERT_TRUE(first->loadResult.complete()) << first->loadResult.Summary();
    // Compares the shared pointers, so the same object must come back and not merely equal tables.
    EXPECT_EQ(TableData::LoadShared(), first);

    const std::string header = "Lv,CharacterLv,WeaponLv\n";
    Write(TableData::kAllocEnemyLv, header + "2,1,1\n");
    const auto edited = TableData::LoadShared();
    // The first load is still held here, so its address cannot have been given to a new object and
    // unequal pointers do mean a new load.
    ASSERT_NE(edited, first);
    ASSERT_EQ(edited->allocEnemyLvTable.size(), 1u);
    EXPECT_EQ(edited->allocEnemyLvTable[0].WeaponLv, 1);
    // The same size and, most likely, the same file time: only the bytes tell this edit apart.
    Write(TableData::kAllocEnemyLv, header + "2,1,7\n");
    const auto again = TableData::LoadShared();
    ASSERT_EQ(again->allocEnemyLvTable.size(), 1u);
    EXPECT_EQ(again->allocEnemyLvTable[0].WeaponLv, 7);
    // And so are the dictionaries built from it: a new world's manager reads the edit.
    for (const int lv : {7, 3}) {
        // The first pass writes the 7 that is already there, the second changes it to 3. The world
        // ends with each pass, so the next manager has to take its dictionaries from the file's
        // new content.
        Write(TableData::kAllocEnemyLv, header + "2,1," + std::to_string(lv) + "\n");
        TestWorld t;
        auto* tm = TableManager::instance();
        tm->LoadGameTable(nullptr);
        ASSERT_NE(tm->AllocEnemyLvList.Find(2), nullptr);
        EXPECT_EQ(tm->AllocEnemyLvList.Find(2)->front().WeaponLv, lv);
    }
}

TEST_F(TableFilesTest, SharedLoadFollowsTheContentFolderAndATableThatAppears) {
    // Two folders holding the same tables but one; the second lacks it at first.
    TempFolder other;
    std::filesystem::create_directories(other.path() / "Table");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TOBREL_CONTENT_DIR) / "Table"))
        if (entry.path().extension() == ".csv") {
            std::filesystem::copy_file(entry.path(), dir_ / "Table" / entry.path().filename());
            // The other folder gets the tables except this one, so its first load must come out
            // incomplete.
            if (entry.path().stem() != "Table_AllocEnemyLv")
                std::filesystem::copy_file(entry.path(), other.path() / "Table" / entry.path().filename());
        }
    const std::string header = "Lv,CharacterLv,WeaponLv\n";
    Write(TableData::kAllocEnemyLv, header + "2,1,4\n");
    const auto here = TableData::LoadShared();
    ASSERT_TRUE(here->loadResult.complete()) << here->loadResult.Summary();

    // The variable is changed between loads without telling TableData, so the load has to look at
    // the folder each time.
    setenv("TOBREL_CONTENT_DIR", other.path().c_str(), 1);
    {
        // Takes up the messages of a load that is expected to be incomplete.
        eng::LogCapture log;
        EXPECT_FALSE(TableData::LoadShared()->loadResult.complete()) << "the other folder lacks a table";
    }
    // The folder was found incomplete a moment ago. The table that has now appeared must be
    // noticed, so that earlier result may not be reused.
    std::ofstream(other.path() / "Table" / "Table_AllocEnemyLv.csv", std::ios::binary) << header << "2,1,9\n";
    const auto there = TableData::LoadShared();
    ASSERT_TRUE(there->loadResult.complete()) << there->loadResult.Summary();
    ASSERT_EQ(there->allocEnemyLvTable.size(), 1u);
    EXPECT_EQ(there->allocEnemyLvTable[0].WeaponLv, 9);

    setenv("TOBREL_CONTENT_DIR", dir_.c_str(), 1);
    const auto back = TableData::LoadShared();
    ASSERT_EQ(back->allocEnemyLvTable.size(), 1u);
    // The two folders differ in this cell, 4 here and 9 there, which tells whose tables came back.
    EXPECT_EQ(back->allocEnemyLvTable[0].WeaponLv, 4);
}

TEST_F(TableFilesTest, IncompleteSharedLoadIsReadAndReportedEveryTime) {
    Write(TableData::kAllocEnemyLv, "Lv,CharacterLv,WeaponLv\n2,1,1\n");
    for (int i = 0; i < 2; ++i) {
        // A new capture for each pass: the second must log the missing tables itself, and a
        // message left from the first cannot stand in for it.
        eng::LogCapture log;
        const auto d = TableData::LoadShared();
        EXPECT_FALSE(d->loadResult.complete());
        EXPECT_TRUE(log.Contains("no file Table/Table_CharacterCommon")) << "load " << i;
    }
}

// Maps share their entries until one is changed: the change copies them first.
TEST(TableManagerTest, AChangedCopyOfADictionaryLeavesTheOtherAsItWas) {
    // One way of changing a map. The function is applied first to a copy and later to the
    // original, so both directions are covered by the same list.
    struct Case {
        const char* what;
        std::function<void(OrderedMap<int, std::string>&)> change;
    };
    const Case cases[] = {
        {"an added key", [](auto& m) { m.TryAdd(9, "nine"); }},
        {"a changed value", [](auto& m) { m.GetOrAdd(1) = "changed"; }},
        {"a new key's value", [](auto& m) { m.GetOrAdd(8) = "eight"; }},
        {"room made", [](auto& m) { m.Reserve(100); }},
        {"cleared", [](auto& m) { m.Clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrderedMap<int, std::string> first;
        first.TryAdd(1, "one");
        first.TryAdd(2, "two");
        // The entry's address is remembered to show below that the original was neither moved nor
        // rebuilt when its copy changed.
        const std::string* one = first.Find(1);
        OrderedMap<int, std::string> second = first;
        c.change(second);
        EXPECT_EQ(first.size(), 2u);
        EXPECT_EQ(first.Find(1), one) << "the first map's entries stay where they were";
        EXPECT_EQ(*first.Find(1), "one");
        // Keys 9 and 8 are the ones that two of the changes add; they must not turn up in the
        // original.
        EXPECT_EQ(first.Find(9), nullptr);
        EXPECT_EQ(first.Find(8), nullptr);
        // And the other way round: the first changed, the copy keeps what it had.
        OrderedMap<int, std::string> third = second;
        // The size depends on the case: 3 after an added key, 0 after clearing, otherwise 2.
        const size_t had = third.size();
        // Changes the value of key 2 in the original before the case's own change, so that a copy
        // still sharing entries would show "first's" below.
        first.GetOrAdd(2) = "first's";
        c.change(first);
        EXPECT_EQ(third.size(), had);
        // In the cleared case the copy is empty and has no key 2, so there is no text to compare.
        if (const std::string* two = third.Find(2)) {
            EXPECT_EQ(*two, "two");
        }
    }
}

// Every world's manager is handed the dictionaries built from the content folder once; one
// that changes its own (as a test may) changes nothing for the next world.
TEST(TableManagerTest, WorldsShareTheContentsDictionariesButNotTheirChanges) {
    // These outlive the first world. The pointer is read while that world stands, and afterwards
    // only its address is compared.
    const TableCharacterInfo* firstRow = nullptr;
    int no = 0, price = 0;
    {
        TestWorld t;
        auto* tm = TableManager::instance();
        tm->LoadGameTable(nullptr);
        ASSERT_TRUE(tm->LoadResult().complete());
        ASSERT_FALSE(tm->CharacterList.empty());
        no = tm->CharacterList.begin()->first;
        firstRow = tm->GetCharacterInfo(no);
        // The price is copied out before the change below, which gives a value to compare with in
        // the second world.
        price = firstRow->Price;
        // GetOrAdd gives access for writing, so the manager's dictionary copies its shared entries
        // first. The row at firstRow keeps its old price.
        tm->CharacterList.GetOrAdd(no).Price = price + 12345;
        EXPECT_EQ(tm->GetCharacterInfo(no)->Price, price + 12345);
    }
    TestWorld t;
    auto* tm = TableManager::instance();
    tm->LoadGameTable(nullptr);
    ASSERT_NE(tm->GetCharacterInfo(no), nullptr);
    EXPECT_EQ(tm->GetCharacterInfo(no)->Price, price);
    // The same address shows that the second world was handed the existing entries, not a new set
    // built from the files.
    EXPECT_EQ(tm->GetCharacterInfo(no), firstRow) << "the rows the first world was handed";
}

// A table made in code can still be changed by its maker: each load reads it as it is then.
TEST(TableManagerTest, AGivenAssetChangedBetweenLoadsIsReadAnew) {
    TestWorld t;
    auto* tm = TableManager::instance();
    // The test keeps its own pointer to the asset, so the changes below reach the object that the
    // manager was given.
    auto d = Fixture();
    tm->SetTableData(d);
    tm->LoadGameTable(nullptr);
    EXPECT_EQ(tm->GetCharacterInfo(1)->WeaponNo, 1);
    d->characterTable = {Character(1, 5)};
    d->languageTable = {Word(1001, "Later", "later-kor")};
    // No second SetTableData is needed: the manager still holds the asset and builds its
    // dictionaries from it again.
    tm->LoadGameTable(nullptr);
    EXPECT_EQ(tm->GetCharacterInfo(1)->WeaponNo, 5);
    // The three characters of the first load are gone, so a load replaces the dictionary and does
    // not add to it.
    EXPECT_EQ(tm->CharacterList.size(), 1u);
    EXPECT_EQ(tm->GetLanguageWord(1001, LanguageType::ENG)->Text, "Later");
}
