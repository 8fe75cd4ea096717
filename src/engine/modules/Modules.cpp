/*
 * Loads each shared module on first request and hands out the function table its entry point
 * returns. The four module getters go through Load, which finds the library with Open and looks
 * its entry symbol up by name. Each getter keeps the result in a local static, null included, so a
 * failed load is neither retried nor logged again. The window and transport openers at the end
 * build on these tables.
 */
#include "engine/modules/Modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/net/HttpTransport.h"
#include "engine/render/GameWindow.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

std::string ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// Already mapped (a program that links the module), beside the executable, or in the build
// tree the executable came from.
void* Open(const std::string& file) {
    // RTLD_NOLOAD gives a handle only when the library is already in the process; it maps nothing
    // new.
    if (void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD)) return h;
    std::string error;
    for (const std::string& dir : {ExecutableDir(), std::string(TOBREL_MODULE_DIR)}) {
        // An unreadable /proc/self/exe gives an empty directory, which would otherwise turn into a
        // path at the file system root.
        if (dir.empty()) continue;
        if (void* h = dlopen((dir + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
        if (const char* e = dlerror()) error = e;
    }
    Log::Error(fmt::format("{} could not be loaded: {}", file, error));
    return nullptr;
}

template <class Module>
const Module* Load(const char* file, const char* entry) {
    void* h = Open(file);
    if (!h) return nullptr;
    auto* get = reinterpret_cast<const Module* (*)()>(dlsym(h, entry));
    if (!get) {
        Log::Error(fmt::format("{} has no {}", file, entry));
        return nullptr;
    }
    return get();
}

class NoNetwork final : public HttpTransport {
public:
    void Begin(Id id, const HttpCall&) override { done_.push_back(id); }
    void Cancel(Id id) override { std::erase(done_, id); }
    void Poll(const Finished& finished) override {
        // Taken out first, so a request begun inside a callback waits for the next poll and cannot
        // disturb the loop.
        std::vector<Id> done;
        done.swap(done_);
        for (Id id : done) finished(id, HttpReply{true, 0, "network error", {}});
    }

private:
    std::vector<Id> done_;
};

}  // namespace

const MediaModule* Media() {
    static const MediaModule* module = Load<MediaModule>("libtobrel_media.so", "tobrel_media_module");
    return module;
}

const NetModule* Net() {
    static const NetModule* module = Load<NetModule>("libtobrel_net.so", "tobrel_net_module");
    return module;
}

const CryptoModule* Crypto() {
    static const CryptoModule* module = Load<CryptoModule>("libtobrel_crypto.so", "tobrel_crypto_module");
    return module;
}

const StoreModule* FileStore() {
    static const StoreModule* module = Load<StoreModule>("libtobrel_store.so", "tobrel_store_module");
    return module;
}

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title) {
    const MediaModule* media = Media();
    return media ? media->openWindow(title) : nullptr;
}

std::unique_ptr<HttpTransport> OpenHttpTransport() {
    const NetModule* net = Net();
    // A missing module and a module that returns no transport both end in the fallback, so the
    // caller gets a usable object.
    if (auto transport = net ? net->openTransport() : nullptr) return transport;
    return std::make_unique<NoNetwork>();
}

}  // namespace eng
