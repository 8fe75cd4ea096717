/*
 * Reads and writes files in one piece, and builds checked paths two levels below the documents
 * folder. Failures come back as false or none, not as exceptions from the file calls, which take
 * an error code.
 */
#include "engine/store/Files.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/store/DataFolder.h"

namespace eng {

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, opening the temporary
    // file fails below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    // Appends to the name itself, so "a.json" becomes "a.json.part" in the same folder.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may only meet a full disk at the flush, so success is judged after it.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::filesystem::path> DocumentPath(std::string_view folder, std::string_view name) {
    if (!IsPlainFileName(folder) || !IsPlainFileName(name)) return std::nullopt;
    return DocumentsFolder() / std::filesystem::path(std::string(folder)) / std::filesystem::path(std::string(name));
}

}  // namespace eng
