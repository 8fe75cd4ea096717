/*
 * Rebuilds the model's clip player from the template's clips, then starts, times and paces those
 * clips by index. Load gathers the clips, Awake hands them to the player and fills animList, and
 * the later calls turn an index into a player state through StateOf. An index outside animList
 * gives no state, so nothing is played for it.
 */
#include "battle/fighter/NinjaAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

void NinjaAnimation::Load(const nlohmann::json& values) {
    const auto clips = eng::AnimationClip::KeptListFromJson(values, "animation");
    animation.insert(animation.end(), clips->begin(), clips->end());
}

eng::Animation* NinjaAnimation::player() const { return gameObject().GetComponent<eng::Animation>(); }

void NinjaAnimation::Awake() {
    eng::Animation* anim = player();
    if (anim) {
        // The names are copied first, so that no clip is removed while the state list is being
        // walked.
        std::vector<std::string> names;
        for (const auto& s : anim->states()) names.push_back(s->name);
        for (const auto& n : names) anim->RemoveClip(n);
        anim->SetClip(nullptr);
        animList.clear();
        for (const auto& clip : animation)
            if (clip) anim->AddClip(clip, clip->name);
        // The index list is read back from the player, so it holds just the clips the player has a
        // state for.
        for (const auto& s : anim->states())
            if (s->clip) animList.push_back(s->clip);
    } else {
        eng::Log::Warning(fmt::format("{}: the model has no clip player", gameObject().name()));
    }
    SetEnabled(false);
}

void NinjaAnimation::OnEnable() {
    if (eng::Animation* anim = player()) anim->Play();
}

eng::AnimationState* NinjaAnimation::StateOf(int animIndex) const {
    eng::Animation* anim = player();
    if (!anim || animIndex < 0 || animIndex >= static_cast<int>(animList.size())) return nullptr;
    const auto& clip = animList[static_cast<size_t>(animIndex)];
    for (const auto& s : anim->states())
        if (s->clip == clip) return s.get();
    return nullptr;
}

eng::AnimationState* NinjaAnimation::Select(int animIndex) {
    eng::AnimationState* s = StateOf(animIndex);
    if (!s) {
        eng::Log::Warning(fmt::format("{}: no clip at index {}", gameObject().name(), animIndex));
        return nullptr;
    }
    player()->SetClip(s->clip);
    return s;
}

void NinjaAnimation::Play(int animIndex) {
    if (Select(animIndex)) player()->Play();
}

void NinjaAnimation::ChangeAnimation(int animIndex, float prevTime) {
    // The index is recorded even when it has no clip; SetSpeed then finds no state and does
    // nothing.
    currrentAnimIndex = animIndex;
    eng::AnimationState* s = Select(animIndex);
    if (!s) return;
    player()->Play();
    // The time is set after Play, so that starting the clip does not overwrite it.
    s->time = prevTime;
}

float NinjaAnimation::GetAnimCurrentTime(int animIndex) const {
    const eng::AnimationState* s = StateOf(animIndex);
    return s ? s->time : 0.0f;
}

void NinjaAnimation::SetSpeed(float speed) {
    if (eng::AnimationState* s = StateOf(currrentAnimIndex)) s->speed = speed;
}
