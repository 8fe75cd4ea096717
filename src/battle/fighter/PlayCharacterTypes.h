#pragma once
// Registers the battle fighter and its AI driver under their template type names.
class PlayCharacterTypes {
public:
    static void Register();
};
