/*
 * Checks how table text becomes typed rows, from raw bytes to values. The first tests take the
 * steps one by one (splitting lines and cells, cleaning, typing) and then ParseData, which joins
 * them. The next group covers DecodeBytes, which takes bytes with a UTF-8 mark as UTF-8 and others
 * as EUC-KR, and compares its UTF-8 check with a plain one written here. The last tests read
 * through the content folder, for a missing file and for a file that changes after it was read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/tables/CSVReader.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// Copies each cell into a string of its own, so that the result compares directly with the
// expected list.
std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> out;
    for (auto c : CSVReader::SplitCells(line)) out.emplace_back(c);
    return out;
}

std::string Text(const CSVReader::Row& row, const std::string& column) { return row.at(column).AsText(); }

}  // namespace

TEST(CSVReaderTest, SplitsCellsOnlyAtCommasOutsideQuotes) {
    struct Case {
        std::string line;
        std::vector<std::string> cells;
    };
    // Quotes stay in the cells here; CleanCell removes them later. In the first unbalanced case
    // the first comma has one quote after it and does not split, while the second has none and
    // does. In the last case no quote follows either comma, so both split. An empty line still
    // gives one empty cell.
    const std::vector<Case> cases = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,\"b,c\",d", {"a", "\"b,c\"", "d"}},
        {"a,,c", {"a", "", "c"}},
        {"a,b,", {"a", "b", ""}},
        {"", {""}},
        {"\"x\"\"y\",z", {"\"x\"\"y\"", "z"}},
        // An unbalanced quote: a comma splits only where an even number of quotes follows it.
        {"a,\"b,c", {"a,\"b", "c"}},
        {"\"a,b,c", {"\"a", "b", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Cells(c.line), c.cells) << c.line;
}

TEST(CSVReaderTest, CleansQuotesEscapesAndBackslashes) {
    struct Case {
        std::string cell, clean;
    };
    // The order of the steps shows in the cell x\ny: backslash and n must become a line break
    // before lone backslashes are dropped, or the result would be xny. Four quotes come out empty,
    // so stripping at the ends is not limited to one pair.
    const std::vector<Case> cases = {
        {"\"12\"", "12"},
        {"\"b,c\"", "b,c"},
        {"\"a\"\"b\"", "a\"\"b"},  // inner doubled quotes are not unescaped
        {"x\\ny", "x\ny"},
        {"a\\b", "ab"},
        {"\"\\n\"", "\n"},
        {"\"\"\"\"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVReader::CleanCell(c.cell), c.clean) << c.cell;
}

TEST(CSVReaderTest, EveryLineBreakKindIsOneBreak) {
    // A carriage return and a line feed side by side count as one break in either order. Two line
    // feeds are two breaks, which is where the empty entry between e and f comes from.
    const auto lines = CSVReader::SplitLines("a\r\nb\n\rc\rd\ne\n\nf");
    const std::vector<std::string_view> expected = {"a", "b", "c", "d", "e", "", "f"};
    EXPECT_EQ(lines, expected);
}

TEST(CSVReaderTest, TypesCellsIntFloatOrText) {
    // One cell for each typing rule: 99999999999 is past 2147483647, the largest 32-bit int, and
    // falls through to float, while nan is kept as text although the usual float parsers accept
    // it.
    const auto rows = CSVReader::ParseData("A,B,C,D,E,F,G\n12,1.5,abc,\"12\",99999999999,nan,+7\n");
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0];
    EXPECT_EQ(r.at("A").kind, CSVValue::Kind::Int);
    EXPECT_EQ(r.at("A").intValue, 12);
    EXPECT_EQ(r.at("B").kind, CSVValue::Kind::Float);
    EXPECT_FLOAT_EQ(r.at("B").floatValue, 1.5f);
    EXPECT_EQ(r.at("C").kind, CSVValue::Kind::Text);
    EXPECT_EQ(r.at("D").kind, CSVValue::Kind::Int) << "quotes are stripped before typing";
    EXPECT_EQ(r.at("E").kind, CSVValue::Kind::Float) << "too big for an int";
    EXPECT_EQ(r.at("E").text, "99999999999") << "the cell's own text stays";
    EXPECT_EQ(r.at("F").kind, CSVValue::Kind::Text) << "no NaN from a table";
    EXPECT_EQ(r.at("G").intValue, 7);
}

TEST(CSVReaderTest, ANumberInATextColumnReadsAsThatNumber) {
    // The cell is typed as the int 7 before anyone asks for text, so leading zeros are lost. Codes
    // that depend on them can't be told apart by AsText.
    const auto rows = CSVReader::ParseData("T\n007\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0], "T"), "7");
}

TEST(CSVReaderTest, BlankLineOrEmptyFirstCellEndsTheTable) {
    // A gap in the middle silently cuts the table: the row for 2 is not read here, nor is the row
    // for 3 below, where the line before it has no first cell.
    EXPECT_EQ(CSVReader::ParseData("K,V\n1,a\n\n2,b\n").size(), 1u);
    EXPECT_EQ(CSVReader::ParseData("K,V\n1,a\n,b\n3,c\n").size(), 1u);
    EXPECT_EQ(CSVReader::ParseData("K,V\r\n1,a\r\n2,b\r\n").size(), 2u) << "the final break is a blank last line";
}

TEST(CSVReaderTest, HeaderOnlyOrEmptyTextGivesNoRows) {
    EXPECT_TRUE(CSVReader::ParseData("").empty());
    EXPECT_TRUE(CSVReader::ParseData("K,V").empty());
    EXPECT_TRUE(CSVReader::ParseData("K,V\n").empty());
}

TEST(CSVReaderTest, ShortLinesLeaveColumnsAbsentAndLaterDuplicateColumnsWin) {
    // V is both the second and the fourth column. The first line has two cells, so W gets no entry
    // and V keeps a; the second line writes b to V and then d over it.
    const auto rows = CSVReader::ParseData("K,V,W,V\n1,a\n2,b,c,d\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].count("W"), 0u);
    EXPECT_EQ(Text(rows[0], "V"), "a");
    EXPECT_EQ(Text(rows[1], "V"), "d");
}

TEST(CSVReaderTest, CommaInsideQuotesStaysOneCell) {
    const auto rows = CSVReader::ParseData("K,Name\n1,\"Hello, world\"\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0], "Name"), "Hello, world");
}

TEST(CSVReaderTest, BomAndLegacyCodePageGiveTheSameText) {
    const std::string ascii = "K,V\n1,abc\n";
    // The mark is removed from the result. Plain ASCII reads the same as UTF-8 and as EUC-KR, so
    // unmarked tables without other letters need no mark.
    EXPECT_EQ(CSVReader::DecodeBytes("\xEF\xBB\xBF" + ascii, "t"), ascii);
    EXPECT_EQ(CSVReader::DecodeBytes(ascii, "t"), ascii);
    // "한국" in EUC-KR.
    EXPECT_EQ(CSVReader::DecodeBytes("\xC7\xD1\xB1\xB9", "t"), "\xED\x95\x9C\xEA\xB5\xAD");
}

TEST(CSVReaderTest, UndecodableBytesAreRefusedNotMangled) {
    eng::LogCapture log;
    // The result is empty rather than partly decoded, and the log names the table. The EUC-KR
    // check has to come before the marked texts are decoded, since the capture keeps collecting
    // and the message must stem from the unmarked bytes.
    EXPECT_FALSE(CSVReader::DecodeBytes("K\n\xFF\xFE\xFF\n", "Table/Table_Bad"));
    EXPECT_TRUE(log.Contains("Table/Table_Bad"));
    EXPECT_TRUE(log.Contains("EUC-KR"));
    EXPECT_FALSE(CSVReader::DecodeBytes("\xEF\xBB\xBFK\n\xC3\x28\n", "Table/Table_Bad"));
    EXPECT_TRUE(log.Contains("invalid UTF-8"));
    EXPECT_FALSE(CSVReader::DecodeBytes("\xEF\xBB\xBF\xE2\x82", "Table/Table_Cut")) << "cut multi-byte sequence";
}

TEST(CSVReaderTest, MarkedUtf8IsCheckedLetterByLetter) {
    eng::LogCapture log;
    struct Case {
        const char* bytes;
        bool valid;
        const char* what;
    };
    // Each bad case breaks a single rule. C1 BF would spell 7F, which fits one byte, and E0 9F BF
    // would spell 7FF, which fits two. ED A0 80 would be D800, the first surrogate, and F4 90 80
    // 80 would be 110000, one past the last code point.
    const Case cases[] = {
        {"\xC3\xA9", true, "two bytes"},
        {"\xED\x95\x9C\xEA\xB5\xAD", true, "three bytes each"},
        {"\xF0\x9F\x98\x80", true, "four bytes"},
        {"\xEF\xBF\xBF", true, "highest three-byte letter"},
        {"\xC1\xBF", false, "two-byte overlong"},
        {"\xE0\x9F\xBF", false, "three-byte overlong"},
        {"\xED\xA0\x80", false, "surrogate half"},
        {"\xE2\x28\xA1", false, "second byte no continuation"},
        {"\xE2\x82\x28", false, "third byte no continuation"},
        {"\xC3", false, "cut two-byte letter"},
        {"a\xE2\x82", false, "cut three-byte letter"},
        {"\xF4\x90\x80\x80", false, "beyond the last code point"},
        {"\x80", false, "lone continuation"},
    };
    for (const Case& c : cases) {
        // The line before the letter keeps it away from the very start of the text.
        const std::string text = std::string("K\n") + c.bytes;
        EXPECT_EQ(CSVReader::DecodeBytes("\xEF\xBB\xBF" + text, "t").has_value(), c.valid) << c.what;
    }
}

// The check goes a word at a time over plain text: a letter, good or bad, must be judged the
// same wherever it falls against those words, and at the text's end.
TEST(CSVReaderTest, Utf8IsJudgedTheSameAtEveryPlaceInTheText) {
    eng::LogCapture log;
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"\xC3\xA9", true},          {"\xED\x95\x9C", true},     {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},  {"\xEE\x80\x80", true},     {"\xC2\x80", true},
        {"\xC0\x80", false},         {"\xE0\x80\x80", false},    {"\xED\xBF\xBF", false},
        {"\xF0\x8F\xBF\xBF", false}, {"\xF4\x90\x80\x80", false}, {"\xF5\x80\x80\x80", false},
        {"\xFF", false},              {"\xBF", false},              {"\xE2\x82", false},
        {"\xF0\x9F\x98", false},
    };
    for (const Case& c : cases) {
        // Eighteen starting places move the letter across every offset of an eight-byte word and
        // of a sixteen-byte block. With nothing after it, the letter also ends the text. Cut
        // letters stay bad when the text is doubled, because the byte that then follows is a, b or
        // a new lead byte, none of them a continuation.
        for (size_t before = 0; before < 18; ++before) {
            for (size_t after : {0, 1, 5, 9}) {
                const std::string text = std::string(before, 'a') + c.bytes + std::string(after, 'b');
                EXPECT_EQ(CSVReader::DecodeBytes("\xEF\xBB\xBF" + text, "t").has_value(), c.valid)
                    << "letter " << (&c - cases) << " after " << before << " bytes, before " << after;
                // Twice in a row: the first letter must leave the check between letters.
                EXPECT_EQ(CSVReader::DecodeBytes("\xEF\xBB\xBF" + text + text, "t").has_value(), c.valid)
                    << "letter " << (&c - cases) << " twice, after " << before << " bytes";
            }
        }
    }
}

namespace {

// UTF-8 as the standard words it, one letter at a time: the judge the block-wise check must
// agree with.
bool PlainUtf8(std::string_view s) {
    // Read as unsigned, because plain char may be signed and a byte such as C3 would then be
    // negative and fail the range tests.
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (size_t i = 0, n = s.size(); i < n;) {
        const unsigned b = p[i];
        size_t len = 0;
        // Only the second byte can have a narrower range, depending on the lead byte. After E0 and
        // F0 the raised lower end shuts out overlong forms; after ED the lowered upper end shuts
        // out surrogates, and after F4 anything past 10FFFF. So ED A0 80 fails at once, as A0 is
        // above 9F.
        unsigned lo = 0x80, hi = 0xBF;  // the second byte's range
        if (b < 0x80) len = 1;
        else if (b >= 0xC2 && b <= 0xDF) len = 2;
        else if (b >= 0xE0 && b <= 0xEF) len = 3, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
        else if (b >= 0xF0 && b <= 0xF4) len = 4, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
        else return false;
        // Must come before the loop below, which would otherwise read past the end of a cut
        // letter.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            const unsigned c = p[i + k];
            if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return false;
        }
        i += len;
    }
    return true;
}

}  // namespace

// Texts of every length up to a few blocks, made of good letters of each length, plain text and
// now and then a byte that breaks a letter or stands alone, wherever it falls against the
// sixteen-byte blocks the check reads.
TEST(CSVReaderTest, Utf8IsJudgedAsTheStandardJudgesIt) {
    eng::LogCapture log;
    // Several of these sit right at a limit: ED 9F BF is the last letter before the surrogates, F0
    // 90 80 80 the first of four bytes and F4 8F BF BF the last of all.
    const char* letters[] = {"a", "\xC3\xA9", "\xD0\x96", "\xE0\xA4\x85", "\xED\x9F\xBF", "\xEA\xB5\xAD",
                             "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBF", "\xE1\x80\x80"};
    const unsigned char odd[] = {0x80, 0xBF, 0xC0, 0xC1, 0xC2, 0xE0, 0xED, 0xF0, 0xF4, 0xF5, 0xFF, 0x9F, 0xA0, 0x8F, 0x90};
    // A fixed start makes the 4000 texts the same in every run, so a reported round can be
    // repeated. The multiplication is meant to wrap, which is well defined for unsigned numbers.
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short cycles, so they are shifted away
        // before the remainder is taken.
        return (seed >> 8) % bound;
    };
    int valid = 0, invalid = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        // Lengths drawn are 0 to 69, but the last letter may run over: four bytes added at 68 make
        // 72.
        const size_t length = next(70);
        while (text.size() < length) {
            // An odd byte need not spoil the text, since C2 followed by 80 is a good letter. That
            // is why PlainUtf8 gives the expected answer instead of a flag set here.
            if (next(20) == 0) text += static_cast<char>(odd[next(sizeof odd)]);
            else text += letters[next(std::size(letters))];
        }
        if (next(4) == 0 && !text.empty()) text.pop_back();  // now and then a letter cut short
        const bool expected = PlainUtf8(text);
        (expected ? valid : invalid) += 1;
        ASSERT_EQ(CSVReader::DecodeBytes("\xEF\xBB\xBF" + text, "t").has_value(), expected)
            << "round " << round << ", " << text.size() << " bytes";
    }
    // Guards the generator itself: if nearly all texts were good, or nearly all bad, agreement
    // would prove little.
    EXPECT_GT(valid, 500);
    EXPECT_GT(invalid, 500);
}

TEST(CSVReaderTest, MissingFileCallsBackOnceWithNoRows) {
    TestWorld t;
    eng::LogCapture log;
    int calls = 0;
    // Starts as some non-null address, which is not dereferenced, so that the null seen below can
    // only have come from the callback.
    const CSVReader::Rows* got = reinterpret_cast<const CSVReader::Rows*>(&calls);
    CSVReader::instance()->ReadNew("Table/Table_DoesNotExist", [&](const CSVReader::Rows* rows) {
        ++calls;
        got = rows;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(log.Contains("no file Table/Table_DoesNotExist"));
}

// Points the content folder at a folder of the test's own until the end of the scope, so that
// a failed assertion leaves the other tests their folder.
namespace {
// The environment variable belongs to the whole process, so tests using this class can't share a
// process with others running at the same time.
class ContentFolder {
public:
    ContentFolder() {
        const char* old = std::getenv("TOBREL_CONTENT_DIR");
        had_ = old != nullptr;
        // Copied before setenv, which may invalidate the pointer from getenv. The separate flag
        // tells a variable that was unset from one set to an empty text.
        if (old) old_ = old;
        setenv("TOBREL_CONTENT_DIR", folder_.path().c_str(), 1);
    }
    ~ContentFolder() {
        if (had_) setenv("TOBREL_CONTENT_DIR", old_.c_str(), 1);
        else unsetenv("TOBREL_CONTENT_DIR");
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    // Built before the constructor body that needs its path, and destroyed after the destructor
    // body, so the variable no longer points here when the folder goes.
    TempFolder folder_;
    bool had_ = false;
    std::string old_;
};
}  // namespace

TEST(CSVReaderTest, StillHoldsOnlyWhatAReadNowWouldGiveEveryByteOf) {
    ContentFolder folder;
    const auto path = folder.path() / "Big.csv";
    // Longer than one piece of the comparison, so a change far in is found too.
    std::string bytes(100000, 'a');
    for (size_t i = 0; i < bytes.size(); i += 80) bytes[i] = '\n';
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before anything reads it back.
    const auto write = [&](const std::string& text) { std::ofstream(path, std::ios::binary) << text; };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool holds;
    };
    const std::vector<Case> cases = {
        {"unchanged", [] {}, true},
        {"its last byte changed", [&] {
             // The same size; its time moves on as it does for any change of a settled file.
             const auto written = std::filesystem::last_write_time(path);
             write(bytes.substr(0, bytes.size() - 1) + "b");
             // Set by hand because two writes in quick succession may get the same time. With the
             // size unchanged too, a settled file would then look untouched.
             std::filesystem::last_write_time(path, written + std::chrono::seconds(1));
         }, false},
        {"one byte longer", [&] { write(bytes + "a"); }, false},
        {"cut short", [&] { write(bytes.substr(0, 50000)); }, false},
        {"removed", [&] { std::filesystem::remove(path); }, false},
        {"a folder in its place", [&] { std::filesystem::remove(path); std::filesystem::create_directory(path); }, false},
    };
    // A file written just now is compared byte for byte; one read long after its last change
    // (as the shipped tables are) is taken as it is while its stamp is the same.
    for (const bool settled : {false, true})
        for (const auto& c : cases) {
            // Removes whatever the case before left, which may be a directory at this path.
            std::filesystem::remove_all(path);
            write(bytes);
            CSVReader::File read = CSVReader::ReadBytes("Big");
            ASSERT_TRUE(read.found && read.read);
            EXPECT_FALSE(read.settled) << "written a moment ago";
            // Overrides the flag to reach the path for settled files without waiting for the file
            // to grow old.
            read.settled = settled;
            c.change();
            EXPECT_EQ(CSVReader::StillHolds("Big", read), c.holds) << c.what << (settled ? ", settled" : "");
            // The short cut must agree with a full new read. For the unchanged file in the settled
            // round this also needs the comparison to leave the settled flag out, since a new read
            // has it false.
            EXPECT_EQ(CSVReader::StillHolds("Big", read), CSVReader::ReadBytes("Big") == read) << c.what;
        }
    EXPECT_FALSE(CSVReader::StillHolds("Big", CSVReader::File{})) << "a file that was missing is read again";
}
