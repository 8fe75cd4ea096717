#include "engine/util/WatchedStat.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace eng {
namespace {

// The file's own folder reports its files' changes; the folders above it only their entries.
constexpr uint32_t kEntries = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr uint32_t kFiles = kEntries | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE;

class FolderWatch {
public:
    static FolderWatch& Shared() {
        static auto* watch = new FolderWatch;  // kept to the end of the process, as the caches it serves
        return *watch;
    }

    // Moves on whenever an event came from any watched folder since the last call: the events
    // are read (without waiting) and counted, never looked at one by one except to forget a
    // folder the kernel stopped watching. Without a watch it moves on at every call.
    uint64_t Changes() {
        if (fd_ < 0) return ++changes_;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // EAGAIN: nothing more; anything else: as if nothing came
            ++changes_;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                if (e->mask & IN_IGNORED) Forget(e->wd);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return changes_;
    }

    // Watches the file's folder and every folder on the way up to the root; false when one of
    // them cannot be watched.
    bool Cover(const std::string& file) {
        if (fd_ < 0 || file.empty() || file.front() != '/') return false;
        size_t end = file.rfind('/');
        uint32_t mask = kFiles;
        for (;;) {
            const std::string folder = end == 0 ? "/" : file.substr(0, end);
            if (!Watch(folder, mask)) return false;
            if (end == 0) return true;
            end = file.rfind('/', end - 1);
            mask = kEntries;
        }
    }

private:
    FolderWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

    bool Watch(const std::string& folder, uint32_t mask) {
        auto it = masks_.find(folder);
        if (it != masks_.end() && (it->second.mask & mask) == mask) return true;
        const int wd = ::inotify_add_watch(fd_, folder.c_str(), mask | IN_MASK_ADD | IN_ONLYDIR);
        if (wd < 0) return false;
        Watched& w = masks_[folder];
        w.wd = wd;
        w.mask |= mask;
        return true;
    }

    // Every path it was watched by: two spellings of one folder share a watch.
    void Forget(int wd) {
        std::erase_if(masks_, [wd](const auto& entry) { return entry.second.wd == wd; });
    }

    struct Watched {
        int wd = -1;
        uint32_t mask = 0;
    };
    int fd_;
    uint64_t changes_ = 0;
    std::unordered_map<std::string, Watched> masks_;
};

struct Seen {
    struct stat st;
    uint64_t changes;
};

}  // namespace

bool WatchedStat(const std::string& path, struct stat& out) {
    static auto& seen = *new std::unordered_map<std::string, Seen>;
    FolderWatch& watch = FolderWatch::Shared();
    const uint64_t now = watch.Changes();
    if (auto it = seen.find(path); it != seen.end() && it->second.changes == now) {
        out = it->second.st;
        return true;
    }
    // Watched before it is looked at, and counted in between: a change from here on shows as
    // a count of its own, one before is in what stat says.
    const bool covered = watch.Cover(path);
    const uint64_t before = watch.Changes();
    if (::stat(path.c_str(), &out) != 0) {
        seen.erase(path);
        return false;
    }
    if (covered) seen[path] = {out, before};
    else seen.erase(path);
    return true;
}

}  // namespace eng
