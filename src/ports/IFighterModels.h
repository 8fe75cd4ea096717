#pragma once
// Fighter models for the screens around the battle: the pages and popups pose a character's
// model inside a widget (UICharacter) without reaching into the battle's fighter code. The
// battle's fighter registry implements it; GameWiring installs it.
namespace eng {
class GameObject;
}

class IFighterModels {
public:
    // The character's standing clip, its dance on a win, its sad pose on a loss, and the
    // knock-out look of a fighter that fell.
    static constexpr int kStand = 0;
    static constexpr int kDance = 5;
    static constexpr int kSad = 6;
    static constexpr int kKnockedOut = 4;
    // No clip: the model's clip player is switched off (a still picture of its first pose).
    static constexpr int kNoClip = -1;

    virtual ~IFighterModels() = default;
    // A copy of the character's model, switched on; null when there is none.
    virtual eng::GameObject* GetFighter(int characterNo) = 0;
    // Takes a model given out by GetFighter back.
    virtual void ReturnFighter(eng::GameObject* model) = 0;
    // Plays one of the clips above on a model (a model without clips is left as it is).
    virtual void PlayClip(eng::GameObject* model, int clip) = 0;
    // Whether the object is a fighter model with its clip switcher.
    virtual bool IsFighter(const eng::GameObject& model) const = 0;
    // The whole hit points of the character's model at that level; 0 when unknown.
    virtual int FighterHP(int characterNo, int lv) const = 0;
    // Whether the registry has a model for the character.
    virtual bool HasFighter(int characterNo) const = 0;
};

// Where the installed fighter models are found. Without any, the widgets show no model and the
// first asker's error is in the log once.
class FighterModels {
public:
    static void Install(IFighterModels* models);
    static IFighterModels* Get();
};
