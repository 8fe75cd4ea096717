#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Writes down every physics report its object receives; an optional hook runs on each.
struct ContactLog : eng::Component {
    struct Entry {
        std::string kind;   // "collision", "enter", "exit"
        std::string other;  // the other object's name
        std::string tag;
        eng::Vec2 point;
    };
    std::vector<Entry> entries;
    std::function<void(const Entry&)> hook;

    void OnCollisionEnter(const eng::Collision& c) override { Add({"collision", c.gameObject->name(), c.tag, c.point}); }
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    int Count(const std::string& kind, const std::string& other = "") const;

private:
    void Add(Entry e) {
        entries.push_back(e);
        if (hook) hook(e);
    }
};
