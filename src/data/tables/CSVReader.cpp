#include "data/tables/CSVReader.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "engine/util/WatchedStat.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr char kTrimChar = '"';

// UTF-8 checked as a machine over bytes: a state is a multiple of six, and each byte's row
// holds, six bits at the state's place, the state that byte leads to. One table read and one
// shift per byte, with no branch on the letters' lengths.
enum Utf8State : unsigned {
    kAccept,  // between letters
    kReject,
    kNeed1,   // one more continuation byte
    kNeed2,
    kAfterE0,  // E0: A0-BF next (no overlong three-byte letter)
    kAfterED,  // ED: 80-9F next (no surrogate)
    kNeed3,
    kAfterF0,  // F0: 90-BF next (no overlong four-byte letter)
    kAfterF4,  // F4: 80-8F next (nothing past U+10FFFF)
    kStateCount
};

constexpr unsigned NextUtf8State(unsigned state, unsigned b) {
    const bool cont = b >= 0x80 && b <= 0xBF;
    switch (state) {
        case kAccept:
            if (b < 0x80) return kAccept;
            if (b >= 0xC2 && b <= 0xDF) return kNeed1;
            if (b == 0xE0) return kAfterE0;
            if (b == 0xED) return kAfterED;
            if (b >= 0xE1 && b <= 0xEF) return kNeed2;
            if (b == 0xF0) return kAfterF0;
            if (b >= 0xF1 && b <= 0xF3) return kNeed3;
            if (b == 0xF4) return kAfterF4;
            return kReject;
        case kNeed1: return cont ? kAccept : kReject;
        case kNeed2: return cont ? kNeed1 : kReject;
        case kAfterE0: return b >= 0xA0 && b <= 0xBF ? kNeed1 : kReject;
        case kAfterED: return b >= 0x80 && b <= 0x9F ? kNeed1 : kReject;
        case kNeed3: return cont ? kNeed2 : kReject;
        case kAfterF0: return b >= 0x90 && b <= 0xBF ? kNeed2 : kReject;
        case kAfterF4: return b >= 0x80 && b <= 0x8F ? kNeed2 : kReject;
        default: return kReject;
    }
}

struct Utf8Rows {
    uint64_t row[256] = {};
    constexpr Utf8Rows() {
        for (unsigned b = 0; b < 256; ++b)
            for (unsigned s = 0; s < kStateCount; ++s)
                row[b] |= static_cast<uint64_t>(NextUtf8State(s, b) * 6) << (s * 6);
    }
};
constexpr Utf8Rows kUtf8Rows;

bool IsValidUtf8Bytewise(const unsigned char* p, size_t n) {
    uint64_t state = kAccept;  // only the low six bits count
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        if ((state & 63) == kAccept && !(word & 0x8080808080808080ull)) continue;  // plain ASCII
        for (size_t k = 0; k < 8; ++k) state = kUtf8Rows.row[p[i + k]] >> (state & 63);
        if ((state & 63) == kReject * 6) return false;
    }
    for (; i < n; ++i) state = kUtf8Rows.row[p[i]] >> (state & 63);
    return (state & 63) == kAccept;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Sixteen bytes at a time (the language table is mostly letters of two to four bytes): each byte
// is judged with the one before it through three 16-entry tables, one per nibble, whose entries
// are sets of error kinds; a pair is wrong when all three tables name a kind in common. Third
// and fourth bytes of a letter are then the continuations that the pair tables took for errors.
// The tables are those of Keiser and Lemire's "Validating UTF-8 in less than one instruction per
// byte".
class Utf8Blocks {
public:
    __attribute__((target("ssse3"))) Utf8Blocks() {
        constexpr uint8_t kTooShort = 1 << 0;      // a lead or ASCII, then a lead or ASCII
        constexpr uint8_t kTooLong = 1 << 1;       // ASCII, then a continuation
        constexpr uint8_t kOverlong3 = 1 << 2;     // E0 80-9F
        constexpr uint8_t kTooLarge = 1 << 3;      // F4 90-BF, F5-FF 90-BF
        constexpr uint8_t kSurrogate = 1 << 4;     // ED A0-BF
        constexpr uint8_t kOverlong2 = 1 << 5;     // C0-C1
        constexpr uint8_t kTooLarge1000 = 1 << 6;  // F5-FF 80-8F
        constexpr uint8_t kOverlong4 = 1 << 6;     // F0 80-8F
        constexpr uint8_t kTwoConts = 1 << 7;      // a continuation, then a continuation
        constexpr uint8_t kCarry = kTooShort | kTooLong | kTwoConts;
        constexpr uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;
        constexpr uint8_t kCont8 = kTooLong | kOverlong2 | kTwoConts;
        const uint8_t firstHigh[16] = {kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
                                       kTwoConts, kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
                                       kTooShort | kOverlong3 | kSurrogate,
                                       kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
        const uint8_t firstLow[16] = {kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry, kCarry,
                                      kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge,
                                      kLarge | kSurrogate, kLarge, kLarge};
        const uint8_t secondHigh[16] = {kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
                                        kTooShort, kCont8 | kOverlong3 | kTooLarge1000 | kOverlong4,
                                        kCont8 | kOverlong3 | kTooLarge, kCont8 | kSurrogate | kTooLarge,
                                        kCont8 | kSurrogate | kTooLarge, kTooShort, kTooShort, kTooShort, kTooShort};
        firstHigh_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(firstHigh));
        firstLow_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(firstLow));
        secondHigh_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(secondHigh));
    }

    __attribute__((target("ssse3"))) void Check(__m128i in) {
        if (_mm_movemask_epi8(in) == 0) {
            error_ = _mm_or_si128(error_, unfinished_);  // plain ASCII: only a letter cut short is wrong
        } else {
            const __m128i nibble = _mm_set1_epi8(0x0F);
            const __m128i prev1 = _mm_alignr_epi8(in, previous_, 15);
            const __m128i kinds = _mm_and_si128(
                _mm_and_si128(_mm_shuffle_epi8(firstHigh_, _mm_and_si128(_mm_srli_epi16(prev1, 4), nibble)),
                              _mm_shuffle_epi8(firstLow_, _mm_and_si128(prev1, nibble))),
                _mm_shuffle_epi8(secondHigh_, _mm_and_si128(_mm_srli_epi16(in, 4), nibble)));
            // Bytes two after an E0-FF lead or three after an F0-FF lead must be continuations.
            const __m128i third = _mm_subs_epu8(_mm_alignr_epi8(in, previous_, 14), _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
            const __m128i fourth = _mm_subs_epu8(_mm_alignr_epi8(in, previous_, 13), _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
            const __m128i mustContinue = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
            error_ = _mm_or_si128(error_, _mm_xor_si128(mustContinue, kinds));
            // The block's last bytes that start a letter it does not finish.
            const __m128i lastLeads = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                    static_cast<char>(0xF0 - 1), static_cast<char>(0xE0 - 1),
                                                    static_cast<char>(0xC0 - 1));
            unfinished_ = _mm_subs_epu8(in, lastLeads);
        }
        previous_ = in;
    }

    __attribute__((target("ssse3"))) bool Valid() const {
        const __m128i error = _mm_or_si128(error_, unfinished_);
        return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
    }

private:
    __m128i firstHigh_, firstLow_, secondHigh_;
    __m128i previous_ = _mm_setzero_si128();
    __m128i unfinished_ = _mm_setzero_si128();
    __m128i error_ = _mm_setzero_si128();
};

__attribute__((target("ssse3"))) bool IsValidUtf8Ssse3(const unsigned char* p, size_t n) {
    Utf8Blocks blocks;
    size_t i = 0;
    for (; i + 16 <= n; i += 16) blocks.Check(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    if (i < n) {
        unsigned char last[16] = {};  // the rest, then ASCII zeros
        std::memcpy(last, p + i, n - i);
        blocks.Check(_mm_loadu_si128(reinterpret_cast<const __m128i*>(last)));
    }
    return blocks.Valid();
}
#endif

bool IsValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return IsValidUtf8Ssse3(p, s.size());
#endif
    return IsValidUtf8Bytewise(p, s.size());
}

// EUC-KR to UTF-8 through the C library; nothing when the decoder is missing or a byte
// sequence is not EUC-KR.
std::optional<std::string> FromEucKr(std::string_view bytes, std::string_view name) {
    iconv_t cd = iconv_open("UTF-8", "EUC-KR");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        eng::Log::Error(fmt::format("CSVReader {}: no BOM and no EUC-KR decoder available, not read", name));
        return std::nullopt;
    }
    std::string out(bytes.size() * 3 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || inLeft != 0) {
        eng::Log::Error(fmt::format("CSVReader {}: no BOM and not valid EUC-KR at byte {}, not read", name,
                                    bytes.size() - inLeft));
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

// A line without quotes splits at every comma. Splits it so and tells whether it holds a
// backslash; false (the cells unfinished) at the first quote, which calls for the quote rule.
bool SplitPlainLine(std::string_view line, std::vector<std::string_view>& cells, bool& backslash) {
    cells.clear();
    const char* p = line.data();
    const size_t n = line.size();
    size_t start = 0;
    size_t i = 0;
    bool slash = false;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a bit per comma, and whether a quote or a backslash is among them.
    const __m128i commas = _mm_set1_epi8(',');
    const __m128i quotes = _mm_set1_epi8('"');
    const __m128i slashes = _mm_set1_epi8('\\');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i q = _mm_cmpeq_epi8(v, quotes);
        const __m128i b = _mm_cmpeq_epi8(v, slashes);
        if (_mm_movemask_epi8(_mm_or_si128(q, b)) != 0) {
            if (_mm_movemask_epi8(q) != 0) return false;
            slash = true;
        }
        for (unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, commas))); hits;
             hits &= hits - 1) {
            const size_t at = i + static_cast<size_t>(std::countr_zero(hits));
            cells.emplace_back(p + start, at - start);
            start = at + 1;
        }
    }
#endif
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == ',') {
            cells.emplace_back(p + start, i - start);
            start = i + 1;
        } else if (c == '"') {
            return false;
        } else if (c == '\\') {
            slash = true;
        }
    }
    cells.emplace_back(p + start, n - start);
    backslash = slash;
    return true;
}

// A comma splits when the quotes after it are even in number, i.e. when the quotes seen before
// it have the same parity as the line's total. Between two quotes the parity holds, so each
// stretch splits at all of its commas or at none.
void SplitQuotedLine(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    const auto total = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    size_t seen = 0;
    size_t start = 0;
    for (size_t pos = 0;;) {
        size_t quote = line.find('"', pos);
        if (quote == std::string_view::npos) quote = line.size();
        if ((total - seen) % 2 == 0) {
            const std::string_view stretch = line.substr(pos, quote - pos);
            for (size_t c = stretch.find(','); c != std::string_view::npos; c = stretch.find(',', c + 1)) {
                cells.push_back(line.substr(start, pos + c - start));
                start = pos + c + 1;
            }
        }
        if (quote == line.size()) break;
        ++seen;
        pos = quote + 1;
    }
    cells.push_back(line.substr(start));
}

}  // namespace

void CSVReader::ReadNew(std::string_view name, const Callback& callback) {
    const auto rows = ReadFile(name);
    callback(rows ? &*rows : nullptr);
}

std::optional<CSVReader::Rows> CSVReader::ReadFile(std::string_view name) { return ParseFile(ReadBytes(name), name); }

namespace {

CSVReader::File::Stamp StampOf(const struct stat& st) {
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<long long>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec,
            st.st_ctim.tv_nsec};
}

// File times come from a clock that may lag by a tick, and some file systems keep them to two
// seconds: a file last changed this long before it was read gets a later change time from any
// change after the read. (A change time cannot be set by hand, unlike the modification time.)
constexpr long long kSettledSeconds = 3;

bool SettledBefore(const struct stat& st, const timespec& readAt) {
    return st.st_ctim.tv_sec + kSettledSeconds < readAt.tv_sec;
}

}  // namespace

CSVReader::File CSVReader::ReadBytes(std::string_view name) {
    File file;
    const std::string path = eng::ContentPath(std::string(name) + ".csv");
    timespec readAt {};
    ::clock_gettime(CLOCK_REALTIME, &readAt);  // before the open: a change while reading is after it
    // One open, one size and one read. A folder (or anything else that is not a file) in the
    // table's place is no table file; non-blocking so a pipe there cannot hold the start up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return file;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return file;
    }
    file.found = true;
    const auto size = static_cast<size_t>(std::max<off_t>(0, st.st_size));
    file.bytes.resize(size);
    size_t got = 0;
    while (got < size) {
        const ssize_t r = ::read(fd, file.bytes.data() + got, size - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    file.read = got == size;
    if (!file.read) file.bytes.clear();
    file.stamp = StampOf(st);
    file.settled = file.read && SettledBefore(st, readAt);
    return file;
}

bool CSVReader::StillHolds(std::string_view name, const File& file) {
    if (!file.found || !file.read) return false;
    const std::string path = eng::ContentPath(std::string(name) + ".csv");
    if (file.settled) {
        struct stat now {};
        if (eng::WatchedStat(path, now) && S_ISREG(now.st_mode) && StampOf(now) == file.stamp) return true;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
                static_cast<size_t>(st.st_size) == file.bytes.size();
    // Read in pieces and compared as they come, as ReadBytes reads: up to the size it found.
    char piece[1 << 15];
    size_t got = 0;
    while (same && got < file.bytes.size()) {
        const ssize_t r = ::read(fd, piece, std::min(sizeof piece, file.bytes.size() - got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0 || std::memcmp(piece, file.bytes.data() + got, static_cast<size_t>(r)) != 0) same = false;
        else got += static_cast<size_t>(r);
    }
    ::close(fd);
    return same;
}

std::optional<CSVReader::Rows> CSVReader::ParseFile(const File& file, std::string_view name) {
    std::string converted;
    const auto text = FileText(file, name, converted);
    if (!text) return std::nullopt;
    return ParseData(*text);
}

std::optional<std::string_view> CSVReader::FileText(const File& file, std::string_view name, std::string& converted) {
    if (!file.found) {
        eng::Log::Error(fmt::format("no file {}", name));
        return std::nullopt;
    }
    if (!file.read) {
        eng::Log::Error(fmt::format("CSVReader {}: read failed", name));
        return std::nullopt;
    }
    const std::string_view bytes = file.bytes;
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        const std::string_view rest = bytes.substr(kUtf8Bom.size());
        if (!IsValidUtf8(rest)) {
            eng::Log::Error(fmt::format("CSVReader {}: marked UTF-8 but holds invalid UTF-8, not read", name));
            return std::nullopt;
        }
        return rest;
    }
    auto text = FromEucKr(bytes, name);
    if (!text) return std::nullopt;
    converted = std::move(*text);
    return std::string_view(converted);
}

std::optional<std::string> CSVReader::DecodeBytes(std::string_view bytes, std::string_view name) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        const std::string_view rest = bytes.substr(kUtf8Bom.size());
        if (!IsValidUtf8(rest)) {
            eng::Log::Error(fmt::format("CSVReader {}: marked UTF-8 but holds invalid UTF-8, not read", name));
            return std::nullopt;
        }
        return std::string(rest);
    }
    return FromEucKr(bytes, name);
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    // The next CR and the next LF are each found with one fast search and kept until passed.
    std::vector<std::string_view> lines;
    constexpr size_t npos = std::string_view::npos;
    size_t start = 0;
    size_t nextLf = text.find('\n');
    size_t nextCr = text.find('\r');
    for (size_t i; (i = std::min(nextLf, nextCr)) != npos;) {
        const char c = text[i];
        lines.push_back(text.substr(start, i - start));
        // CR LF and LF CR are one break each.
        const bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
        i += pair ? 2 : 1;
        start = i;
        if (nextLf < i) nextLf = text.find('\n', i);
        if (nextCr < i) nextCr = text.find('\r', i);
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    cells.reserve(32);  // room for a wide table's row without regrowing
    SplitCells(line, cells);
    return cells;
}

void CSVReader::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    bool backslash = false;
    if (!SplitPlainLine(line, cells, backslash)) SplitQuotedLine(line, cells);
}

std::string CSVReader::CleanCell(std::string_view cell) {
    if (cell.find('"') == std::string_view::npos && cell.find('\\') == std::string_view::npos)
        return std::string(cell);
    const auto trim = [](std::string_view s) {
        while (!s.empty() && s.front() == kTrimChar) s.remove_prefix(1);
        while (!s.empty() && s.back() == kTrimChar) s.remove_suffix(1);
        return s;
    };
    const std::string_view once = trim(cell);
    // Most quoted cells hold no backslash: both passes below then only trim.
    if (once.find('\\') == std::string_view::npos) return std::string(trim(once));
    std::string unescaped;
    unescaped.reserve(once.size());
    for (size_t i = 0; i < once.size(); ++i) {
        if (once[i] == '\\' && i + 1 < once.size() && once[i + 1] == 'n') {
            unescaped += '\n';
            ++i;
        } else {
            unescaped += once[i];
        }
    }
    const std::string_view twice = trim(unescaped);
    std::string out;
    out.reserve(twice.size());
    for (char c : twice)
        if (c != '\\') out += c;
    return out;
}

CSVReader::Rows CSVReader::ParseData(std::string_view text) {
    Rows rows;
    const auto lines = SplitLines(text);
    if (lines.size() < 2) return rows;
    const auto headerCells = SplitCells(lines[0]);
    auto header = std::make_shared<CSVRow::Header>();
    for (size_t j = 0; j < headerCells.size(); ++j) (*header)[std::string(headerCells[j])].push_back(j);
    const std::shared_ptr<const CSVRow::Header> shared = header;
    for (size_t l = 1; l < lines.size(); ++l) {
        const auto cells = SplitCells(lines[l]);
        if (cells.empty() || cells[0].empty()) break;  // a blank line ends the table
        std::vector<CSVValue> values;
        const size_t n = std::min(headerCells.size(), cells.size());
        values.reserve(n);
        for (size_t j = 0; j < n; ++j) values.push_back(CSVValue::FromCell(CleanCell(cells[j])));
        rows.emplace_back(shared, std::move(values));
    }
    return rows;
}

CSVReader::Lines::Lines(std::string_view text) : lines_(SplitLines(text)) {
    if (lines_.size() < 2) return;
    SplitCells(lines_[0], raw_);
    columns_.names = raw_;
    const auto& names = columns_.names;
    columns_.once.resize(names.size());
    for (size_t j = 0; j < names.size(); ++j)
        columns_.once[j] = std::count(names.begin(), names.end(), names[j]) == 1;
}

bool CSVReader::Lines::Next(RowCells& row) {
    if (next_ >= lines_.size()) return false;
    const std::string_view line = lines_[next_++];
    bool backslash = false;
    const bool plain = SplitPlainLine(line, raw_, backslash);
    if (!plain) SplitQuotedLine(line, raw_);
    if (raw_.empty() || raw_[0].empty()) {  // a blank line ends the table
        next_ = lines_.size();
        return false;
    }
    const size_t n = std::min(columns_.names.size(), raw_.size());
    row.columns = &columns_;
    // A line without quotes and backslashes is clean as it stands.
    if (plain && !backslash) {
        row.cells = std::span<const std::string_view>(raw_.data(), n);
        return true;
    }
    cells_.clear();
    cleaned_.clear();
    cleaned_.reserve(n);  // no regrowing: the views below point into these strings
    for (size_t j = 0; j < n; ++j) {
        const std::string_view cell = raw_[j];
        if (cell.find('"') == std::string_view::npos && cell.find('\\') == std::string_view::npos) {
            cells_.push_back(cell);
        } else {
            cleaned_.push_back(CleanCell(cell));
            cells_.push_back(cleaned_.back());
        }
    }
    row.cells = cells_;
    return true;
}
