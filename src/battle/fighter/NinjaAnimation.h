#pragma once
// The model's clip set, played by clip index (Character::NinjaAnimType). When the model wakes
// the clip player is rebuilt to hold exactly the template's clips, and this component switches
// itself off: it does no per-frame work.
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace eng {
class Animation;
struct AnimationState;
}  // namespace eng

class NinjaAnimation : public eng::Component {
public:
    // Plays clip animIndex from its start (the current index stays).
    void Play(int animIndex);
    // Records animIndex and plays its clip from prevTime seconds on.
    void ChangeAnimation(int animIndex, float prevTime);
    float GetAnimCurrentTime(int animIndex) const;
    // Speed of the clip at the recorded index (1 normal, 0 holds the frame).
    void SetSpeed(float speed);

    // {"animation": [clip, ...]} in clip-index order
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;

    std::vector<std::shared_ptr<const eng::AnimationClip>> animation;
    std::vector<std::shared_ptr<const eng::AnimationClip>> animList;
    int currrentAnimIndex = 0;

private:
    eng::Animation* player() const;
    // The clip at the index as the default clip; null (and a log line) when there is none.
    eng::AnimationState* Select(int animIndex);
    eng::AnimationState* StateOf(int animIndex) const;
};
