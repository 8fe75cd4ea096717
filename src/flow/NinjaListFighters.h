#pragma once
// The fighter models of the pages and popups, from the battle's fighter registry (its pool of
// posed copies and its clip switcher). Without a registry in the screen there is no model.
#include "ports/IFighterModels.h"

class NinjaListFighters : public IFighterModels {
public:
    eng::GameObject* GetFighter(int characterNo) override;
    void ReturnFighter(eng::GameObject* model) override;
    void PlayClip(eng::GameObject* model, int clip) override;
    bool IsFighter(const eng::GameObject& model) const override;
    int FighterHP(int characterNo, int lv) const override;
    bool HasFighter(int characterNo) const override;
};
