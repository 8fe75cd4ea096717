#pragma once
// The column of training rooms, one per character-table row: builds the rooms, shows or hides
// them for the game flow, sizes the rooms' camera by the screen's aspect, scrolls by a drag that
// starts on a room, and hands the training messages to the rooms (before their cards).
#include <string>
#include <vector>

#include "core/UIMessage.h"
#include "core/UIMessageProcess.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

class LobbyCharacterStage;
class LobbyStageSlot;
namespace eng {
class Camera;
class GameObject;
}

class LobbyCharacterStageList : public eng::Component {
public:
    void InitStage(LobbyStageSlot* cards, eng::GameObject* uiRoot);
    void Show(bool show);
    eng::Camera* GetCamera() const { return camera; }
    void OnMessage(const UIMessage& m);

    LobbyCharacterStage* room(int slot) const;
    int roomCount() const { return static_cast<int>(stageList.size()); }
    LobbyStageSlot* slotList() const { return cards_; }
    eng::GameObject* iconParent() const { return uiRoot_; }
    // The screen point of a world point through the rooms' camera (the point itself without one).
    eng::Vec3 ScreenPointOf(eng::Vec3 world) const;
    // The orthographic size for an aspect ratio: the line through the two configured points.
    float CameraSizeFor(float aspect) const;

    // {"StageBase": path, "CharacterStage": template, "startPos": [x,y,z], "height": f,
    //  "minPosY": f, "maxPosY": f, "cameraSize": [x,y,z,w], "camera": path,
    //  "rewardGemIcon01": template, "rewardGoldIcon01": template, "maxFlyIcons": n}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The drag of the column, one step per frame with the pointer's screen point: a press on a
    // room (layer "LobbySelect") starts it, the release ends it, and each step in between moves
    // the rooms by the pointer's vertical movement, room 0 no higher than minPosY and the last
    // room no lower than maxPosY (a step past a limit stops at it).
    void PointerStep(bool held, eng::Vec2 screen);
    bool dragging() const { return UISelectStageList; }

    std::string rewardGemIcon01;
    std::string rewardGoldIcon01;
    // However large a harvest, at most this many icons fly per currency.
    int maxFlyIcons = 20;

private:

    eng::Camera* camera = nullptr;
    eng::GameObject* StageBase = nullptr;
    std::string CharacterStage;
    eng::Vec3 startPos{};
    float height = -4.0f;
    float minPosY = 100.0f;
    float maxPosY = -100.0f;
    float cameraSize[4] = {0.5625f, 0.75f, 5.0f, 5.0f};
    std::vector<LobbyCharacterStage*> stageList;
    std::string cameraPath_, stageBasePath_;
    LobbyStageSlot* cards_ = nullptr;
    eng::GameObject* uiRoot_ = nullptr;
    UIMessageProcess::ListenerId listener_ = 0;
    bool UISelectStageList = false;
    eng::Vec3 prevStagePos{};
    bool held_ = false;
};
