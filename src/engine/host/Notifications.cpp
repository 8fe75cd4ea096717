/*
 * Keeps the pending notifications in one process-wide list and, while the file is on, mirrors that
 * list to disk after each change. Scheduling appends and cancelling empties the list, and both
 * then pass through Record, which rewrites the whole file from memory. Entries are never read back
 * from disk, so a new run starts with an empty list.
 */
#include "engine/host/Notifications.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/store/DataFolder.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

bool& FileOn() {
    static bool on = false;
    return on;
}

std::vector<Notifications::Entry>& Schedule() {
    static std::vector<Notifications::Entry> pending;
    return pending;
}

// The whole schedule, written anew: a crash mid-write leaves at worst an old schedule behind.
void Record() {
    if (!FileOn()) return;
    std::error_code ec;
    const auto folder = DataFolder();
    std::filesystem::create_directories(folder, ec);
    const auto path = folder / Notifications::kFile;
    const auto temp = folder / (std::string(Notifications::kFile) + ".tmp");
    {
        // The enclosing block closes the stream, flushing its lines, before the rename below.
        std::ofstream out(temp, std::ios::trunc);
        if (!out) {
            Log::Warning("Notifications: the schedule cannot be recorded");
            return;
        }
        for (const auto& e : Schedule()) {
            nlohmann::json line = {{"delay", e.delaySeconds}, {"title", e.title}, {"text", e.text},
                                   {"color", {e.color[0], e.color[1], e.color[2], e.color[3]}}};
            out << line.dump() << '\n';
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) Log::Warning("Notifications: the schedule cannot be recorded");
}

}  // namespace

void Notifications::Schedule(int delaySeconds, const std::string& title, const std::string& text,
                             const float (&color)[4]) {
    Entry e;
    e.delaySeconds = delaySeconds;
    e.title = title;
    e.text = text;
    for (int i = 0; i < 4; ++i) e.color[i] = color[i];
    // The qualifier is needed: inside the class, plain Schedule names the member function, not the
    // list.
    eng::Schedule().push_back(std::move(e));
    Record();
}

void Notifications::CancelAll() {
    // An empty list can still have a file on disk, left by an earlier run, so that file is
    // removed. A non-empty list is cleared and recorded instead, which leaves an empty file.
    if (eng::Schedule().empty()) {
        if (!FileOn()) return;
        std::error_code ec;
        std::filesystem::remove(DataFolder() / kFile, ec);
        return;
    }
    eng::Schedule().clear();
    Record();
}

// Switching writes nothing by itself; entries already scheduled reach the file with the next
// recorded change.
void Notifications::UseFile(bool on) { FileOn() = on; }

const std::vector<Notifications::Entry>& Notifications::Pending() { return eng::Schedule(); }

}  // namespace eng
