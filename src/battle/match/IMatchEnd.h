#pragma once
// The end of a match: filling the result record, crediting the rewards, sending the reports
// (SetGameResult), then the counters, the tutorial and the result popup (ShowGameResult). The
// match controller calls it when a match is decided; the match-end rules implement it.
class GamePlayManager;

class IMatchEnd {
public:
    virtual ~IMatchEnd() = default;
    virtual void SetGameResult(GamePlayManager& match) = 0;
    virtual void ShowGameResult(GamePlayManager& match) = 0;
};
