#pragma once
// What the battle asks of the screen shell, answered by the game screen's UIManager: the current
// page, and the notice and currency display around the revive offer. GameWiring installs it once
// the game screen is loaded; before that, and after the screen goes, it answers as "no shell".
#include "battle/ports/ICurrentPage.h"
#include "battle/ports/IReviveShell.h"

class ShellPorts final : public ICurrentPage, public IReviveShell {
public:
    bool IsMainPage() const override;
    void OpenNotice(int wordCode) override;
    // The display shows during a gem offer with its buttons off, so a tap cannot open a popup
    // under the offer.
    void ShowGoldGem(bool show) override;
    void RefreshGem(int delta) override;
};
