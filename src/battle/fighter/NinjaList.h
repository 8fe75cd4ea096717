#pragma once
// The fighter model templates, one per character (index = character number - 1), the lobby's
// enemy figures, and a small pool of posed model copies kept by template name.
#include <map>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/scene/Object.h"

class NinjaList : public SceneSingleton<NinjaList> {
public:
    int TotalNinjaCount() const { return static_cast<int>(ninjaList.size()); }
    // A new copy, switched on once (so it sets itself up) and then off; never pooled.
    eng::GameObject* CreateNinja(int characterNo);
    eng::GameObject* CreateLobbyEnemy(int index);
    // A pooled copy of the character's model, switched on; a new one when the pool is empty.
    eng::GameObject* GetNinja(int characterNo);
    void ReturnNinja(eng::GameObject* model);
    int GetNinjaHP(int characterNo, int lv) const;

    // {"ninjaList": ["fighters/Ninja01", ...], "lobbyEnemyList": ["lobby/Enemy01", ...]}
    void Load(const nlohmann::json& values) override;

    std::vector<std::string> ninjaList;  // template paths
    std::vector<std::string> lobbyEnemyList;
    std::map<std::string, std::vector<eng::WeakRef<eng::GameObject>>> ninjaInstanceList;

private:
    // The template path of a character; empty, with a log line, for a number without one.
    const std::string& PathOf(int characterNo) const;
};
