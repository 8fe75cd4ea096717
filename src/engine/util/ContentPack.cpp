#include "engine/util/ContentPack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/store/Files.h"
#include "engine/util/JsonDepth.h"

namespace eng {
namespace {

// The layout: the magic, the number of files, per file six 32-bit numbers (offset and length of
// its name, its text and its tree, from the pack's start), files in the order of their names;
// then the bytes the numbers point at: all names, then each file's text and tree. Numbers are in
// the machine's order: the build makes the pack for the programs it builds.
constexpr char kMagic[8] = {'T', 'B', 'R', 'L', 'P', 'A', 'K', '1'};
constexpr size_t kHeader = sizeof kMagic + 4;
constexpr size_t kEntry = 6 * 4;

std::uint32_t ReadU32(const char* at) {
    std::uint32_t v = 0;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void AppendU32(std::string& out, std::uint32_t v) {
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    out.append(b, sizeof v);
}

// Builds the tree nlohmann's own builder would, for nlohmann's MessagePack reader, with less
// copying: strings and keys are moved in, not copied, and each key goes in at the end of its
// object (a packed object's keys come in order, as its map held them), not searched for from
// the root of the map. A tree nested deeper than any packed one is refused: the reader goes down
// a call per level, so a damaged pack must not lead it down without end.
class TreeBuilder {
public:
    using json = nlohmann::json;
    TreeBuilder(json& root, size_t bytes) : root_(root), bytes_(bytes) {}

    bool null() { return Put(json(nullptr)); }
    bool boolean(bool v) { return Put(json(v)); }
    bool number_integer(json::number_integer_t v) { return Put(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(json(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Put(json(v)); }
    bool string(json::string_t& v) { return Put(json(std::move(v))); }
    bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(json(json::value_t::object)); }
    bool start_array(std::size_t n) {
        if (!Open(json(json::value_t::array))) return false;
        // Each element takes a byte at least: a damaged count cannot ask for more room than that.
        if (n != static_cast<std::size_t>(-1)) open_.back()->get_ref<json::array_t&>().reserve(std::min(n, bytes_));
        return true;
    }
    bool key(json::string_t& k) {
        auto& object = open_.back()->get_ref<json::object_t&>();
        slot_ = &object.emplace_hint(object.end(), std::move(k), nullptr)->second;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // Where the next value goes: the root, the end of the open array or the slot of the last key.
    json* Place(json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& top = *open_.back();
        if (top.is_array()) {
            auto& array = top.get_ref<json::array_t&>();
            array.push_back(std::move(v));
            return &array.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool Put(json&& v) {
        Place(std::move(v));
        return true;
    }
    bool Open(json&& v) {
        if (open_.size() >= static_cast<size_t>(ContentPack::kMaxPackedDepth)) return false;
        open_.push_back(Place(std::move(v)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    size_t bytes_;
    std::vector<json*> open_;
    json* slot_ = nullptr;
};

// The pack's bytes as nlohmann's reader takes them: a byte at a time, and a string's bytes at
// once (see the reader's get_string below).
struct PackBytes {
    using char_type = char;
    const char* at;
    const char* end;
    std::char_traits<char>::int_type get_character() {
        return at != end ? std::char_traits<char>::to_int_type(*at++) : std::char_traits<char>::eof();
    }
};

using PackReader = nlohmann::detail::binary_reader<nlohmann::json, PackBytes, TreeBuilder>;

}  // namespace
}  // namespace eng

// nlohmann's reader takes a string a byte at a time, each byte checked and appended on its own:
// most of reading a pack back was that. For the pack's own reader a string is appended whole,
// with what the reader keeps of its place (the bytes read, the last byte) as its own loop leaves
// them, and a string cut short reported as that loop reports it.
NLOHMANN_JSON_NAMESPACE_BEGIN
namespace detail {
#define TOBREL_PACK_STRING(NumberType)                                                                        \
    template <>                                                                                              \
    template <>                                                                                              \
    bool eng::PackReader::get_string<NumberType>(const input_format_t format, const NumberType len,          \
                                                 string_t & result) {                                        \
        const auto have = static_cast<std::size_t>(ia.end - ia.at);                                          \
        const std::size_t take = std::min<std::size_t>(len, have);                                           \
        result.append(ia.at, take);                                                                          \
        ia.at += take;                                                                                       \
        chars_read += take;                                                                                  \
        if (take > 0) current = std::char_traits<char>::to_int_type(ia.at[-1]);                              \
        if (take == len) return true;                                                                        \
        get();                                                                                               \
        return unexpect_eof(format, "string");                                                               \
    }
TOBREL_PACK_STRING(std::uint8_t)
TOBREL_PACK_STRING(std::uint16_t)
TOBREL_PACK_STRING(std::uint32_t)  // also the type of a short string's length (unsigned int)
static_assert(std::is_same_v<std::uint32_t, unsigned int>);
#undef TOBREL_PACK_STRING
}  // namespace detail
NLOHMANN_JSON_NAMESPACE_END

namespace eng {
namespace {

// A packed tree read back over MessagePack (from_msgpack would hand back a copy of the tree it
// built). False when the bytes are not one whole MessagePack value.
bool ReadTree(std::string_view bytes, nlohmann::json& out) {
    nlohmann::json tree;
    TreeBuilder builder(tree, bytes.size());
    PackReader reader(PackBytes{bytes.data(), bytes.data() + bytes.size()}, nlohmann::json::input_format_t::msgpack);
    if (!reader.sax_parse(nlohmann::json::input_format_t::msgpack, &builder, /*strict=*/true)) return false;
    out = std::move(tree);
    return true;
}

}  // namespace

nlohmann::json ContentPack::ParseText(std::string_view text) {
    return nlohmann::json::parse(text.data(), text.data() + text.size(), nullptr, /*allow_exceptions=*/false,
                                 /*ignore_comments=*/true);
}

bool ContentPack::SameTree(const nlohmann::json& a, const nlohmann::json& b) {
    using T = nlohmann::json::value_t;
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case T::object: {
            const auto& x = a.get_ref<const nlohmann::json::object_t&>();
            const auto& y = b.get_ref<const nlohmann::json::object_t&>();
            return x.size() == y.size() &&
                   std::equal(x.begin(), x.end(), y.begin(), [](const auto& p, const auto& q) {
                       return p.first == q.first && SameTree(p.second, q.second);
                   });
        }
        case T::array:
            return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameTree);
        case T::number_float: {
            const double x = a.get<double>();
            const double y = b.get<double>();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        default:
            return a == b;
    }
}

bool ContentPack::Write(const std::string& contentDir, const std::vector<std::string>& folders,
                        const std::string& packPath, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path root(contentDir);
    std::vector<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code ec;
        if (fs::is_regular_file(root / folder, ec)) {
            if ((root / folder).extension() == ".json")
                names.push_back((root / folder).lexically_relative(root).generic_string());
            continue;
        }
        if (!fs::is_directory(root / folder, ec)) continue;
        for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".json")
                names.push_back(it->path().lexically_relative(root).generic_string());
        if (ec) {
            error = "cannot list " + (root / folder).string() + ": " + ec.message();
            return false;
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());

    struct Packed {
        std::string name, text;
        std::vector<std::uint8_t> tree;
    };
    std::vector<Packed> packed;
    for (const std::string& name : names) {
        std::optional<std::string> text = ReadWholeFile(root / name);
        if (!text) {
            error = "cannot read " + (root / name).string();
            return false;
        }
        Packed p{name, std::move(*text), {}};
        if (JsonNestsDeeperThan(p.text, kMaxPackedDepth)) continue;
        const nlohmann::json tree = ParseText(p.text);
        if (tree.is_discarded()) continue;  // the game reports it when it reads the file
        p.tree = nlohmann::json::to_msgpack(tree);
        nlohmann::json back;
        const std::string_view bytes(reinterpret_cast<const char*>(p.tree.data()), p.tree.size());
        if (!ReadTree(bytes, back) || !SameTree(tree, back)) continue;  // such as -0, which comes back as 0u
        packed.push_back(std::move(p));
    }

    // The names together after the index (a look-up reads a few of them), then each file's text
    // and tree.
    const size_t dataStart = kHeader + packed.size() * kEntry;
    std::string allNames, blob;
    for (const Packed& p : packed) allNames += p.name;
    std::string index(kMagic, sizeof kMagic);
    AppendU32(index, static_cast<std::uint32_t>(packed.size()));
    size_t nameAt = dataStart;
    auto place = [&](size_t at, size_t length) {
        AppendU32(index, static_cast<std::uint32_t>(at));
        AppendU32(index, static_cast<std::uint32_t>(length));
    };
    for (const Packed& p : packed) {
        place(nameAt, p.name.size());
        nameAt += p.name.size();
        place(dataStart + allNames.size() + blob.size(), p.text.size());
        blob += p.text;
        place(dataStart + allNames.size() + blob.size(), p.tree.size());
        blob.append(reinterpret_cast<const char*>(p.tree.data()), p.tree.size());
    }
    blob.insert(0, allNames);
    if (dataStart + blob.size() > UINT32_MAX) {
        error = "the content is too large for a pack";
        return false;
    }

    const std::string temporary = packPath + ".part" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << index << blob;
        out.close();
        if (!out) {
            error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), packPath.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + packPath;
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

const ContentPack& ContentPack::Shipped() {
    // Kept to the end of the process, as the parse caches are.
    static const auto* shipped = new ContentPack(TOBREL_CONTENT_PACK);
    return *shipped;
}

ContentPack::ContentPack(const std::string& packPath) {
    const int fd = ::open(packPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) >= kHeader) {
        void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            data_ = static_cast<const char*>(at);
            bytes_ = static_cast<size_t>(st.st_size);
        }
    }
    ::close(fd);
    if (!data_) return;
    const size_t count = ReadU32(data_ + sizeof kMagic);
    if (std::memcmp(data_, kMagic, sizeof kMagic) != 0 || count > (bytes_ - kHeader) / kEntry) return;
    count_ = count;
}

ContentPack::~ContentPack() {
    if (data_) ::munmap(const_cast<char*>(data_), bytes_);
}

bool ContentPack::EntryAt(size_t i, Entry& e) const {
    const char* at = data_ + kHeader + i * kEntry;
    std::string_view* parts[] = {&e.name, &e.text, &e.tree};
    for (int k = 0; k < 3; ++k) {
        const std::uint64_t offset = ReadU32(at + 8 * k);
        const std::uint64_t length = ReadU32(at + 8 * k + 4);
        if (offset + length > bytes_) return false;
        *parts[k] = std::string_view(data_ + offset, length);
    }
    return true;
}

bool ContentPack::Parse(std::string_view relative, std::string_view text, nlohmann::json& out) const {
    size_t lo = 0;
    size_t hi = count_;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        Entry e;
        if (!EntryAt(mid, e)) return false;
        if (e.name == relative) return e.text == text && ReadTree(e.tree, out);
        if (e.name < relative) lo = mid + 1;
        else hi = mid;
    }
    return false;
}

}  // namespace eng
