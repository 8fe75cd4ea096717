#pragma once
// What the battle asks of the screen shell, answered by the game screen's UIManager: the current
// page, and the notice and currency display around the revive offer; and the player is told
// when the saved data cannot be saved or read. GameWiring installs it once
// the game screen is loaded; before that, and after the screen goes, it answers as "no shell".
#include "battle/ports/ICurrentPage.h"
#include "battle/ports/IReviveShell.h"
#include "data/save/SaveProblemReporter.h"

class ShellPorts final : public ICurrentPage, public IReviveShell, public SaveProblemReporter {
public:
    // Word codes of the saved-data notices.
    static constexpr int kCannotSaveWord = 9470;
    static constexpr int kRecordUnreadableWord = 9471;
    static constexpr int kNotKeptWord = 9472;

    bool IsMainPage() const override;
    void OpenNotice(int wordCode) override;
    // The display shows during a gem offer with its buttons off, so a tap cannot open a popup
    // under the offer.
    void ShowGoldGem(bool show) override;
    void RefreshGem(int delta) override;
    // The notice popup tells the player, once the lobby is up.
    void TellSaveProblem(SaveProblem problem) override;
};
