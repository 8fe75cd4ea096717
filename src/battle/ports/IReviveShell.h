#pragma once
// The screen shell around the revive offer: an OK-only notice by word code, and the currency
// display shown (buttons disabled) during a gem offer with the spend counted down on it. The
// screen and popup shell implement it.
class IReviveShell {
public:
    virtual ~IReviveShell() = default;
    virtual void OpenNotice(int wordCode) = 0;
    virtual void ShowGoldGem(bool show) = 0;
    virtual void RefreshGem(int delta) = 0;
};
