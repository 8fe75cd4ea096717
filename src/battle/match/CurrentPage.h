#pragma once
// What the battle needs to know of the screen shell: whether the lobby's main page is the
// current page (weapons there belong to the training fighters and stay silent). The shell
// installs its answer at start-up; until then no page counts as the main page.
#include <functional>

class CurrentPage {
public:
    static void SetMainPageQuery(std::function<bool()> isMainPage);
    static bool IsMainPage();
};
