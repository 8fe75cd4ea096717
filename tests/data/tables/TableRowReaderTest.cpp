// The tables are read straight from each line's cells; the typed rows of the same text must
// read exactly the same: every column of every row, in any order, with the same errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/CSVReader.h"
#include "data/tables/TableData.h"
#include "data/tables/TableRowReader.h"
#include "support/TestWorld.h"

namespace {

// Reads one table text both ways and walks the results in step: ParseData builds the typed rows up
// front, while Lines hands out one row's cells at a time. Row i of one side is always compared
// with row i of the other, so a row skipped by either side shows up as mismatched cells or a wrong
// count.
void ExpectSameReads(std::string_view text, const std::string& what) {
    SCOPED_TRACE(what);
    const CSVReader::Rows rows = CSVReader::ParseData(text);
    std::vector<std::string> columns;
    // Empty text may give no lines, and lines[0] needs at least one.
    if (const auto lines = CSVReader::SplitLines(text); !lines.empty())
        for (std::string_view c : CSVReader::SplitCells(lines[0])) columns.emplace_back(c);
    // A name the tables do not have, so reads of a missing column and the errors they leave are
    // compared too.
    columns.emplace_back("NoSuchColumn");

    CSVReader::Lines lines(text);
    CSVReader::RowCells cells;
    size_t i = 0;
    for (; lines.Next(cells); ++i) {
        // Stops before rows[i] would run past the end when Lines yields more rows than ParseData;
        // the opposite case is caught by the count after the loop.
        ASSERT_LT(i, rows.size());
        // In the header's order, then backwards (past the readers' guess of the next column).
        for (const bool backwards : {false, true}) {
            // New readers for each direction, so the errors compared below come from this pass
            // alone.
            TableRowReader typed("t", static_cast<int>(i), rows[i]);
            TableRowReader viewed("t", static_cast<int>(i), cells);
            for (size_t n = 0; n < columns.size(); ++n) {
                const std::string& c = columns[backwards ? columns.size() - 1 - n : n];
                EXPECT_EQ(typed.Text(c), viewed.Text(c)) << "row " << i << " column " << c;
                EXPECT_EQ(typed.Int(c), viewed.Int(c)) << "row " << i << " column " << c;
                // This is a plain == on floats, under which two NaNs differ, so the "nan" cell
                // passes only if Float gives something else for it.
                EXPECT_EQ(typed.Float(c), viewed.Float(c)) << "row " << i << " column " << c;
                EXPECT_EQ(typed.OptionalInt(c, -7), viewed.OptionalInt(c, -7)) << "row " << i << " column " << c;
            }
            EXPECT_EQ(typed.errors(), viewed.errors()) << "row " << i;
        }
    }
    EXPECT_EQ(i, rows.size());
}

// The splitting rule byte by byte: a comma splits when an even number of quotes follows it.
std::vector<std::string> SplitByTheRule(std::string_view line) {
    // Counting all quotes first makes the number still ahead simply total - seen. In a,"x,y",7 the
    // commas have 2, 1 and 0 quotes ahead, so the middle one stays in its cell and the result is a
    // | "x,y" | 7, quotes kept.
    const auto total = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    // Starts with one empty cell, so back() is valid at once and an empty line gives one cell.
    std::vector<std::string> out(1);
    size_t seen = 0;
    for (char c : line) {
        if (c == '"') ++seen;
        // With an unbalanced quote the commas before it stay and those after it split: a,"b is one
        // cell, but a",b is two.
        if (c == ',' && (total - seen) % 2 == 0) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

}  // namespace

// Lines are searched many bytes at a time: a comma, a quote or a backslash must count the same
// wherever it falls against those blocks, and near the line's end.
TEST(TableRowReaderTest, EveryPlaceInALongLineSplitsAndCleansTheSame) {
    const char* pieces[] = {",", "\"x,y\"", "a\\nb", "\"", ",,", "\xEC\x95\x84,"};
    for (const char* piece : pieces) {
        for (size_t before = 0; before < 40; ++before) {
            for (size_t after : {0, 1, 7, 15, 16, 17}) {
                // The last comma always sits one byte before the line's end. The widest piece, two
                // commas, makes four cells, which the header A,B,C,D just covers.
                const std::string line = std::string(before, 'a') + piece + std::string(after, 'b') + ",7";
                std::vector<std::string> cells;
                for (std::string_view c : CSVReader::SplitCells(line)) cells.emplace_back(c);
                EXPECT_EQ(cells, SplitByTheRule(line)) << line;
                // The line is given twice so that its second copy starts at another offset: a
                // 20-byte line begins at byte 8, then at byte 29.
                ExpectSameReads("A,B,C,D\n" + line + "\n" + line + "\n", line);
            }
        }
    }
}

TEST(TableRowReaderTest, CellsReadAsTheTypedRowsReadThem) {
    struct Case {
        const char* what;
        std::string text;
    };
    // No expected values are listed, only agreement is checked. Among the numbers, 2147483648 is
    // one past the largest 32-bit int, -2147483648 is exactly the smallest, and 1.5e40 is beyond
    // float's range.
    const Case cases[] = {
        {"plain", "A,B,C\n1,x,2.5\n2,y,3\n"},
        {"quoted cells and commas in quotes", "A,B\n\"1\",\"x,y\"\n2,\"7\"\n"},
        {"a line break inside quotes", "A,B\n\"x\ny\",2\n3,4\n"},
        {"CR LF", "A,B\r\n1,2\r\n3,4\r\n"},
        {"LF CR and CR", "A,B\n\r1,2\r3,4"},
        {"empty cells", "A,B,C\n1,,\n2,\"\",x\n"},
        {"short and long lines", "A,B,C\n1\n2,3,4,5\n"},
        {"duplicate columns", "A,B,A\n1,2,3\n4,5\n6,7,\n"},
        {"escapes and backslashes", "A,B\n1,x\\ny\n2,a\\b\n3,\"\\n\"\n4,\"q\"\\\n"},
        {"doubled and unbalanced quotes", "A,B\n1,\"a\"\"b\"\n2,\"\"\"\"\n3,\"b,c\n4,x\"\n"},
        {"numbers", "A,B\n1,007\n2,+5\n3, 12 \n4,1e3\n5,.5\n6,-0\n7,2147483648\n8,inf\n9,nan\n10,1.5e40\n"
                    "11,--1\n12,+-1\n13,0x10\n14,\t3\t\n15,-2147483648\n16,1.25\n17,\" 8\"\n18,+\n19,-\n20,.\n"},
        {"a blank line ends the table", "A,B\n1,2\n\n3,4\n"},
        {"an empty first cell ends the table", "A,B\n1,2\n,3\n4,5\n"},
        {"a quoted empty first cell does not", "A,B\n\"\",2\n3,4\n"},
        {"a quoted header", "\"A\",B\n1,2\n"},
        {"header only", "A,B\n"},
        {"nothing", ""},
        {"letters", "ID,KOR,KOR_Font\n34,\xEC\x95\x84\xEB\x8B\x88\xEC\x9A\x94,30\n47,\"\xEC\x98\x88, x\",\n"},
    };
    for (const Case& c : cases) ExpectSameReads(c.text, c.what);
}

TEST(TableRowReaderTest, ShippedTablesReadAsTheTypedRowsReadThem) {
    TestWorld t;
    for (std::string_view source :
         {TableData::kCharacterCommon, TableData::kCharacterUpgrade, TableData::kWeaponList, TableData::kSkillList,
          TableData::kChestShopProductList, TableData::kTagMatchRewardList, TableData::kChestList,
          TableData::kChestRewardList, TableData::kDailyMissionList, TableData::kRotationAdRewardList,
          TableData::kCharacterEnemy, TableData::kSkillEnemy, TableData::kAchievement, TableData::kLanguage,
          TableData::kAllocEnemyLv, TableData::kWorldTourList, TableData::kLobbyStageTraining}) {
        const CSVReader::File file = CSVReader::ReadBytes(source);
        // Declared beside file so that both outlive every use of text, which may refer to their
        // bytes.
        std::string converted;
        const auto text = CSVReader::FileText(file, source, converted);
        // A table that gives no text ends the whole test here, leaving the later tables unread,
        // because *text needs a value.
        ASSERT_TRUE(text) << source;
        // Both ways from bytes to text must agree before the rows are compared.
        EXPECT_EQ(CSVReader::DecodeBytes(file.bytes, source), std::string(*text)) << source;
        ExpectSameReads(*text, std::string(source));
    }
}
