// The store module's entry point: the preferences file in SQLite.
#include "engine/modules/Modules.h"
#include "engine/store/SqlitePrefsStore.h"

namespace eng {
namespace {

std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file) { return SqlitePrefsStore::Open(file); }
std::unique_ptr<PrefsStore> OpenFileReadOnly(const std::filesystem::path& file) {
    return SqlitePrefsStore::OpenReadOnly(file);
}

const StoreModule kStore{OpenFile, OpenFileReadOnly};

}  // namespace
}  // namespace eng

extern "C" const eng::StoreModule* tobrel_store_module() { return &eng::kStore; }
