#include "data/tables/CSVReader.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr char kTrimChar = '"';

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // Runs of ASCII, eight bytes at a time.
        while (i + 8 <= s.size()) {
            uint64_t word;
            std::memcpy(&word, s.data() + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= s.size()) break;
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        unsigned min = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Text tables are mostly two- and three-byte letters: check those straight away.
        if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
            const auto c1 = static_cast<unsigned char>(s[i + 1]), c2 = static_cast<unsigned char>(s[i + 2]);
            if ((c1 & 0xC0) != 0x80 || (c2 & 0xC0) != 0x80) return false;
            const unsigned cp3 = ((c & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu);
            if (cp3 < 0x800 || (cp3 >= 0xD800 && cp3 <= 0xDFFF)) return false;
            i += 3;
            continue;
        }
        if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
            const auto c1 = static_cast<unsigned char>(s[i + 1]);
            if ((c1 & 0xC0) != 0x80 || (((c & 0x1Fu) << 6) | (c1 & 0x3Fu)) < 0x80) return false;
            i += 2;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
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

}  // namespace

void CSVReader::ReadNew(std::string_view name, const Callback& callback) {
    const auto rows = ReadFile(name);
    callback(rows ? &*rows : nullptr);
}

std::optional<CSVReader::Rows> CSVReader::ReadFile(std::string_view name) { return ParseFile(ReadBytes(name), name); }

CSVReader::File CSVReader::ReadBytes(std::string_view name) {
    File file;
    const std::filesystem::path path = eng::ContentPath(std::string(name) + ".csv");
    // A folder (or anything else that is not a file) in the table's place is no table file: it
    // opens as a stream but has no size, and must not be read as one.
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) return file;
    file.found = true;
    in.seekg(0, std::ios::end);
    file.bytes.assign(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0, std::ios::beg);
    in.read(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    file.read = static_cast<bool>(in);
    if (!file.read) file.bytes.clear();
    return file;
}

std::optional<CSVReader::Rows> CSVReader::ParseFile(const File& file, std::string_view name) {
    if (!file.found) {
        eng::Log::Error(fmt::format("no file {}", name));
        return std::nullopt;
    }
    if (!file.read) {
        eng::Log::Error(fmt::format("CSVReader {}: read failed", name));
        return std::nullopt;
    }
    auto text = DecodeBytes(file.bytes, name);
    if (!text) return std::nullopt;
    return ParseData(*text);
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
    // A comma splits when the quotes after it are even in number, i.e. when the quotes seen
    // before it have the same parity as the line's total.
    const auto total = line.find('"') == std::string_view::npos
                           ? size_t{0}
                           : static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    std::vector<std::string_view> cells;
    cells.reserve(32);  // room for a wide table's row without regrowing
    if (total == 0) {  // most lines: every comma splits
        size_t start = 0;
        for (size_t comma; (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1)
            cells.push_back(line.substr(start, comma - start));
        cells.push_back(line.substr(start));
        return cells;
    }
    size_t seen = 0;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            ++seen;
        } else if (line[i] == ',' && (total - seen) % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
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
