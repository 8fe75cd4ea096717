#pragma once
// Content JSON parsed ahead by the build. A pack holds, for each .json file of some content
// folders and of a few files named on their own, the file's text and the tree that text parses
// to, written as MessagePack (which reads back without lexing a character at a time). The text
// is the key: a file is taken from the pack only while it reads byte for byte as it was packed,
// so an edited file, a file of another content folder or one the pack lacks is parsed from its
// text as before.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ContentPack {
public:
    // Trees nested deeper than this are left to their text (reading one back recurses per level).
    static constexpr int kMaxPackedDepth = 256;

    // Packs every .json file below the folders (relative to contentDir; a .json file named in a
    // folder's place is packed itself) whose text parses as the game parses content, nests no
    // deeper than kMaxPackedDepth and reads back from the pack as the very same tree; the others
    // are left out. The pack is written whole under a temporary name and then renamed. False,
    // with the reason in `error`, when it cannot be written.
    static bool Write(const std::string& contentDir, const std::vector<std::string>& folders,
                      const std::string& packPath, std::string& error);

    // The pack the build writes for the game's own content (empty when it is missing or not a
    // pack).
    static const ContentPack& Shipped();

    // Content JSON text parsed the one way the game parses it (comments allowed); a discarded
    // value when it is not JSON.
    static nlohmann::json ParseText(std::string_view text);

    // Whether two trees are the same down to the kind of every number and the bits of every
    // float (nlohmann's == takes 0 for 0u and -0.0 for 0.0).
    static bool SameTree(const nlohmann::json& a, const nlohmann::json& b);

    // Maps the pack at that path; empty when it is missing, short or not a pack of this kind.
    explicit ContentPack(const std::string& packPath);
    ~ContentPack();
    ContentPack(const ContentPack&) = delete;
    ContentPack& operator=(const ContentPack&) = delete;

    // How many files the pack holds.
    size_t size() const { return count_; }

    // The tree of the content file `relative` (such as "templates/items/HPItem.json") whose
    // bytes are `text`, when the pack holds that file with exactly that text; false otherwise,
    // `out` untouched.
    bool Parse(std::string_view relative, std::string_view text, nlohmann::json& out) const;

private:
    struct Entry {
        std::string_view name;
        std::string_view text;
        std::string_view tree;
    };
    bool EntryAt(size_t i, Entry& e) const;

    const char* data_ = nullptr;
    size_t bytes_ = 0;
    size_t count_ = 0;
};

}  // namespace eng
