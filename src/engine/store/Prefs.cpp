/*
 * Holds the process-wide pointer to the installed store; Use swaps it, and Current falls back to a
 * built-in memory store while it is null.
 */
#include "engine/store/Prefs.h"

#include "engine/store/MemoryPrefsStore.h"

namespace eng {
namespace {

MemoryPrefsStore& BuiltIn() {
    static MemoryPrefsStore store;
    return store;
}

PrefsStore*& Installed() {
    static PrefsStore* store = nullptr;
    return store;
}

}  // namespace

PrefsStore& Prefs::Current() {
    PrefsStore* s = Installed();
    return s ? *s : BuiltIn();
}

PrefsStore* Prefs::Use(PrefsStore* store) {
    PrefsStore* previous = Installed();
    Installed() = store;
    return previous;
}

}  // namespace eng
