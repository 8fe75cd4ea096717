#pragma once
// The player's rank points as the rank-server client last heard them. The rank-server client
// implements it.
class IRankScore {
public:
    virtual ~IRankScore() = default;
    virtual int GetMyScore() const = 0;
};
