/*
 * Writes content packs into temporary folders and checks that JSON read through a pack equals what
 * parsing the file's text gives. A pack keeps a name, a text and a MessagePack tree for each file.
 * Parse hands out the tree when name and text both match an entry; otherwise it returns false,
 * leaves the caller's tree alone, and the text has to be parsed instead. The tests go from what
 * gets packed, through when an entry is taken, to packs that are cut short or damaged. Some go
 * through LoadContentJson, which takes its folder from an environment variable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "engine/util/ContentPack.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"

using eng::ContentPack;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, which matters because a pack compares texts byte for
// byte. A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the folders above the file first and replaces what the file held. The stream is a
// temporary, so the text is written out and the file closed when the statement ends.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// What the build packs (tools/CMakeLists.txt): two folders and the content folder's own .json
// files, named one by one.
std::vector<std::string> ShippedParts(const fs::path& root) {
    std::vector<std::string> parts = {"templates", "config"};
    // This loop does not go into subfolders: files further down are reached through the two
    // folders named above.
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".json") parts.push_back(e.path().filename().string());
    return parts;
}

// The .json files of those parts, as relative names.
std::vector<std::string> PackedFiles(const fs::path& root) {
    std::vector<std::string> names;
    for (const std::string& part : ShippedParts(root)) {
        if (fs::is_regular_file(root / part)) {
            names.push_back(part);
            continue;
        }
        // Names are relative to root with forward slashes, such as templates/items/HPItem.json,
        // the form in which files are asked for.
        for (const auto& e : fs::recursive_directory_iterator(root / part))
            if (e.is_regular_file() && e.path().extension() == ".json")
                names.push_back(e.path().lexically_relative(root).generic_string());
    }
    return names;
}

// Points the content folder elsewhere for one test.
class ContentFolder {
public:
    explicit ContentFolder(const fs::path& dir) {
        // The value is copied into a string because setenv may invalidate the pointer getenv
        // returned.
        if (const char* p = std::getenv("TOBREL_CONTENT_DIR")) previous_ = p;
        setenv("TOBREL_CONTENT_DIR", dir.c_str(), 1);
    }
    ~ContentFolder() {
        // An empty previous_ covers both a variable that was not set and one set to nothing;
        // either way it is removed.
        if (previous_.empty()) unsetenv("TOBREL_CONTENT_DIR");
        else setenv("TOBREL_CONTENT_DIR", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

}  // namespace

TEST(ContentPackTest, EveryShippedFileReadsBackFromThePackAsItsTextParses) {
    TempFolder folder;
    const fs::path pack = folder.path() / "content.pack";
    std::string error;
    // TOBREL_CONTENT_DIR is a string fixed at compile time here, not the environment variable of
    // that name which ContentFolder changes.
    ASSERT_TRUE(ContentPack::Write(TOBREL_CONTENT_DIR, ShippedParts(TOBREL_CONTENT_DIR), pack.string(), error)) << error;
    const ContentPack written(pack.string());
    const std::vector<std::string> names = PackedFiles(TOBREL_CONTENT_DIR);
    // Without a lower bound an empty or wrong content folder would pass, as the loop below would
    // have nothing to check.
    ASSERT_GT(names.size(), 100u);
    ASSERT_GT(written.size(), 100u);
    // The build's own pack, the one the game reads, is made the same way.
    EXPECT_EQ(ContentPack::Shipped().size(), written.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string text = ReadText(fs::path(TOBREL_CONTENT_DIR) / name);
        const json parsed = ContentPack::ParseText(text);
        // Returning false is allowed here: a file whose tree does not survive packing exactly is
        // left out. LoadContentJson must give the right tree in both cases.
        if (json tree; written.Parse(name, text, tree)) {
            EXPECT_TRUE(ContentPack::SameTree(tree, parsed));
        }
        bool ok = false;
        EXPECT_TRUE(ContentPack::SameTree(eng::LoadContentJson(name, &ok), parsed));
        EXPECT_TRUE(ok);
    }
}

// A packed file is read from the pack only while its bytes are the ones packed: an edit of any
// size, another name or a file the pack lacks is parsed from its text.
TEST(ContentPackTest, AFileIsTakenFromThePackOnlyWhileItsTextIsThePackedText) {
    TempFolder folder;
    const fs::path root = folder.path() / "content";
    const std::string text = R"({"name": "Box", "scale": [1, 2, 3]})";
    WriteText(root / "templates/a/Box.json", text);
    WriteText(root / "templates/a/Other.json", R"({"name": "Other"})");
    // Files named on their own are packed as well, when they are .json files that are there.
    const std::string layers = R"(["Default", "Fighter"])";
    WriteText(root / "layers.json", layers);
    WriteText(root / "notes.txt", layers);
    const fs::path pack = folder.path() / "content.pack";
    std::string error;
    // The parts notes.txt and missing.json do not make Write fail, they are skipped. Three entries
    // remain: Box.json, Other.json and layers.json.
    ASSERT_TRUE(ContentPack::Write(root.string(), {"templates", "layers.json", "notes.txt", "missing.json"},
                                   pack.string(), error))
        << error;
    const ContentPack p(pack.string());
    ASSERT_EQ(p.size(), 3u);

    // "Bax" keeps the length of "Box", so comparing sizes alone would miss that edit; the next two
    // texts are one byte longer and one byte shorter. Other.json asked with Box's text shows that
    // name and text must belong to the same entry, and a/Box.json that the name must be complete.
    const struct {
        const char* name;
        std::string text;
        bool taken;
    } cases[] = {
        {"templates/a/Box.json", text, true},
        {"layers.json", layers, true},
        {"notes.txt", layers, false},
        {"templates/a/Box.json", R"({"name": "Bax", "scale": [1, 2, 3]})", false},
        {"templates/a/Box.json", text + "\n", false},
        {"templates/a/Box.json", text.substr(0, text.size() - 1), false},
        {"templates/a/Box.json", "", false},
        {"templates/a/Other.json", text, false},
        {"templates/a/Missing.json", text, false},
        {"a/Box.json", text, false},
        {"", text, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.text);
        // A known value shows whether a refused Parse wrote to the tree.
        json tree = "untouched";
        EXPECT_EQ(p.Parse(c.name, c.text, tree), c.taken);
        if (c.taken) {
            EXPECT_TRUE(ContentPack::SameTree(tree, ContentPack::ParseText(c.text)));
        } else {
            EXPECT_EQ(tree, "untouched");
        }
    }
}

// Only a tree that comes back from the pack exactly as its text parses is packed; the others are
// left to their text, as is anything that is not JSON.
TEST(ContentPackTest, OnlyTreesThatComeBackExactlyAreInThePack) {
    // Both loops include the limit itself, so the list is nested kMaxPackedDepth + 1 levels deep,
    // one too many. It is valid JSON all the same.
    std::string deep;
    for (int i = 0; i <= ContentPack::kMaxPackedDepth; ++i) deep += "[";
    for (int i = 0; i <= ContentPack::kMaxPackedDepth; ++i) deep += "]";
    // The numbers sit at edges where an encoding could change them, such as the ends of the signed
    // and unsigned 64-bit ranges, and 16777217, which a 32-bit float cannot hold. A text of "-0"
    // parses as a signed integer, but MessagePack stores it as a plain 0 that reads back unsigned,
    // so the trees differ and the file is left out.
    const struct {
        std::string text;
        bool packed;
    } cases[] = {
        {R"({"n": [0, 1, -1, 255, 65536, -9223372036854775808, 18446744073709551615]})", true},
        {R"({"f": [0.1, -0.0, 0.0, 1.5, 1e-320, 1.5e300, 3.4028234663852886e38, 16777217.0]})", true},
        {R"({"s": ["", "\u00e9\ud83d\ude00", "tab\there", "a\"b"], "t": true, "u": null})", true},
        {R"({"a": 1, "a": 2})", true},
        {"// a note\n{\"name\": \"Commented\" /* here too */}", true},
        {R"({"zero": -0})", false},
        {R"({"name": "Cut")", false},
        {"", false},
        {deep, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        TempFolder folder;
        const std::string name = "config/Case" + std::to_string(n++) + ".json";
        WriteText(folder.path() / name, c.text);
        const fs::path pack = folder.path() / "content.pack";
        std::string error;
        // Write succeeds even when the one file is left out; the pack then has no entries.
        ASSERT_TRUE(ContentPack::Write(folder.path().string(), {"config"}, pack.string(), error)) << error;
        const ContentPack p(pack.string());
        EXPECT_EQ(p.size(), c.packed ? 1u : 0u);
        json tree;
        EXPECT_EQ(p.Parse(name, c.text, tree), c.packed);
        if (c.packed) {
            EXPECT_TRUE(ContentPack::SameTree(tree, ContentPack::ParseText(c.text)));
        }
    }
}

// A pack cut short or of another kind is as good as none: nothing is read from it.
TEST(ContentPackTest, APackThatIsNotWholeIsNotRead) {
    TempFolder folder;
    const std::string text = R"({"name": "Box", "children": [{"name": "Lid"}]})";
    WriteText(folder.path() / "templates/Box.json", text);
    const fs::path pack = folder.path() / "content.pack";
    std::string error;
    ASSERT_TRUE(ContentPack::Write(folder.path().string(), {"templates"}, pack.string(), error)) << error;
    const std::string whole = ReadText(pack);
    {
        // The whole pack must give the tree first, or the refusals below would prove nothing about
        // the damage.
        const ContentPack p(pack.string());
        json tree;
        ASSERT_TRUE(p.Parse("templates/Box.json", text, tree));
    }
    std::vector<std::string> broken;
    // The pack holds one file, so its header is 8 bytes of magic, 4 of count and 24 of index, 36
    // in all. The cuts fall inside the magic, inside and right after the count, inside the index,
    // at its end, and in the data down to a single lost byte.
    for (size_t cut : {size_t{0}, size_t{4}, size_t{11}, size_t{12}, size_t{20}, size_t{36}, whole.size() / 2,
                       whole.size() - 1})
        broken.push_back(whole.substr(0, cut));
    // The rest of the pack is intact, so the refusal must come from the first eight bytes.
    broken.push_back("XBRLPAK1" + whole.substr(8));
    // Replaces the count in bytes 8 to 11. On a little-endian machine it now claims 268435455
    // entries, far more than the pack has room for.
    broken.push_back(whole.substr(0, 8) + std::string("\xff\xff\xff\x0f", 4) + whole.substr(12));
    for (const std::string& bytes : broken) {
        SCOPED_TRACE(bytes.size());
        const fs::path bad = folder.path() / "broken.pack";
        WriteText(bad, bytes);
        const ContentPack p(bad.string());
        json tree;
        EXPECT_FALSE(p.Parse("templates/Box.json", text, tree));
    }
    // A pack file that does not exist behaves like an empty pack.
    const ContentPack none((folder.path() / "none.pack").string());
    json tree;
    EXPECT_EQ(none.size(), 0u);
    EXPECT_FALSE(none.Parse("templates/Box.json", text, tree));
    // Write does not create the folder it is told to write into; it fails and says so in error.
    EXPECT_FALSE(ContentPack::Write(folder.path().string(), {"templates"}, (folder.path() / "no/such/dir/x.pack").string(), error));
    EXPECT_FALSE(error.empty());
}

// A pack whose index is whole but whose tree bytes are damaged gives no tree, whatever the bytes:
// the file is parsed from its text.
TEST(ContentPackTest, APackWithADamagedTreeIsNotRead) {
    const std::string name = "templates/Box.json";
    const std::string text = R"({"name": "Box"})";
    const std::vector<std::uint8_t> whole = json::to_msgpack(ContentPack::ParseText(text));
    // Texts with zero bytes inside are given their length, because a plain literal would end at
    // the first zero. The literals are split before "ab" since a and b are hex digits and would
    // otherwise be read as part of the \x escape.
    const struct {
        const char* what;
        std::string tree;
    } cases[] = {
        {"whole", std::string(whole.begin(), whole.end())},
        {"nested without end", std::string(1 << 20, '\x91') + '\xc0'},
        {"nested past the limit", std::string(ContentPack::kMaxPackedDepth + 1, '\x91') + '\xc0'},
        {"not MessagePack", "\xc1"},
        {"cut short", "\x82\xa4name"},
        {"a key cut short", std::string("\x81\xa4na")},
        {"a short string cut short", std::string("\xa4na")},
        {"a string of a one-byte length cut short", std::string("\xd9\x05" "ab")},
        {"a string of a two-byte length cut short", std::string("\xda\x00\x05" "ab", 5)},
        {"a string of a four-byte length cut short", std::string("\xdb\x00\x00\x00\x05" "ab", 7)},
        {"a list longer than the pack", std::string("\xdd\xff\xff\xff\xff\xc0", 6)},
        {"bytes after the value", "\xc0\xc0"},
        {"none", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The layout Write makes: magic, count, then offset and length of name, text and tree.
        std::string bytes = "TBRLPAK1";
        // Appends the number as four bytes in the machine's own order.
        auto u32 = [&bytes](size_t v) {
            const auto n = static_cast<std::uint32_t>(v);
            bytes.append(reinterpret_cast<const char*>(&n), sizeof n);
        };
        // The data follows the header at 8 + 4 + 24 = 36. The name takes 18 bytes and the text 15,
        // so the offsets are 36 for the name, 54 for the text and 69 for the tree.
        const size_t data = 8 + 4 + 6 * 4;
        u32(1);
        u32(data);
        u32(name.size());
        u32(data + name.size());
        u32(text.size());
        u32(data + name.size() + text.size());
        u32(c.tree.size());
        bytes += name + text + c.tree;
        TempFolder folder;
        const fs::path pack = folder.path() / "damaged.pack";
        WriteText(pack, bytes);
        const ContentPack p(pack.string());
        // The index is sound in each case, so the entry counts; the damage has to be noticed when
        // Parse decodes the tree.
        ASSERT_EQ(p.size(), 1u);
        json tree = "untouched";
        const bool taken = c.tree == cases[0].tree;
        EXPECT_EQ(p.Parse(name, text, tree), taken);
        EXPECT_EQ(tree, taken ? ContentPack::ParseText(text) : json("untouched"));
    }
}

// The shipped pack holds the shipped text of each file: the same name in a content folder of
// another text (edited, or not JSON at all) reads as that text says.
TEST(ContentPackTest, ContentEditedBesideTheShippedPackReadsAsEdited) {
    // With an empty shipped pack each text would simply be parsed, and the test would show
    // nothing.
    ASSERT_GT(ContentPack::Shipped().size(), 0u);
    const std::string name = "templates/items/HPItem.json";
    const std::string shipped = ReadText(fs::path(TOBREL_CONTENT_DIR) / name);
    const json shippedTree = ContentPack::ParseText(shipped);
    ASSERT_TRUE(shippedTree.is_object());
    std::string renamed = shipped;
    const size_t at = renamed.find("\"HPItem\"");
    ASSERT_NE(at, std::string::npos);
    // The new name is as long as the old one, 8 characters with its quotes, so the edited file
    // keeps its size and differs in a single byte.
    renamed.replace(at, 8, "\"HPItom\"");

    TempFolder folder;
    // LoadContentJson looks into the temporary folder from here until the test ends, while the
    // shipped pack stays in use.
    const ContentFolder use(folder.path());
    eng::LogCapture log;
    const struct {
        std::string text;
        bool valid;
    } cases[] = {{shipped, true}, {renamed, true}, {shipped + " ", true}, {shipped.substr(0, shipped.size() / 2), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        WriteText(folder.path() / name, c.text);
        // Each case must see its own log lines alone, as the valid ones expect none.
        log.Clear();
        bool ok = true;
        const json read = eng::LoadContentJson(name, &ok);
        EXPECT_EQ(ok, c.valid);
        if (c.valid) {
            EXPECT_TRUE(ContentPack::SameTree(read, ContentPack::ParseText(c.text)));
            EXPECT_EQ(read.value("name", ""), c.text == renamed ? "HPItom" : "HPItem");
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(read.is_null());
            EXPECT_TRUE(log.Contains("content file " + name + " is not valid JSON"));
        }
    }
    bool ok = true;
    // A file that is not there gives null and sets ok to false, like one that does not parse.
    EXPECT_TRUE(eng::LoadContentJson("templates/items/Missing.json", &ok).is_null());
    EXPECT_FALSE(ok);
}
