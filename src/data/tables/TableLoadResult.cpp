/*
 * Collects load failures by table name and words the outcome; an empty list means the load was
 * complete.
 */
#include "data/tables/TableLoadResult.h"

#include <fmt/format.h>

bool TableLoadResult::Failed(const std::string& table) const {
    for (const auto& f : failures)
        if (f.table == table) return true;
    return false;
}

void TableLoadResult::Fail(std::string table, std::string reason) {
    failures.push_back({std::move(table), std::move(reason)});
}

std::string TableLoadResult::Summary() const {
    if (complete()) return fmt::format("all {} tables loaded", tablesLoaded);
    // tablesLoaded is taken as successes only, so failures are added for the total: 15 loaded and
    // 2 failed gives "2 of 17".
    std::string out = fmt::format("{} of {} tables failed:", failures.size(), tablesLoaded + failures.size());
    for (const auto& f : failures) out += fmt::format(" {} ({});", f.table, f.reason);
    return out;
}
