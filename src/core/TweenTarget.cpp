/*
 * Searches nearest first, so a matching child hides a same-named object elsewhere in the world.
 */
#include "core/TweenTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

eng::GameObject* FindTweenTarget(eng::GameObject& self, const std::string& path) {
    if (path.empty()) return &self;
    if (eng::GameObject* child = self.FindChild(path)) return child;
    return self.world().Find(path);
}
