#pragma once
// Template objects that pooled copies are made from (a weapon's projectile, an explosion):
// one dormant object per template path, kept inactive under the shelf so it never wakes.
// Copies made from it start inactive too and wake when the pool hands them out.
#include <map>
#include <string>

#include "core/SceneSingleton.h"

class TemplateShelf : public SceneSingleton<TemplateShelf> {
public:
    // The dormant object of content/templates/<path>.json; null, with a log line, when missing.
    eng::GameObject* Get(const std::string& path);

private:
    std::map<std::string, eng::WeakRef<eng::GameObject>> shelf_;
};
