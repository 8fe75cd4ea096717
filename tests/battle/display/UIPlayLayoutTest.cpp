#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <typeinfo>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "UIPlayFixture.h"

namespace {

// One line per object of the built screen, in tree order: its path, state, transform, the
// components it carries and the values its template gave each of them.
void Dump(const eng::GameObject& g, const std::string& path, std::string& out) {
    const eng::Vec3 p = g.localPosition();
    const eng::Vec3 s = g.localScale();
    out += fmt::format("{} active={} tag={} layer={} pos=({},{},{}) scale=({},{},{}) rot={}", path, g.activeSelf(),
                       g.tag(), g.layer(), p.x, p.y, p.z, s.x, s.y, s.z, g.localRotation());
    for (const auto& c : g.components()) {
        const eng::Component& component = *c;
        out += fmt::format(" {}{}", typeid(component).name(), c->enabled() ? "" : "(off)");
    }
    if (const auto& source = g.templateSource(); source && source->contains("components"))
        out += " " + (*source)["components"].dump();
    out += "\n";
    for (const auto& child : g.children())
        if (!child->destroyed()) Dump(*child, path + "/" + child->name(), out);
}

uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

// Pins the battle screen as built from its layout (and its widget templates): a change in any
// object, state or value moves the digest. When the screen is meant to change, set
// TOBREL_DUMP_LAYOUT=<file> to write the tree out, review it, and commit the new digest.
TEST_F(UIPlayTest, LayoutBuildsThePinnedObjectTree) {
    ASSERT_NE(rig.play, nullptr);
    std::string dump;
    Dump(play.gameObject(), play.gameObject().name(), dump);
    if (const char* file = std::getenv("TOBREL_DUMP_LAYOUT")) std::ofstream(file) << dump;
    EXPECT_EQ(fmt::format("{:016x}", Fnv1a(dump)), "dea0da70ef111a00");
}
