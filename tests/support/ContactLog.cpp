/*
 * Turns trigger callbacks into log entries with a default point, and counts entries by kind and
 * name.
 */
#include "support/ContactLog.h"

#include <algorithm>

void ContactLog::OnTriggerEnter(eng::Collider& other) { Add({"enter", other.gameObject().name(), other.gameObject().tag(), {}}); }
void ContactLog::OnTriggerExit(eng::Collider& other) { Add({"exit", other.gameObject().name(), other.gameObject().tag(), {}}); }

// An empty other matches every name, so Count("enter") totals all trigger entries.
int ContactLog::Count(const std::string& kind, const std::string& other) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.kind == kind && (other.empty() || e.other == other);
    }));
}
