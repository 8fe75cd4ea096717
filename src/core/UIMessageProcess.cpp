/*
 * Delivers messages to a list that listeners may change during delivery: removal only marks an
 * entry while depth is above 0, and the outermost delivery erases the marked ones.
 */
#include "core/UIMessageProcess.h"

#include <algorithm>

void UIMessageProcess::ProcessMessage(const UIMessage& message) {
    ++depth;
    // The length is read again each step: listeners added meanwhile are reached too.
    for (size_t i = 0; i < listenerList.size(); ++i) {
        // This shared copy keeps the entry alive and in place if the listener adds others and the
        // vector reallocates.
        std::shared_ptr<Entry> entry = listenerList[i];
        if (!entry->removed && entry->call) entry->call(message);
    }
    if (--depth == 0) std::erase_if(listenerList, [](const auto& e) { return e->removed; });
}

UIMessageProcess::ListenerId UIMessageProcess::AddListener(OnMessage listener) {
    listenerList.push_back(std::make_shared<Entry>(Entry{nextId, std::move(listener)}));
    return nextId++;
}

void UIMessageProcess::RemoveListener(ListenerId id) {
    auto it = std::find_if(listenerList.begin(), listenerList.end(),
                           [id](const auto& e) { return e->id == id && !e->removed; });
    if (it == listenerList.end()) return;
    (*it)->removed = true;
    // Erasing during a delivery would shift later entries under the running index and skip one.
    if (depth == 0) listenerList.erase(it);
}

int UIMessageProcess::listenerCount() const {
    return static_cast<int>(std::count_if(listenerList.begin(), listenerList.end(), [](const auto& e) { return !e->removed; }));
}
