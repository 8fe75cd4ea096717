#pragma once
// The result popups as the match end opens them. The popup stack implements it; the popup keeps
// the reference while it is open.
struct GameResultInfo;

class IResultPopups {
public:
    virtual ~IResultPopups() = default;
    virtual void OpenPopup_GameResult(GameResultInfo& result) = 0;
    virtual void OpenPopup_BattleModeGameResult(GameResultInfo& result) = 0;
};
