/*
 * Turns character numbers and lobby indexes into model copies made from templates, and reads hit
 * points straight from the template data. GetNinja and ReturnNinja form a borrowing cycle over
 * ninjaInstanceList, which is keyed by name; a model on loan is not in the list. Load has to fill
 * the path lists first, since a number beyond them is logged and gives null or 0.
 */
#include "battle/fighter/NinjaList.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "battle/fighter/NinjaProperty.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace {

std::vector<std::string> ReadPaths(const nlohmann::json& values, const char* key) {
    std::vector<std::string> out;
    for (const auto& p : values.value(key, nlohmann::json::array()))
        if (p.is_string()) out.push_back(p.get<std::string>());
    return out;
}

// The NinjaProperty values of a template's root, following a root that names another template.
const nlohmann::json* PropertyValues(const nlohmann::json* node) {
    // A node's own components are searched before the template it names. The limit of eight nodes
    // ends the walk when templates name each other in a circle.
    for (int depth = 0; node && node->is_object() && depth < 8; ++depth) {
        if (auto list = node->find("components"); list != node->end() && list->is_array())
            for (const auto& c : *list)
                if (c.is_object() && c.value("type", "") == "NinjaProperty") return &c;
        auto it = node->find("template");
        if (it == node->end() || !it->is_string()) return nullptr;
        node = eng::Templates::Find(it->get<std::string>());
    }
    return nullptr;
}

std::string TemplateName(const std::string& path) {
    const nlohmann::json* node = eng::Templates::Find(path);
    return node && node->is_object() ? node->value("name", "") : "";
}

}  // namespace

void NinjaList::Load(const nlohmann::json& values) {
    ninjaList = ReadPaths(values, "ninjaList");
    lobbyEnemyList = ReadPaths(values, "lobbyEnemyList");
}

const std::string& NinjaList::PathOf(int characterNo) const {
    // The result is a reference, so the empty path has to outlive the call.
    static const std::string none;
    if (characterNo < 1 || characterNo > TotalNinjaCount()) {
        eng::Log::Error(fmt::format("NinjaList: no model for character {}", characterNo));
        return none;
    }
    // Character numbers start at 1: character 3 uses entry 2.
    return ninjaList[static_cast<size_t>(characterNo - 1)];
}

eng::GameObject* NinjaList::CreateNinja(int characterNo) {
    const std::string& path = PathOf(characterNo);
    if (path.empty()) return nullptr;
    eng::GameObject* copy = eng::Templates::Instantiate(world(), path);
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->SetActive(false);
    return copy;
}

eng::GameObject* NinjaList::CreateLobbyEnemy(int index) {
    if (index < 1 || index > static_cast<int>(lobbyEnemyList.size())) {
        eng::Log::Error(fmt::format("NinjaList: no lobby enemy {}", index));
        return nullptr;
    }
    return eng::Templates::Instantiate(world(), lobbyEnemyList[static_cast<size_t>(index - 1)]);
}

eng::GameObject* NinjaList::GetNinja(int characterNo) {
    const std::string& path = PathOf(characterNo);
    if (path.empty()) return nullptr;
    const std::string name = TemplateName(path);
    if (auto it = ninjaInstanceList.find(name); it != ninjaInstanceList.end()) {
        auto& list = it->second;
        while (!list.empty()) {
            eng::GameObject* model = list.front().get();
            // The entry leaves the pool before its model is checked, so dead references are
            // cleared on the way and a model on loan is not handed out again.
            list.erase(list.begin());
            if (!model) continue;  // destroyed by its borrower
            model->SetActive(true);
            return model;
        }
    }
    eng::GameObject* copy = eng::Templates::Instantiate(world(), path);
    if (!copy) return nullptr;
    copy->SetActive(true);
    // ReturnNinja files a model under its object name, so the copy takes the template's name to be
    // found here again.
    if (!name.empty()) copy->SetName(name);
    return copy;
}

void NinjaList::ReturnNinja(eng::GameObject* model) {
    if (!model || model->destroyed()) return;
    auto& list = ninjaInstanceList[model->name()];
    // A second entry for the same model would let GetNinja hand it to two borrowers.
    if (std::any_of(list.begin(), list.end(), [model](const auto& w) { return w.get() == model; })) {
        eng::Log::Warning(fmt::format("model {} was given back twice", model->name()));
        return;
    }
    model->SetActive(false);
    model->SetParent(&gameObject());
    list.emplace_back(model);
}

// No model is created: the template values go through the same ReadHP and HPAt that a live
// NinjaProperty uses, so both follow one level rule.
int NinjaList::GetNinjaHP(int characterNo, int lv) const {
    const std::string& path = PathOf(characterNo);
    if (path.empty()) return 0;
    const nlohmann::json* values = PropertyValues(eng::Templates::Find(path));
    if (!values) return 0;
    const float hp = NinjaProperty::HPAt(NinjaProperty::ReadHP(*values), lv);
    // The cap keeps the float inside the int range before the cast, which drops the fraction:
    // 110.7 becomes 110.
    return static_cast<int>(std::clamp(hp, 0.0f, static_cast<float>(INT_MAX / 2)));
}
