/*
 * Runs one set of typed tests against two key-value stores, one in memory and one in an SQLite
 * file, so that both keep the same contract. The tests after that cover what depends on a file:
 * rows written through a second connection, a table that disappears, values read back after
 * reopening, files that are refused and a writer killed halfway. Each test makes its own temporary
 * folder or backend, so no stored value passes from one test to the next. The last test covers the
 * scope that swaps the current store.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/util/Log.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"

namespace {

struct MemoryBackend {
    std::unique_ptr<eng::PrefsStore> Make() { return std::make_unique<eng::MemoryPrefsStore>(); }
};
struct SqliteBackend {
    TempFolder folder;
    std::unique_ptr<eng::PrefsStore> Make() { return eng::SqlitePrefsStore::Open(folder.path() / "prefs.sqlite3"); }
};

template <class Backend>
class PrefsStoreContract : public testing::Test {
protected:
    void SetUp() override {
        store = backend.Make();
        ASSERT_TRUE(store);
    }
    // Declared before the store on purpose: members are destroyed in reverse order, so the store
    // goes before the temporary folder that holds its file.
    Backend backend;
    std::unique_ptr<eng::PrefsStore> store;
};

using Backends = testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PrefsStoreContract, Backends);

TYPED_TEST(PrefsStoreContract, KeepsIntsAndStringsApartWithDefaults) {
    // The base class depends on the template parameter, so the member is found just through
    // this->.
    auto& s = *this->store;
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 7), 7);
    EXPECT_EQ(s.GetString("a", "none"), "none");
    ASSERT_TRUE(s.SetInt("a", INT_MIN));
    // The length is passed because the plain char pointer constructor would stop at the zero byte
    // and store "x" alone.
    ASSERT_TRUE(s.SetString("b", std::string("x\0y", 3)));
    EXPECT_EQ(s.GetInt("a"), INT_MIN);
    EXPECT_EQ(s.GetString("b"), std::string("x\0y", 3));
    // Reading the other kind gives the default, never a conversion.
    EXPECT_EQ(s.GetString("a", "d"), "d");
    EXPECT_EQ(s.GetInt("b", -1), -1);
    // Writing a string over an int replaces the value and its kind. An empty string still counts
    // as a value, so HasKey is true and GetString gives "" instead of the default.
    ASSERT_TRUE(s.SetString("a", ""));
    EXPECT_TRUE(s.HasKey("a"));
    EXPECT_EQ(s.GetString("a", "d"), "");
    EXPECT_EQ(s.GetInt("a", 3), 3);
}

TYPED_TEST(PrefsStoreContract, DeletesOneKeyOrAll) {
    auto& s = *this->store;
    const std::array<eng::PrefsStore::StringEntry, 2> both{{{"one", "1"}, {"two", "2"}}};
    ASSERT_TRUE(s.SetStrings(both));
    ASSERT_TRUE(s.SetInt("n", 5));
    EXPECT_TRUE(s.DeleteKey("one"));
    // Deleting a key that is absent counts as success, so callers need no HasKey check first.
    EXPECT_TRUE(s.DeleteKey("missing"));
    EXPECT_FALSE(s.HasKey("one"));
    EXPECT_EQ(s.GetString("two"), "2");
    EXPECT_TRUE(s.DeleteAll());
    EXPECT_FALSE(s.HasKey("two"));
    EXPECT_FALSE(s.HasKey("n"));
}

TYPED_TEST(PrefsStoreContract, ReadStringTellsAMissingValueFromAnUnreadableOne) {
    using Status = eng::StringRead::Status;
    auto& s = *this->store;
    ASSERT_TRUE(s.SetString("text", ""));
    ASSERT_TRUE(s.SetInt("number", -12));
    EXPECT_EQ(s.ReadString("none").status, Status::Missing);
    const eng::StringRead text = s.ReadString("text");
    EXPECT_EQ(text.status, Status::Found);
    EXPECT_EQ(text.value, "");
    // The int comes back as its decimal text, with OtherKind telling the caller that it was not
    // stored as a string.
    const eng::StringRead number = s.ReadString("number");
    EXPECT_EQ(number.status, Status::OtherKind);
    EXPECT_EQ(number.value, "-12") << "the bytes of another kind of value can still be kept";
}

TEST(SqlitePrefsStoreTest, ValuesOfOtherKindsReadWithTheirBytes) {
    using Status = eng::StringRead::Status;
    TempFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    auto s = eng::SqlitePrefsStore::Open(file);
    ASSERT_TRUE(s);
    s->SetString("record", "the player");
    // Writes rows past the store's own setters while the store stays open, to get kinds that
    // SetInt and SetString do not produce. The blob has the same bytes as the string record, so
    // just its type tells them apart.
    SqliteFile raw(file);
    ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES('blob', CAST('the player' AS BLOB)), ('real', 1.5), ('null', NULL)"));
    struct Case {
        const char* key;
        Status status;
        const char* value;
    };
    const Case cases[] = {
        {"record", Status::Found, "the player"}, {"blob", Status::OtherKind, "the player"},
        {"real", Status::OtherKind, "1.5"},      {"null", Status::OtherKind, ""},
        {"none", Status::Missing, ""},
    };
    for (const Case& c : cases) {
        const eng::StringRead read = s->ReadString(c.key);
        EXPECT_EQ(read.status, c.status) << c.key;
        EXPECT_EQ(read.value, c.value) << c.key;
        // GetString hands out the value for Found alone. The real reads as "1.5" through
        // ReadString but gives the default here.
        EXPECT_EQ(s->GetString(c.key, "default"), c.status == Status::Found ? c.value : "default") << c.key;
    }
}

// A store whose reads fail (here its table went away under it, as another program or a damaged
// file can do) answers "unreadable": that is not "no value".
TEST(SqlitePrefsStoreTest, AStoreThatCannotBeReadIsUnreadableNotMissing) {
    TempFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    // Opened while the table still exists, so the failure shows up in the read and not in Open.
    auto s = eng::SqlitePrefsStore::Open(file);
    ASSERT_TRUE(s);
    s->SetString("record", "the player");
    SqliteFile other(file);
    ASSERT_TRUE(other.Exec("DROP TABLE prefs"));
    eng::LogCapture log;
    const eng::StringRead read = s->ReadString("record");
    EXPECT_EQ(read.status, eng::StringRead::Status::Unreadable);
    EXPECT_EQ(read.value, "");
    EXPECT_TRUE(log.Contains("prefs: read failed"));
}

TEST(SqlitePrefsStoreTest, ValuesOutliveTheStoreAndKeepTheirKinds) {
    TempFolder folder;
    // The test does not make the nested folder, so Open has to.
    const auto file = folder.path() / "nested" / "prefs.sqlite3";
    {
        auto s = eng::SqlitePrefsStore::Open(file);
        ASSERT_TRUE(s);
        s->SetInt("count", 42);
        s->SetString("name", "Player");
        s->SetString("digits", "17");
    }
    auto s = eng::SqlitePrefsStore::Open(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("count"), 42);
    EXPECT_EQ(s->GetString("name"), "Player");
    EXPECT_EQ(s->GetInt("digits", -1), -1) << "a string of digits stays a string";
    // The checks above have already run when this skips. What follows looks at the column types in
    // the file itself, through the command line tool.
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    const std::string cmd = "sqlite3 '" + file.string() + "' \"SELECT key || ':' || typeof(value) FROM prefs ORDER BY key\"";
    // If popen fails the pointer is null: the loop is not entered, pclose is not called, and the
    // empty text fails the comparison below.
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(cmd.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 256> buf{};
    while (out && fgets(buf.data(), buf.size(), out.get())) text += buf.data();
    EXPECT_EQ(text, "count:integer\ndigits:text\nname:text\n");
}

TEST(SqlitePrefsStoreTest, AFileThatIsNotAStoreIsRefused) {
    TempFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("this is not a database file, just text that happens to be here", f);
    std::fclose(f);
    eng::LogCapture log;
    EXPECT_FALSE(eng::SqlitePrefsStore::Open(file));
    // Folders cannot be made under /proc, so this fails earlier than the text file above, at the
    // folder step.
    EXPECT_FALSE(eng::SqlitePrefsStore::Open("/proc/tobrel-cannot-be-here/prefs.sqlite3"));
    EXPECT_TRUE(log.Contains("is not a usable store"));
    EXPECT_TRUE(log.Contains("cannot make the folder"));
}

// A process killed while it rewrites a big value over and over leaves one whole value behind.
TEST(SqlitePrefsStoreTest, KilledDuringWritesLeavesAWholeValue) {
    TempFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    // The index is stored twice, in the length and in the letter: value(27) is 200027 times 'b'.
    // The size read back therefore gives the index, and a mix of two writes cannot match the
    // rebuilt value.
    auto value = [](int i) { return std::string(200000 + i, static_cast<char>('a' + i % 26)); };
    // Gives the reader a whole value even if the child is killed before its first write. The
    // temporary store is closed at the end of this statement, so no SQLite connection is carried
    // across the fork, which SQLite forbids.
    eng::SqlitePrefsStore::Open(file)->SetString("record", value(0));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto s = eng::SqlitePrefsStore::Open(file);
        // Has no exit, so the child cannot fall through into the checks below or back into the
        // test runner.
        for (int i = 1;; ++i) {
            const std::string v = value(i);
            const std::array<eng::PrefsStore::StringEntry, 2> two{{{"record", v}, {"copy", v}}};
            s->SetStrings(two);
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    kill(child, SIGKILL);
    // Waits until the child is really gone, and its file locks with it, before the file is opened
    // again.
    waitpid(child, nullptr, 0);
    auto s = eng::SqlitePrefsStore::Open(file);
    ASSERT_TRUE(s);
    const std::string got = s->GetString("record");
    ASSERT_GE(got.size(), 200000u);
    const int i = static_cast<int>(got.size()) - 200000;
    EXPECT_EQ(got, value(i));
    // At index 0 the child finished no write, so "copy" does not exist yet.
    if (i > 0) {
        EXPECT_EQ(s->GetString("copy"), got) << "both values of one write land together";
    }
}

TEST(PrefsTest, ScopeInstallsAStoreAndPutsThePreviousBack) {
    eng::PrefsStore* outer = &eng::Prefs::Current();
    // Declared outside the block so that the store outlives the scope that points to it.
    eng::MemoryPrefsStore mine;
    {
        eng::Prefs::Scope scope(mine);
        EXPECT_EQ(&eng::Prefs::Current(), &mine);
    }
    EXPECT_EQ(&eng::Prefs::Current(), outer);
}

}  // namespace
