#pragma once
// A character's name, its hit points at the owned level ("HP : " and the number) and five level
// stars; a character not owned shows level 1.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class UICharacterInfo : public eng::Component {
public:
    void SetCharacterInfo(int characterNo);
    void Awake() override;

private:
    void BindWidgets();

    eng::Text* CharacterName = nullptr;
    eng::Text* CharacterHP = nullptr;
    std::vector<eng::GameObject*> StartTurnOn;
    bool bound_ = false;
};
