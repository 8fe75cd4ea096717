/*
 * Builds the ordered list of font faces for each language and sorts characters into invisible and
 * right-to-left ones. Chain takes the language's own list from fonts.json, then adds the shared
 * fallbacks, with Faces and FindFontFile turning names into files. The parsed JSON, the listing of
 * system fonts and each finished chain are kept in function statics, so later changes to them on
 * disk go unnoticed. SetLanguage only stores a name; Chain works from the language it is passed.
 */
#include "engine/render/TextFonts.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"

namespace eng {
namespace {

std::string& CurrentLanguage() {
    static std::string language;
    return language;
}

// A file of content/fonts, else the first file of that name under the system's font folders.
std::string FindFontFile(const std::string& name) {
    std::error_code ec;
    if (const std::string own = ContentPath("fonts/" + name); std::filesystem::is_regular_file(own, ec)) return own;
    // Both folder trees are walked once, at the first name that content/fonts lacks. emplace keeps
    // the first path seen for a file name, so /usr/share/fonts wins over /usr/local/share/fonts.
    static std::map<std::string, std::string> systemFiles = [] {
        std::map<std::string, std::string> files;
        for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
            // A root that does not exist sets this error and is skipped; a failure to advance ends
            // that root's walk but keeps the files found so far.
            std::error_code walkError;
            for (auto it = std::filesystem::recursive_directory_iterator(root, walkError);
                 !walkError && it != std::filesystem::recursive_directory_iterator(); it.increment(walkError))
                if (it->is_regular_file(walkError)) files.emplace(it->path().filename().string(), it->path().string());
        }
        return files;
    }();
    auto it = systemFiles.find(name);
    return it == systemFiles.end() ? std::string() : it->second;
}

// "File.ttc#2" names face 2 of a collection.
std::vector<FontFace> Faces(const nlohmann::json& names) {
    std::vector<FontFace> faces;
    if (!names.is_array()) return faces;
    for (const auto& n : names) {
        if (!n.is_string()) continue;
        std::string name = n.get<std::string>();
        long index = 0;
        if (auto hash = name.find('#'); hash != std::string::npos) {
            // The number has to be read before resize cuts it off the name. A '#' with no digits
            // after it gives face 0.
            index = std::strtol(name.c_str() + hash + 1, nullptr, 10);
            name.resize(hash);
        }
        std::string path = FindFontFile(name);
        if (path.empty()) {
            Log::Warning(fmt::format("font {} not found", name));
            continue;
        }
        faces.push_back({std::move(path), index});
    }
    return faces;
}

const nlohmann::json& FontsFile() {
    static const nlohmann::json file = [] {
        std::ifstream in(ContentPath("fonts.json"));
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        // A missing file also ends here, as parsing a stream that failed to open gives a discarded
        // value.
        if (j.is_discarded() || !j.is_object()) {
            Log::Warning("content/fonts.json is missing or unreadable: texts use DejaVu Sans alone");
            j = nlohmann::json{{"fallback", {"DejaVuSans.ttf"}}};
        }
        return j;
    }();
    return file;
}

}  // namespace

void TextFonts::SetLanguage(std::string_view language) { CurrentLanguage() = std::string(language); }
const std::string& TextFonts::Language() { return CurrentLanguage(); }

const std::vector<FontFace>& TextFonts::Chain(const std::string& language) {
    // The returned references stay valid while other languages are added, because std::map does
    // not move its entries.
    static std::map<std::string, std::vector<FontFace>> chains;
    auto it = chains.find(language);
    if (it != chains.end()) return it->second;
    const nlohmann::json& file = FontsFile();
    std::vector<FontFace> chain;
    if (auto langs = file.find("languages"); langs != file.end() && langs->is_object())
        if (auto own = langs->find(language); own != langs->end()) chain = Faces(*own);
    // A fallback already in the chain keeps its earlier, preferred place. Path and index are both
    // compared, as two faces of one collection share a path.
    for (auto& f : Faces(file.value("fallback", nlohmann::json::array())))
        if (std::none_of(chain.begin(), chain.end(), [&](const FontFace& c) { return c.path == f.path && c.index == f.index; }))
            chain.push_back(std::move(f));
    return chains[language] = std::move(chain);
}

bool IsInvisible(char32_t c) {
    // The first test covers tabs, line breaks and the other control characters as well as the
    // space.
    return c <= 0x20 || c == 0x7F || c == 0xA0 || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF || c == 0x3000 ||
           (c >= 0x2060 && c <= 0x2064);
}

bool IsRightToLeft(char32_t c) {
    // The first range also takes in Hebrew, so 0x05D0 is right to left. The last one stops short
    // of 0xFEFF, which IsInvisible covers.
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

}  // namespace eng
