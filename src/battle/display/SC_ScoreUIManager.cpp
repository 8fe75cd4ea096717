/*
 * Shows a round score by switching numbered children on up to the score and off beyond it.
 */
#include "battle/display/SC_ScoreUIManager.h"

#include <string>

#include "engine/scene/GameObject.h"

void SC_ScoreUIManager::SetWinningScore(int n) {
    if (n < 1 || n > 3) return;
    ShowFirst("ScoreUIBase", n);
}

void SC_ScoreUIManager::ScoreCheck(int n) {
    if (n < 0 || n > 3) return;
    ShowFirst("ScoreUI", n);
}

void SC_ScoreUIManager::ShowFirst(const char* name, int n) {
    // With n 2, children 1 and 2 show and 3 is hidden.
    for (int i = 0; i < 3; ++i)
        if (eng::GameObject* g = gameObject().FindChild(name + std::to_string(i + 1))) g->SetActive(i < n);
}
