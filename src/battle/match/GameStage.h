#pragma once
// One stage of the arena: its bounds (the world positions of four marker objects) and its
// animation clips, registered by index on the stage's clip player when it is created.
#include <memory>
#include <string>
#include <vector>

#include "battle/fighter/IFighterArena.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Animation;
class GameObject;
}  // namespace eng

class GameStage : public eng::Component {
public:
    // Makes clip i the default clip and plays it from the start.
    void Play(int animIndex);
    // Plays the current default clip again (none before the first Play).
    void Stop();

    float GetTopPosition() const;
    float GetLeftPosition() const;
    float GetRightPosition() const;
    float GetBottomPosition() const;
    ArenaBounds GetBounds() const;

    // {"Roof": "path", "Left": "path", "Right": "path", "Bottom": "path", "animation": [clip...]}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    int clipCount() const { return static_cast<int>(animList.size()); }

private:
    eng::Animation* Player();
    eng::GameObject* Marker(const std::string& path) const;
    static float MarkerY(eng::GameObject* marker);
    static float MarkerX(eng::GameObject* marker);

    std::string roofPath_, leftPath_, rightPath_, bottomPath_;
    eng::WeakRef<eng::GameObject> Roof, Left, Right, Bottom;
    std::vector<std::shared_ptr<const eng::AnimationClip>> animation;
    std::vector<std::shared_ptr<const eng::AnimationClip>> animList;
};
