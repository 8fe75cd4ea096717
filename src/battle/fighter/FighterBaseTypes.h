#pragma once
// Registers the fighter base, the model parts, the effects and the fighter registry under their
// template type names.
class FighterBaseTypes {
public:
    static void Register();
};
