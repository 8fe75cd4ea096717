/*
 * Lays out the training rooms in a column, scrolls them and passes messages on to them. Load's
 * paths are resolved in Awake, and InitStage needs the resulting StageBase as the rooms' parent.
 * Each frame Update feeds the pointer to PointerStep, which turns a drag begun on a room into
 * movement of StageBase. A room's place in stageList equals its slot number, and the lookup for
 * messages relies on that.
 */
#include "lobby/training/LobbyCharacterStageList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/tables/TableManager.h"
#include "engine/input/PointerState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "lobby/training/LobbyCharacterStage.h"

// A missing key keeps the current value, and an array of the wrong length is ignored; a plain key
// of the wrong type makes value() throw.
void LobbyCharacterStageList::Load(const nlohmann::json& values) {
    stageBasePath_ = values.value("StageBase", stageBasePath_);
    cameraPath_ = values.value("camera", cameraPath_);
    CharacterStage = values.value("CharacterStage", CharacterStage);
    rewardGemIcon01 = values.value("rewardGemIcon01", rewardGemIcon01);
    rewardGoldIcon01 = values.value("rewardGoldIcon01", rewardGoldIcon01);
    height = values.value("height", height);
    minPosY = values.value("minPosY", minPosY);
    maxPosY = values.value("maxPosY", maxPosY);
    maxFlyIcons = values.value("maxFlyIcons", maxFlyIcons);
    if (auto it = values.find("startPos"); it != values.end() && it->is_array() && it->size() == 3)
        startPos = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    if (auto it = values.find("cameraSize"); it != values.end() && it->is_array() && it->size() == 4)
        for (int i = 0; i < 4; ++i) cameraSize[i] = (*it)[i].get<float>();
}

void LobbyCharacterStageList::Awake() {
    StageBase = stageBasePath_.empty() ? &gameObject() : gameObject().FindChild(stageBasePath_);
    if (!StageBase) {
        eng::Log::Error("LobbyCharacterStageList: no StageBase " + stageBasePath_);
        // Falling back to this object keeps a parent for the rooms even when the path is wrong.
        StageBase = &gameObject();
    }
    if (!cameraPath_.empty())
        if (eng::GameObject* g = gameObject().FindChild(cameraPath_)) camera = g->GetComponent<eng::Camera>();
    // The rooms hear a message before their cards do.
    listener_ = UIMessageProcess::instance()->AddListener([this](const UIMessage& m) { OnMessage(m); });
    // The size is worked out once, here. The camera is optional: without one, screen and world
    // points are treated as the same.
    if (camera) camera->SetOrthographicSize(CameraSizeFor(eng::Screen::aspect()));
}

void LobbyCharacterStageList::OnDestroy() {
    // The listener holds a pointer to this component, so it must be gone before the component is.
    if (listener_) UIMessageProcess::instance()->RemoveListener(listener_);
    listener_ = 0;
}

// held_ is kept, so a pointer still down when the list returns is no new press; a drag needs a
// release and a fresh press.
void LobbyCharacterStageList::OnDisable() { UISelectStageList = false; }

void LobbyCharacterStageList::Update() {
    const eng::PointerState& pointer = eng::PointerState::Of(world());
    PointerStep(pointer.held, pointer.screen);
}

void LobbyCharacterStageList::PointerStep(bool held, eng::Vec2 screen) {
    const eng::Vec3 at = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : eng::Vec3{screen.x, screen.y, 0};
    const bool pressed = held && !held_;
    const bool released = !held && held_;
    held_ = held;
    if (pressed) {
        const uint32_t mask = eng::PhysicsWorld::GetMask({"LobbySelect"});
        // With a zero direction the ray tests just the point under the pointer.
        UISelectStageList = eng::PhysicsWorld::Of(world()).Raycast({at.x, at.y}, {0, 0}, 1000, mask).has_value();
        prevStagePos = at;
        return;
    }
    if (released) {
        UISelectStageList = false;
        return;
    }
    if (!held || !UISelectStageList || stageList.empty() || !StageBase) return;
    float dy = at.y - prevStagePos.y;
    if (dy != 0.0f) {
        // A step past a limit stops at it, so a column pushed back against it rests exactly there
        // (room 0 where it started) rather than one step short.
        const float first = stageList.front()->gameObject().position().y;
        const float last = stageList.back()->gameObject().position().y;
        // With room 0 at 0, the last at -8, minPosY 3 and maxPosY -10, a step of 5 becomes 3 and
        // one of -5 becomes -2. The zeros let a column already past a limit move back only, and
        // keep the lower bound from exceeding the upper, which std::clamp requires.
        dy = std::clamp(dy, std::min(0.0f, maxPosY - last), std::max(0.0f, minPosY - first));
        eng::Vec3 p = StageBase->localPosition();
        p.y += dy;
        StageBase->SetLocalPosition(p);
    }
    // Updated even when the step was cut short, so the column follows at once when the pointer
    // turns back.
    prevStagePos = at;
}

float LobbyCharacterStageList::CameraSizeFor(float aspect) const {
    const float dx = cameraSize[1] - cameraSize[0];
    if (dx == 0.0f) return cameraSize[2];
    return cameraSize[2] + (aspect - cameraSize[0]) * (cameraSize[3] - cameraSize[2]) / dx;
}

void LobbyCharacterStageList::InitStage(LobbyStageSlot* cards, eng::GameObject* uiRoot) {
    cards_ = cards;
    uiRoot_ = uiRoot;
    // The rooms are built once; a later call only replaces the cards and the UI root.
    if (!stageList.empty() || CharacterStage.empty()) return;
    const int rows = static_cast<int>(TableManager::instance()->CharacterList.size());
    for (int slot = 0; slot < rows; ++slot) {
        eng::GameObject* g = eng::Templates::Instantiate(world(), CharacterStage, StageBase);
        // Building stops at a failure instead of skipping the slot, or later rooms would no longer
        // sit at their own index.
        if (!g) return;
        g->SetName("Stage" + std::to_string(slot));
        // With the default height of -4 the rooms lie at 0, -4, -8 below the start, so the front
        // of the list is the top room, as the drag limits expect.
        g->SetLocalPosition({startPos.x, startPos.y + height * static_cast<float>(slot), startPos.z});
        auto* stage = g->GetComponent<LobbyCharacterStage>();
        if (!stage) {
            eng::Log::Error("LobbyCharacterStageList: the room template has no LobbyCharacterStage");
            return;
        }
        stage->InitInfo(slot, this);
        stageList.push_back(stage);
    }
}

void LobbyCharacterStageList::Show(bool show) {
    // Hiding the base also disables the rooms on it, and their OnDisable ends any icon flights.
    if (StageBase) StageBase->SetActive(show);
}

LobbyCharacterStage* LobbyCharacterStageList::room(int slot) const {
    return slot >= 0 && slot < roomCount() ? stageList[static_cast<size_t>(slot)] : nullptr;
}

eng::Vec3 LobbyCharacterStageList::ScreenPointOf(eng::Vec3 world) const {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void LobbyCharacterStageList::OnMessage(const UIMessage& m) {
    // param1 is taken as a slot before the kind of message is known; other kinds, such as the
    // rooms' own AddTrainingReward, match neither test below and do nothing.
    LobbyCharacterStage* r = room(m.param1);
    if (!r) return;
    if (m.messageID == UIMessageDefine::SelectTrainingCharacter) r->SetCharacter(m.param2);
    else if (m.messageID == UIMessageDefine::GetTrainingReward) r->HarvestReward(m.param2);
}
