/*
 * Turns the stage's JSON into live parts in two steps: Load keeps the marker paths and clips, and
 * Awake resolves the paths to child objects and registers the clips on one clip player. Load has
 * to come first, because Awake reads what it stored. From then on Play picks a clip by index, and
 * the position getters read the markers at each call, so a marker that moves moves the bounds too.
 */
#include "battle/match/GameStage.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

void GameStage::Load(const nlohmann::json& values) {
    roofPath_ = values.value("Roof", std::string("Roof"));
    leftPath_ = values.value("Left", std::string("Left"));
    rightPath_ = values.value("Right", std::string("Right"));
    bottomPath_ = values.value("Bottom", std::string("Bottom"));
    animation = *eng::AnimationClip::KeptListFromJson(values, "animation");
}

void GameStage::Awake() {
    Roof = Marker(roofPath_);
    Left = Marker(leftPath_);
    Right = Marker(rightPath_);
    Bottom = Marker(bottomPath_);
    eng::Animation* player = Player();
    // The stage's own clips replace whatever the player was given, in index order.
    std::vector<std::string> names;
    // The names are collected first so that no loop is walking states() while RemoveClip changes
    // the player.
    for (const auto& s : player->states()) names.push_back(s->name);
    for (const auto& n : names) player->RemoveClip(n);
    player->SetClip(nullptr);
    player->playAutomatically = false;
    animList.clear();
    for (const auto& clip : animation) {
        player->AddClip(clip, clip->name);
        animList.push_back(clip);
    }
}

void GameStage::Play(int animIndex) {
    // Other indexes are ignored and the current clip carries on: with two clips, 0 and 1 play
    // while -1 and 2 return here. Before Awake the list is empty, so no index passes.
    if (animIndex < 0 || animIndex >= clipCount()) return;
    eng::Animation* player = Player();
    player->SetClip(animList[static_cast<size_t>(animIndex)]);
    // Stop before Play rewinds, so choosing the clip that is already running starts it again.
    player->Stop();
    player->Play();
}

void GameStage::Stop() {
    // Replays the default clip rather than halting: a stage that ran before starts over.
    eng::Animation* player = Player();
    if (player->clip()) player->Play();
}

float GameStage::GetTopPosition() const { return MarkerY(Roof.get()); }
float GameStage::GetBottomPosition() const { return MarkerY(Bottom.get()); }
float GameStage::GetLeftPosition() const { return MarkerX(Left.get()); }
float GameStage::GetRightPosition() const { return MarkerX(Right.get()); }

ArenaBounds GameStage::GetBounds() const { return BoundsOf(*this); }

eng::Animation* GameStage::Player() {
    auto* player = gameObject().GetComponent<eng::Animation>();
    return player ? player : gameObject().AddComponent<eng::Animation>();
}

eng::GameObject* GameStage::Marker(const std::string& path) const {
    // An empty path means no marker, and that side then reads as 0.
    return path.empty() ? nullptr : gameObject().FindChild(path);
}

float GameStage::MarkerY(eng::GameObject* marker) { return marker ? marker->position().y : 0.0f; }
float GameStage::MarkerX(eng::GameObject* marker) { return marker ? marker->position().x : 0.0f; }
