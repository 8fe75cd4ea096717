#pragma once
// The window, sound, picture, network, cipher and preferences-file code lives in shared modules
// beside the executable, loaded the first time a run needs them: a headless match never maps
// SDL, its image and sound libraries, libcurl, libcrypto or libsqlite3, which with their own
// dependencies are over a hundred shared libraries for the dynamic loader to bind.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class AudioBackend;
class GameWindow;
class HttpTransport;
class PrefsStore;
class World;
struct DialogText;

// libtobrel_media: SDL2 with its image, font and mixer libraries.
struct MediaModule {
    std::unique_ptr<AudioBackend> (*openAudio)();  // null when there is no sound device
    std::unique_ptr<GameWindow> (*openWindow)(const std::string& title);  // null without a display
    bool (*saveScreenshot)(const World& world, const std::string& path);
    bool (*askYesNo)(const DialogText& text);  // blocks; a box that cannot be shown answers no
};

// libtobrel_net: libcurl.
struct NetModule {
    std::unique_ptr<HttpTransport> (*openTransport)();
};

// libtobrel_crypto: Nettle's AES, for the saved records.
struct CryptoModule {
    static constexpr size_t kBlockBytes = 16;
    // AES-256 in CBC mode over `size` bytes (whole blocks) from `in` to `out`, chained from the
    // block `iv`; the key is 32 bytes.
    void (*cbc256)(const unsigned char* key, const unsigned char* iv, const unsigned char* in, unsigned char* out,
                   size_t size, bool encrypt);
};

// libtobrel_store: SQLite, for the preferences file (see SqlitePrefsStore).
struct StoreModule {
    std::unique_ptr<PrefsStore> (*open)(const std::filesystem::path& file);
    std::unique_ptr<PrefsStore> (*openReadOnly)(const std::filesystem::path& file);
};

// The loaded module, or null (with one error in the log) when its file cannot be loaded.
const MediaModule* Media();
const NetModule* Net();
const CryptoModule* Crypto();
const StoreModule* FileStore();
// The network module's transport; without the module, one that ends every request at once as a
// network error.
std::unique_ptr<HttpTransport> OpenHttpTransport();

}  // namespace eng

// Each module's one entry point.
extern "C" const eng::MediaModule* tobrel_media_module();
extern "C" const eng::NetModule* tobrel_net_module();
extern "C" const eng::CryptoModule* tobrel_crypto_module();
extern "C" const eng::StoreModule* tobrel_store_module();
