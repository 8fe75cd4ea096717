#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/tables/TableManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextKinds.h"
#include "engine/util/Log.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"
#include "support/TestWorld.h"

// Builds every template and screen the game ships, each in a world of its own, under the log
// capture: nothing may be logged as a warning or an error (a required widget that is missing, an
// unknown component type, a bad template reference), and every name the content calls by (a
// button's handlers, a clip's events) must reach a handler that exists.
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesUnder(const std::string& folder) {
    std::vector<std::string> names;
    const fs::path root = eng::ContentPath(folder);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        names.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every template name a node includes, at any depth.
void IncludedBy(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        if (auto it = node.find("template"); it != node.end() && it->is_string()) out.insert(it->get<std::string>());
        for (const auto& [key, value] : node.items()) IncludedBy(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) IncludedBy(value, out);
    }
}

bool Handles(const eng::GameObject& g, const std::string& name) {
    for (const auto& c : g.components())
        if (c->HandlesMessage(name)) return true;
    return false;
}

bool HandledUpwards(const eng::GameObject& g, const std::string& name) {
    for (const eng::GameObject* at = &g; at; at = at->parent())
        if (Handles(*at, name)) return true;
    return false;
}

// Every handler name below g that nothing handles, as "path: name" lines.
void UnboundNames(const eng::GameObject& g, const std::string& path, std::vector<std::string>& out) {
    if (auto* button = g.GetComponent<eng::Button>()) {
        for (const auto& h : button->handlers()) {
            // An empty target sends the name up from the button, like a click does.
            const eng::GameObject* target = h.target.empty() ? nullptr : g.world().Find(h.target);
            const bool bound = h.target.empty() ? HandledUpwards(g, h.handler) : target && Handles(*target, h.handler);
            if (!bound) out.push_back(path + ": button handler " + h.handler);
        }
    }
    if (auto* clips = g.GetComponent<eng::Animation>()) {
        for (const auto& state : clips->states()) {
            if (!state->clip) continue;
            for (const auto& e : state->clip->events)
                if (!Handles(g, e.function)) out.push_back(path + ": clip " + state->name + " event " + e.function);
        }
    }
    for (const auto& child : g.children())
        if (!child->destroyed()) UnboundNames(*child, path + "/" + child->name(), out);
}

// Components bind their handlers in Awake, which a hidden object has not had yet: every object is
// shown once (parents first) so that each binds what it would bind when the game shows it.
void ShowAll(eng::GameObject& g) {
    if (!g.activeSelf()) g.SetActive(true);
    for (const auto& child : g.children())
        if (!child->destroyed()) ShowAll(*child);
}

std::vector<std::string> UnboundNamesIn(const eng::World& world) {
    std::vector<std::string> out;
    for (const auto& root : world.roots())
        if (!root->destroyed()) ShowAll(*root);
    for (const auto& root : world.roots())
        if (!root->destroyed()) UnboundNames(*root, root->name(), out);
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += "\n  " + l;
    return text;
}

// A world of its own for one template or screen, with the game's tables loaded in it.
struct ContentWorld : TestWorld {
    ContentWorld() {
        RegisterGameComponents();
        TableManager::instance()->LoadGameTable(nullptr);
    }
    GameWiring wiring{world};  // the ports some components read as they start
};

}  // namespace

TEST(Content, EveryTemplateBuildsCleanlyWithEveryNameBound) {
    const auto names = NamesUnder("templates");
    ASSERT_FALSE(names.empty());
    std::set<std::string> included;
    for (const auto& name : names) IncludedBy(*eng::Templates::Find(name), included);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ContentWorld t;
        eng::LogCapture log;
        EXPECT_NE(eng::Templates::Instantiate(t.world, name), nullptr);
        // The game screen's parts bind to each other (the shell finds its pages and popups), so
        // alone they would only miss each other: they are checked in the game screen below.
        if (name.rfind("ui/shell/", 0) == 0) continue;
        // A shared widget's handlers, like those of any template another one includes, belong to
        // the page that uses it; they are checked there.
        if (name.rfind("ui/widgets/", 0) != 0 && !included.count(name)) {
            const auto unbound = UnboundNamesIn(t.world);
            EXPECT_TRUE(unbound.empty()) << Joined(unbound);
        }
        EXPECT_TRUE(log.Lines().empty()) << Joined(log.Lines());
    }
}

TEST(Content, EveryScreenBuildsCleanlyWithEveryNameBound) {
    auto names = NamesUnder("screens");
    names.erase(std::remove(names.begin(), names.end(), "screens"), names.end());  // the list itself
    for (const auto& listed : eng::Templates::ScreenNames()) {
        SCOPED_TRACE(listed);
        EXPECT_NE(std::find(names.begin(), names.end(), listed), names.end()) << "listed but missing";
    }
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ContentWorld t;
        eng::LogCapture log;
        EXPECT_TRUE(eng::Templates::InstantiateScreen(t.world, name));
        const auto unbound = UnboundNamesIn(t.world);
        EXPECT_TRUE(unbound.empty()) << Joined(unbound);
        EXPECT_TRUE(log.Lines().empty()) << Joined(log.Lines());
    }
}

// A list's step buttons sit at its ends as solid caps, the list's full height: the cards slide
// under them instead of showing through a half-height see-through button (cards, their names and
// tags drawn under the arrows).
TEST(Content, AListsStepButtonsAreSolidCapsAtItsEnds) {
    int caps = 0;
    for (const auto& name : NamesUnder("templates")) {
        ContentWorld t;
        eng::GameObject* root = eng::Templates::Instantiate(t.world, name);
        ASSERT_NE(root, nullptr) << name;
        std::vector<eng::GameObject*> todo{root};
        while (!todo.empty()) {
            eng::GameObject* g = todo.back();
            todo.pop_back();
            for (const auto& ch : g->children()) todo.push_back(ch.get());
            if (!g->GetComponent<eng::RectMask>() || !g->GetComponent<eng::RectTransform>()) continue;
            const eng::Rect list = g->GetComponent<eng::RectTransform>()->WorldRect();
            for (const auto& ch : g->children()) {
                if (!ch->GetComponent<eng::Button>()) continue;
                const eng::Rect cap = ch->GetComponent<eng::RectTransform>()->WorldRect();
                // The side arrows of a sideways list (a vertical list's corner buttons are not these).
                const bool side = std::abs(cap.center().x - list.center().x) > list.width / 4 &&
                                  std::abs(cap.center().y - list.center().y) < list.height / 6;
                if (!side) continue;
                SCOPED_TRACE(name + ": " + g->name() + "/" + ch->name());
                ++caps;
                EXPECT_NEAR(cap.y, list.y, 0.5f);
                EXPECT_NEAR(cap.height, list.height, 0.5f);
                EXPECT_TRUE(std::abs(cap.x - list.x) < 0.5f || std::abs(cap.xMax() - list.xMax()) < 0.5f)
                    << "not at an end of the list";
                auto* back = ch->GetComponent<eng::Image>();
                ASSERT_NE(back, nullptr);
                EXPECT_EQ(back->color().a, 1.0f) << "the cards show through";
            }
        }
    }
    EXPECT_GE(caps, 8);  // the fighter lists' and the skill list's arrows
}

namespace {

// Every Text entry of a node that sets a size of its own, as "path" lines.
void RawSizes(const nlohmann::json& node, const std::string& path, std::vector<std::string>& out) {
    if (node.is_object()) {
        if (node.value("type", "") == "Text" && node.contains("fontSize")) out.push_back(path);
        for (const auto& [key, value] : node.items()) RawSizes(value, path + "/" + key, out);
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) RawSizes(node[i], path + "/" + std::to_string(i), out);
    }
}

void TextsWithoutAKind(const eng::GameObject& g, const std::string& path, std::vector<std::string>& out) {
    if (auto* text = g.GetComponent<eng::Text>()) {
        const auto size = eng::TextKinds::Size(text->kind());
        if (text->kind().empty() || !size)
            out.push_back(path + ": no known kind (\"" + text->kind() + "\")");
        else if (*size != text->fontSize())
            out.push_back(path + ": " + std::to_string(text->fontSize()) + " is not its kind's size");
    }
    for (const auto& child : g.children()) TextsWithoutAKind(*child, path + "/" + child->name(), out);
}

}  // namespace

// Every label the templates and screens make names a kind of the kinds' table and is drawn at
// its size: no text sets a size of its own, so labels of one kind read alike on every screen.
TEST(Content, EveryTextIsOfAKnownKind) {
    EXPECT_GE(eng::TextKinds::Names().size(), 5u);
    int texts = 0;
    auto check = [&](const std::string& name, eng::World& world) {
        SCOPED_TRACE(name);
        std::vector<std::string> bad;
        for (const auto& root : world.roots()) {
            TextsWithoutAKind(*root, root->name(), bad);
            std::vector<const eng::GameObject*> todo{root.get()};
            while (!todo.empty()) {
                const eng::GameObject* g = todo.back();
                todo.pop_back();
                texts += g->GetComponent<eng::Text>() ? 1 : 0;
                for (const auto& ch : g->children()) todo.push_back(ch.get());
            }
        }
        EXPECT_TRUE(bad.empty()) << Joined(bad);
    };
    for (const auto& name : NamesUnder("templates")) {
        ContentWorld t;
        ASSERT_NE(eng::Templates::Instantiate(t.world, name), nullptr) << name;
        check(name, t.world);
        std::vector<std::string> raw;
        RawSizes(*eng::Templates::Find(name), name, raw);
        EXPECT_TRUE(raw.empty()) << "a size of its own:" << Joined(raw);
    }
    for (const auto& name : eng::Templates::ScreenNames()) {
        ContentWorld t;
        ASSERT_TRUE(eng::Templates::InstantiateScreen(t.world, name)) << name;
        check(name, t.world);
    }
    EXPECT_GE(texts, 300);
}
