// The language table keeps its file's cells and makes a language's texts at the first lookup in
// that language: every word must come out as the typed rows of the same file read it, whatever
// the order of the lookups, and a bad row must still fail the whole table at load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/tables/CSVReader.h"
#include "data/tables/TableData.h"
#include "data/tables/TableRowReader.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// The typed reading of one table. errors gathers the messages of the rows in file order, so its
// front is the first failure met, and that is the message the load's log is searched for.
struct Reference {
    std::vector<LanguageData> rows;
    std::vector<std::string> errors;
};

// The table as the typed rows read it, every column of a row at once.
Reference ReadTyped(std::string_view text) {
    Reference out;
    const CSVReader::Rows rows = CSVReader::ParseData(text);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The reader gets the table's name and the row's position because its messages are
        // compared with the log of the real load as plain text.
        TableRowReader row(TableData::kLanguage, static_cast<int>(i), rows[i]);
        LanguageData r;
        r.ID = row.Int("ID");
        for (int k = 0; k < kLanguageCount; ++k) {
            const auto language = static_cast<LanguageType>(k);
            r.Data[static_cast<size_t>(k)].Text = row.Text(LanguageData::ColumnName(language));
            // A font size falls back to 0 when its column or number cannot be used, while a
            // missing text is an error of the row.
            r.Data[static_cast<size_t>(k)].FontSize = row.OptionalInt(LanguageData::FontColumnName(language), 0);
        }
        out.rows.push_back(r);
        // A row with errors has been added to rows as well, so whether the table is good must be
        // judged by errors and not by the number of rows.
        out.errors.insert(out.errors.end(), row.errors().begin(), row.errors().end());
    }
    return out;
}

// Each language's words asked in the given order of languages, the rows last to first.
void ExpectSameWords(const LanguageTable& table, const Reference& ref, const std::vector<int>& languages,
                     const std::string& what) {
    // The loops below index both sides with the same i, so unequal sizes must stop here. The
    // assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(table.size(), ref.rows.size()) << what;
    for (int k : languages) {
        // The test comes before the decrement, so the unsigned index stops cleanly at 0: two rows
        // are visited as 1, then 0, and an empty table gives no pass.
        for (size_t i = table.size(); i-- > 0;) {
            const LanguageInfo& word = table.Word(i, static_cast<LanguageType>(k));
            const LanguageInfo& want = ref.rows[i].Data[static_cast<size_t>(k)];
            EXPECT_EQ(table.Id(i), ref.rows[i].ID) << what << " row " << i;
            EXPECT_EQ(word.Text, want.Text) << what << " row " << i << " " << LanguageData::ColumnName(static_cast<LanguageType>(k));
            EXPECT_EQ(word.FontSize, want.FontSize) << what << " row " << i << " " << LanguageData::ColumnName(static_cast<LanguageType>(k));
        }
    }
}

// Two columns follow the ID for each language, in enum order. Row writes its cells in that same
// order, so pair k of a row stands under language k.
std::string Header() {
    std::string h = "ID";
    for (int k = 0; k < kLanguageCount; ++k) {
        const auto& col = LanguageData::ColumnName(static_cast<LanguageType>(k));
        h += "," + col + "," + col + "_Font";
    }
    return h;
}

// A row: the given (text, font) cells for the first languages, the rest "wK,30".
std::string Row(const std::string& id, const std::vector<std::pair<std::string, std::string>>& first) {
    std::string r = id;
    // Row("1", {{"a", "20"}}) gives "1,a,20,w1,30,w2,30" and so on. Cells are written as they
    // come, so a caller who wants quotes or escapes puts them in the cell.
    for (size_t k = 0; k < kLanguageCount; ++k)
        r += k < first.size() ? "," + first[k].first + "," + first[k].second : ",w" + std::to_string(k) + ",30";
    return r;
}

// Points the content folder at a scratch folder for the length of one test, so that
// LoadFromContent reads the one language file written there. The other tables are missing in that
// folder, which is why the test asks for the language table's own failure and not for a complete
// load.
class LanguageTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ofstream makes no folders, so the one in the table's path must exist before the first
        // Write.
        std::filesystem::create_directories(folder_.path() / "Table");
        const char* old = std::getenv("TOBREL_CONTENT_DIR");
        // The value is copied because a later setenv may invalidate the pointer that getenv gave.
        // An empty string here stands for a variable that was not set.
        old_ = old ? old : "";
        setenv("TOBREL_CONTENT_DIR", folder_.path().c_str(), 1);
    }
    void TearDown() override {
        if (old_.empty()) unsetenv("TOBREL_CONTENT_DIR");
        else setenv("TOBREL_CONTENT_DIR", old_.c_str(), 1);
    }
    void Write(const std::string& bytes) {
        // Opening the file drops what the case before left in it. The stream is a temporary, so
        // the file is flushed and closed at the end of the statement, before the table is loaded.
        std::ofstream(folder_.path() / (std::string(TableData::kLanguage) + ".csv"), std::ios::binary) << bytes;
    }
    TempFolder folder_;
    std::string old_;
};

}  // namespace

TEST_F(LanguageTableTest, WordsReadAsTheTypedRowsReadThem) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string h = Header();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"plain", bom + h + "\n" + Row("1", {{"a", "20"}}) + "\n" + Row("2", {}) + "\n"},
        // Cleaned cells of one row must outlive the reading of the next rows.
        {"quoted and escaped cells in every row",
         bom + h + "\n" + Row("1", {{"\"x, y\"", "20"}, {"a\\nb", "\"21\""}, {"\"\"", "1"}}) + "\n" +
             Row("2", {{"\"q\"\"r\"", "22"}, {"\"line\nbreak\"", "23"}, {"c\\d", "2"}}) + "\n" +
             Row("3", {{"\"\\n\"", "24"}, {"\"" + std::string(40, 'z') + "\"", "25"}}) + "\n"},
        {"numbers as texts",
         bom + h + "\n" + Row("1", {{"007", "1"}, {"1e3", "2"}, {" 12 ", "3"}, {"1.50", "4"}, {"-0", "5"}, {"+5", "6"},
                                    {"2147483648", "7"}, {"inf", "8"}, {".5", "9"}, {"\"8\"", "10"}}) + "\n"},
        {"font sizes",
         bom + h + "\n" + Row("1", {{"a", ""}, {"b", "abc"}, {"c", " 12 "}, {"d", "+5"}, {"e", "1e3"},
                                    {"f", "2147483648"}, {"g", "-3"}, {"h", "\"\""}, {"i", "1.5"}}) + "\n"},
        {"empty texts", bom + h + "\n" + Row("1", {{"", "20"}, {"\"\"", ""}}) + "\n"},
        {"no font columns", bom + "ID,KOR,ENG,FR,ES,DE,ZH-chs,RU,JA,AR-XA,VI,ZH-cht,IND,TH,MY,PT\n"
                                  "1,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n"},
        {"columns in another order", bom + "ENG_Font,PT,PT_Font,ID,ENG,KOR,KOR_Font,FR,FR_Font,ES,ES_Font,DE,DE_Font,"
                                           "ZH-chs,RU,JA,AR-XA,VI,ZH-cht,IND,TH,MY\n"
                                           "5,p,6,9,e,k,7,f,1,s,2,d,3,z,r,j,a,v,t,i,h,m\n"},
        // The later of two columns of a name counts where the row has it, the earlier elsewhere.
        {"a language column twice", bom + h + ",ENG,ENG_Font\n" + Row("1", {}) + ",late,40\n" + Row("2", {}) + "\n"},
        {"CR LF and a blank line ending the table",
         bom + h + "\r\n" + Row("1", {{"a", "1"}}) + "\r\n\r\n" + Row("2", {}) + "\r\n"},
        {"legacy code page", h + "\n" + Row("9", {{"\xC0\xCC", "20"}, {"\"\xC0\xCC, \xC0\xCC\"", "21"}}) + "\n"},
        {"a short row", bom + h + "\n" + Row("1", {}) + "\n2,a,1,b\n"},
        {"a bad word code", bom + h + "\n" + Row("1", {}) + "\n" + Row("x", {}) + "\n"},
        {"no rows", bom + h + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.bytes);
        // The reference is made from the bytes in memory, the table from the same bytes on disk,
        // so both start from the same decoding.
        const auto text = CSVReader::DecodeBytes(c.bytes, "t");
        ASSERT_TRUE(text);
        const Reference ref = ReadTyped(*text);
        eng::LogCapture log;
        const TableData d = TableData::LoadFromContent();
        // What counts as good is worked out from the reference, so the cases carry no mark of
        // their own. A header without rows has no errors and still counts as a failed table.
        const bool good = ref.errors.empty() && !ref.rows.empty();
        EXPECT_EQ(d.loadResult.Failed(std::string(TableData::kLanguage)), !good);
        if (!good) {
            // A single bad row empties the table: in the bad word code case the sound row 1 is
            // gone too.
            EXPECT_TRUE(d.languageTable.empty());
            if (!ref.errors.empty()) {
                EXPECT_TRUE(log.Contains(ref.errors.front())) << ref.errors.front();
            }
            continue;
        }
        std::vector<int> forwards, backwards;
        for (int k = 0; k < kLanguageCount; ++k) {
            forwards.push_back(k);
            // Inserting at the front turns the order round: 0, 1, 2 becomes 2, 1, 0.
            backwards.insert(backwards.begin(), k);
        }
        // A copy shares the words made through the other.
        const LanguageTable copy = d.languageTable;
        // The copy is asked first and from the last language back, so the words are made through
        // it; the table is then asked in the opposite order and must give the same ones.
        ExpectSameWords(copy, ref, backwards, "copy");
        ExpectSameWords(d.languageTable, ref, forwards, "table");
        // Equal addresses prove that both hold one set of words, where equal texts could also come
        // from two. Row 0 exists, since a table without rows has already been passed over.
        EXPECT_EQ(&copy.Word(0, LanguageType::PT), &d.languageTable.Word(0, LanguageType::PT));
    }
}

TEST(LanguageTableShippedTest, ShippedWordsReadAsTheTypedRowsReadThem) {
    TestWorld t;
    const CSVReader::File file = CSVReader::ReadBytes(TableData::kLanguage);
    const auto text = CSVReader::DecodeBytes(file.bytes, TableData::kLanguage);
    ASSERT_TRUE(text);
    const Reference ref = ReadTyped(*text);
    // The shipped file must read without a single error, otherwise the comparison below would be
    // made against a load that failed.
    ASSERT_TRUE(ref.errors.empty());
    const TableData d = TableData::LoadFromContent();
    std::vector<int> languages;
    for (int k = 0; k < kLanguageCount; ++k) languages.push_back(k);
    ExpectSameWords(d.languageTable, ref, languages, "shipped");
}
