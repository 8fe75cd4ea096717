#pragma once
// The skill pool as the match controller uses it: every skill object goes back between rounds
// and when the battle is left. The skill manager implements it.
class IMatchSkills {
public:
    virtual ~IMatchSkills() = default;
    virtual void FreeAllocList() = 0;
};
