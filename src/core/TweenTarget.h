#pragma once
// Where a tween's target object is: a child path from the tween's own object, then any object of
// that name; the tween's own object when no path is given.
#include <string>

namespace eng { class GameObject; }

eng::GameObject* FindTweenTarget(eng::GameObject& self, const std::string& path);
