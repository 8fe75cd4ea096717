/*
 * Keeps one process-wide callback and asks it afresh on each call, answering false while none is
 * set.
 */
#include "battle/match/CurrentPage.h"

#include <utility>

namespace {
std::function<bool()>& Query() {
    static std::function<bool()> query;
    return query;
}
}  // namespace

void CurrentPage::SetMainPageQuery(std::function<bool()> isMainPage) { Query() = std::move(isMainPage); }

bool CurrentPage::IsMainPage() { return Query() && Query()(); }
