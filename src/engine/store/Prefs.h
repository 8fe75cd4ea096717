#pragma once
// The preferences store the game talks to. The app installs the file-backed store at start;
// tests install an in-memory one. Until something is installed, a process-wide memory store.
#include "engine/store/PrefsStore.h"

namespace eng {

class Prefs {
public:
    static PrefsStore& Current();
    // Makes the store current (null: back to the built-in memory store); returns the previous one.
    // The caller keeps the store alive while it is current.
    static PrefsStore* Use(PrefsStore* store);

    // Makes a store current for a scope, then puts the previous one back.
    class Scope {
    public:
        explicit Scope(PrefsStore& store) : previous_(Use(&store)) {}
        ~Scope() { Use(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PrefsStore* previous_;
    };
};

}  // namespace eng
