/*
 * Works out where the game's files go from the environment, falling back to the user's home
 * folder. Each call reads the environment afresh, and the other paths are built on DataFolder. No
 * folder is created here; only names that pass IsPlainFileName are joined to the documents folder.
 */
#include "engine/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace eng {
namespace {

constexpr std::string_view kGameFolder = "tobrel";
constexpr size_t kMaxFileName = 255;

std::optional<std::string> Env(const char* name) {
    // A variable set to the empty string counts as unset, so the next choice is tried.
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

std::filesystem::path HomeFolder() {
    if (auto home = Env("HOME")) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder() {
    if (auto dir = Env("TOBREL_DATA_DIR")) return *dir;
    // The XDG rules ignore a relative data home.
    if (auto xdg = Env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / kGameFolder;
    return HomeFolder() / ".local" / "share" / kGameFolder;
}

std::filesystem::path PrefsFile() { return DataFolder() / "prefs.sqlite3"; }

std::filesystem::path DocumentsFolder() { return DataFolder() / "documents"; }

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileName || name == "." || name == "..") return false;
    // Plain char may be signed: without the cast, UTF-8 bytes from 0x80 up would compare below
    // 0x20 and be refused.
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

std::optional<std::filesystem::path> DocumentPath(std::string_view name) {
    if (!IsPlainFileName(name)) return std::nullopt;
    return DocumentsFolder() / std::string(name);
}

}  // namespace eng
