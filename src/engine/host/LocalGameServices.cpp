/*
 * Stands in for an online game service with JSON files in the data folder and a sign-in flag that
 * lives only in memory. Achievements and scores are read and written at once, while signing in and
 * the saved-game calls run at the end of the frame and answer through a callback. Open yields a
 * SavedGame whose version number ties the rest together: Read uses it to find the bytes, and
 * Commit uses it to choose between replacing the stored version and adding a second. Each of these
 * steps reads the file afresh, and none of them checks the sign-in flag.
 */
#include "engine/host/LocalGameServices.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/crypto/Base64.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

bool& SignedIn() {
    static bool signedIn = false;
    return signedIn;
}

std::filesystem::path Folder() { return DataFolder() / "gameservices"; }
std::filesystem::path AchievementsFile() { return Folder() / "achievements.json"; }
std::filesystem::path BoardsFile() { return Folder() / "boards.json"; }

// When no text can be had, the result is an empty object that still counts as readable, so a first
// run is not taken for damage. Only text that is not a JSON object clears the flag.
nlohmann::json ReadJson(const std::filesystem::path& path, bool* readable) {
    const auto text = ReadWholeFile(path);
    *readable = true;
    if (!text) return nlohmann::json::object();
    // The last argument turns exceptions off: malformed text gives a discarded value, which fails
    // the object test below.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        *readable = false;
        return nlohmann::json::object();
    }
    return j;
}

// Reads one of the record files, lets `change` amend it and keeps it when it was amended.
template <class Change>
void AmendRecords(const std::filesystem::path& file, std::string_view what, Change change) {
    bool readable = true;
    nlohmann::json j = ReadJson(file, &readable);
    // The change still goes ahead on an empty object, so the write below replaces the unreadable
    // contents.
    if (!readable) Log::Warning("The " + std::string(what) + " file was unreadable: it starts again");
    // A change that returns false leaves the file untouched.
    if (!change(j)) return;
    if (!WriteWholeFile(file, j.dump(1))) Log::Warning("The " + std::string(what) + " could not be kept");
}

std::optional<std::filesystem::path> SaveFile(const std::string& name) {
    if (!IsPlainFileName(name)) return std::nullopt;
    return Folder() / "saves" / (name + ".json");
}

// Lets the callers below fetch these four fields without a type check of their own. A missing
// field reads as null and fails its test.
bool ValidVersion(const nlohmann::json& v) {
    return v.is_object() && v.value("version", nlohmann::json()).is_number_integer() &&
           v.value("playedTimeMs", nlohmann::json()).is_number_integer() && v.value("data", nlohmann::json()).is_string() &&
           v.value("description", nlohmann::json()).is_string();
}

// The stored versions of a saved game; none when the file is unreadable.
std::optional<nlohmann::json> Versions(const std::filesystem::path& file) {
    bool readable = true;
    nlohmann::json j = ReadJson(file, &readable);
    if (!readable) return std::nullopt;
    nlohmann::json versions = j.value("versions", nlohmann::json::array());
    // One bad entry rejects the whole file. Open, Read and Commit then answer false and write
    // nothing, so the remaining entries are not overwritten.
    if (!versions.is_array() || !std::all_of(versions.begin(), versions.end(), ValidVersion)) return std::nullopt;
    return versions;
}

void Later(World& world, std::function<void()> f) { world.AtEndOfFrame(std::move(f)); }

// Lists the achievements; Close takes it away.
class AchievementsScreen final : public Component {
public:
    void Awake() override {
        // The Close button of ShowAchievements names this message in its onClick; the two strings
        // must stay equal.
        BindMessage("OnCloseAchievements", [this] { world().Destroy(&gameObject()); });
    }
};

nlohmann::json Node(const std::string& name, float x, float y, float w, float h, nlohmann::json extra) {
    nlohmann::json comps = {{{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}}};
    for (auto& c : extra) comps.push_back(c);
    return {{"name", name}, {"components", comps}};
}

}  // namespace

bool LocalGameServices::IsSignedIn() { return SignedIn(); }

void LocalGameServices::SignIn(World& world, SignInAnswer answer) {
    // The flag changes at the end of the frame, before the answer runs, so IsSignedIn() is already
    // true inside the callback.
    Later(world, [answer = std::move(answer)] {
        SignedIn() = true;
        if (answer) answer(true, "signed in on this computer");
    });
}

void LocalGameServices::SignOut() { SignedIn() = false; }

std::string LocalGameServices::UserName() {
    if (!SignedIn()) return {};
    const char* user = std::getenv("USER");
    return user && *user ? user : "player";
}

std::string LocalGameServices::UserId() { return SignedIn() ? "local" : std::string(); }

void LocalGameServices::ReportProgress(const std::string& id, double percent) {
    if (id.empty()) return;
    AmendRecords(AchievementsFile(), "achievements", [&](nlohmann::json& j) {
        // A new id creates a null entry here, which counts as 0 below.
        nlohmann::json& entry = j[id];
        const double before = entry.is_number() ? entry.get<double>() : 0.0;
        // Progress never falls and stays within 0 to 100: with 40 stored, a report of 25 keeps 40
        // and one of 130 stores 100.
        entry = std::clamp(std::max(before, percent), 0.0, 100.0);
        return true;
    });
}

std::vector<LocalGameServices::Achievement> LocalGameServices::Achievements() {
    bool readable = true;
    const nlohmann::json j = ReadJson(AchievementsFile(), &readable);
    std::vector<Achievement> out;
    // The JSON object keeps its keys sorted, so the list comes out ordered by id, not by when
    // progress was made.
    for (const auto& [id, v] : j.items())
        if (v.is_number()) out.push_back({id, v.get<double>()});
    return out;
}

void LocalGameServices::ReportScore(const std::string& boardId, int64_t score) {
    if (boardId.empty()) return;
    AmendRecords(BoardsFile(), "score boards", [&](nlohmann::json& j) {
        nlohmann::json& best = j[boardId];
        // An equal score is no improvement and saves a write. An entry that is not an integer is
        // simply replaced.
        if (best.is_number_integer() && best.get<int64_t>() >= score) return false;
        best = score;
        return true;
    });
}

std::optional<int64_t> LocalGameServices::BestScore(const std::string& boardId) {
    bool readable = true;
    const nlohmann::json j = ReadJson(BoardsFile(), &readable);
    const auto it = j.find(boardId);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

bool LocalGameServices::CloseAchievements(World& world) {
    GameObject* screen = world.Find(kAchievementsScreen);
    if (!screen || screen->destroyed()) return false;
    world.Destroy(screen);
    return true;
}

void LocalGameServices::ShowAchievements(World& world) {
    if (world.Find(kAchievementsScreen)) return;
    nlohmann::json root = {
        {"name", kAchievementsScreen},
        {"components",
         {{{"type", "UiRoot"}, {"sortOrder", 90}}}}};
    nlohmann::json children = nlohmann::json::array();
    children.push_back({{"name", "Screen"},
                        {"components",
                         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                          {{"type", "Image"}, {"color", {0.05, 0.07, 0.1, 0.97}}}}}});
    children.push_back(Node("Title", 0, 300, 900, 70,
                            {{{"type", "Text"}, {"text", "Achievements"}, {"fontSize", 44}, {"color", {1, 1, 1, 1}}}}));
    const auto list = Achievements();
    float y = 220;
    for (const auto& a : list) {
        // Rows start at 220 and step down by 48, so the eleventh lands on -260 and is still drawn.
        // The twelfth would be at -308, and the list ends there without scrolling.
        if (y < -260) break;
        // The cast cuts the fraction off, so 99.9 shows as 99% and only a full 100 reads
        // "unlocked".
        const std::string line = a.id + (a.percent >= 100 ? "   unlocked" : "   " + std::to_string(static_cast<int>(a.percent)) + "%");
        children.push_back(Node("Row", 0, y, 900, 44,
                                {{{"type", "Text"}, {"text", line}, {"fontSize", 28}, {"color", {1, 1, 1, 1}}}}));
        y -= 48;
    }
    if (list.empty())
        children.push_back(Node("Empty", 0, 100, 900, 50,
                                {{{"type", "Text"}, {"text", "No achievements yet"}, {"fontSize", 30}, {"color", {1, 1, 1, 1}}}}));
    children.push_back(Node("Close", 0, -310, 240, 72,
                            {{{"type", "Image"}, {"color", {0.2, 0.62, 0.36, 1}}},
                             {{"type", "Button"}, {"onClick", {"OnCloseAchievements"}}},
                             {{"type", "Text"}, {"text", "Close"}, {"fontSize", 30}, {"color", {1, 1, 1, 1}}}}));
    root["children"] = children;
    // The component goes on the root, so closing destroys the whole screen with its children.
    if (GameObject* g = Templates::InstantiateJson(world, root)) g->AddComponent<AchievementsScreen>();
}

void LocalGameServices::Open(World& world, const std::string& name, OpenAnswer answer) {
    // The name is copied because the function runs after this call has returned.
    Later(world, [name, answer = std::move(answer)] {
        SavedGame game;
        game.name = name;
        const auto file = SaveFile(name);
        auto versions = file ? Versions(*file) : std::nullopt;
        if (!versions) {
            if (answer) answer(false, game);
            return;
        }
        if (versions->size() > 1) {
            // A conflict: the version played longest wins, the others go.
            auto best = std::max_element(versions->begin(), versions->end(), [](const auto& a, const auto& b) {
                // The first of equals is kept on a tie; with 5000 and 9000 ms the second version
                // stays.
                return a["playedTimeMs"].template get<int64_t>() < b["playedTimeMs"].template get<int64_t>();
            });
            // Copied out first, because the assignment below destroys the element that best points
            // to.
            nlohmann::json kept = nlohmann::json::array({*best});
            *versions = kept;
            // The choice must reach the file before success is reported: Commit reads the file
            // again and, finding two versions, would add a third instead of replacing one.
            if (!WriteWholeFile(*file, nlohmann::json({{"versions", kept}}).dump())) {
                if (answer) answer(false, game);
                return;
            }
        }
        // With nothing stored yet the game keeps its initial fields, and opening it still
        // succeeds.
        if (!versions->empty()) {
            const auto& v = versions->front();
            game.version = v["version"].get<int64_t>();
            game.playedTimeMs = v["playedTimeMs"].get<int64_t>();
            game.description = v["description"].get<std::string>();
        }
        if (answer) answer(true, game);
    });
}

void LocalGameServices::Read(World& world, const SavedGame& game, ReadAnswer answer) {
    Later(world, [game, answer = std::move(answer)] {
        const auto file = SaveFile(game.name);
        const auto versions = file ? Versions(*file) : std::nullopt;
        if (!versions) {
            if (answer) answer(false, {});
            return;
        }
        for (const auto& v : *versions) {
            if (v["version"].get<int64_t>() != game.version) continue;
            // Data that is not valid Base64 answers false with empty bytes.
            auto bytes = Base64::Decode(v["data"].get<std::string>());
            if (answer) answer(bytes.has_value(), bytes.value_or(""));
            return;
        }
        // A new game holds no bytes yet.
        if (answer) answer(game.version == 0, {});
    });
}

void LocalGameServices::Commit(World& world, const SavedGame& game, std::string bytes, std::string description,
                               int64_t playedTimeMs, OpenAnswer answer) {
    Later(world, [game, bytes = std::move(bytes), description = std::move(description), playedTimeMs,
                  answer = std::move(answer)] {
        const auto file = SaveFile(game.name);
        auto versions = file ? Versions(*file) : std::nullopt;
        if (!versions) {
            if (answer) answer(false, game);
            return;
        }
        int64_t newest = 0;
        for (const auto& v : *versions) newest = std::max(newest, v["version"].get<int64_t>());
        SavedGame written = game;
        // Numbered above everything stored, not above the opened version. Opened at 3 while the
        // file has moved on to 4, the commit becomes 5 and the file then holds 4 and 5.
        written.version = newest + 1;
        written.description = description;
        // A negative time is stored as zero; Open compares these values to settle a conflict.
        written.playedTimeMs = std::max<int64_t>(0, playedTimeMs);
        const nlohmann::json entry = {{"version", written.version},
                                      {"playedTimeMs", written.playedTimeMs},
                                      {"description", written.description},
                                      {"data", Base64::Encode(bytes)}};
        // Committed over the version it opened: it replaces it. Over a version committed since
        // (another run): both are kept, and the next open decides.
        const bool current = versions->size() == 1 && (*versions)[0]["version"].get<int64_t>() == game.version;
        if (versions->empty() || current) *versions = nlohmann::json::array({entry});
        else versions->push_back(entry);
        const bool ok = WriteWholeFile(*file, nlohmann::json({{"versions", *versions}}).dump());
        // After a failed write the caller gets its own game back, not a version number that was
        // not stored.
        if (answer) answer(ok, ok ? written : game);
    });
}

// The record files and saved games stay on disk.
void LocalGameServices::Reset() { SignedIn() = false; }

}  // namespace eng
