/*
 * Builds one card per row of the character table from a template, parks each off screen, and hands
 * training messages to the card they name. A card's position in stageSlotList equals its slot
 * number, so every lookup by index goes through card(). Until InitList has run the list is empty,
 * and messages, moves and refreshes do nothing.
 */
#include "lobby/training/LobbyStageSlot.h"

#include <nlohmann/json.hpp>

#include "data/tables/TableManager.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "lobby/training/UIStageSlotInfo.h"

void LobbyStageSlot::Load(const nlohmann::json& values) {
    StageItem = values.value("StageItem", StageItem);
    contentsPath_ = values.value("ContentsBase", contentsPath_);
}

namespace {
constexpr float kUnplaced = -100000.0f;
}  // namespace

void LobbyStageSlot::InitList() {
    // Cards are built once; a later call keeps the existing ones.
    if (!stageSlotList.empty()) return;
    eng::GameObject* base = contentsPath_.empty() ? &gameObject() : gameObject().FindChild(contentsPath_);
    // A path that matches no child falls back to this object, so the cards still get a parent.
    if (!base) base = &gameObject();
    const int rows = static_cast<int>(TableManager::instance()->CharacterList.size());
    for (int slot = 0; slot < rows; ++slot) {
        eng::GameObject* g = eng::Templates::Instantiate(world(), StageItem, base);
        if (!g) return;
        g->SetName("Slot" + std::to_string(slot));
        // Off screen until its room places it: a card whose room is not on the stage stays out of
        // sight and out of the way of taps.
        g->SetLocalPosition({0, kUnplaced, 0});
        g->SetLocalScale({1, 1, 1});
        auto* info = g->GetComponent<UIStageSlotInfo>();
        if (!info) {
            eng::Log::Error("LobbyStageSlot: the card template has no UIStageSlotInfo");
            return;
        }
        info->InitInfo(slot);
        stageSlotList.push_back(info);
    }
}

void LobbyStageSlot::RefreshInfo() {
    for (UIStageSlotInfo* c : stageSlotList) c->SetInfo();
}

UIStageSlotInfo* LobbyStageSlot::card(int slot) const {
    // The range test comes before the cast, so a negative index gives null instead of a huge
    // position.
    return slot >= 0 && slot < cardCount() ? stageSlotList[static_cast<size_t>(slot)] : nullptr;
}

void LobbyStageSlot::UpdateUI(int index, eng::Vec3 screenPoint) {
    UIStageSlotInfo* c = card(index);
    if (!c) return;
    const eng::Vec2 p = eng::UiView::Of(world()).FromScreen({screenPoint.x, screenPoint.y});
    // Only x and y of the screen point count; its depth is dropped.
    c->gameObject().SetPosition({p.x, p.y, 0});
}

eng::Vec3 LobbyStageSlot::GetRewardStorageUIPOS(int index) const {
    UIStageSlotInfo* c = card(index);
    // Without such a card the caller still gets a usable point, this object's own position.
    return c ? c->StoragePos() : gameObject().position();
}

void LobbyStageSlot::OnMessage(const UIMessage& m) {
    switch (m.messageID) {
        case UIMessageDefine::SelectTrainingCharacter:
            if (UIStageSlotInfo* c = card(m.param1)) c->SetTraining(m.param2);
            break;
        case UIMessageDefine::AddTrainingReward:
            if (UIStageSlotInfo* c = card(m.param1)) c->AddReward(m.param2, m.param3);
            break;
        case UIMessageDefine::GetTrainingReward:
            if (UIStageSlotInfo* c = card(m.param1)) c->RefreshAmount();
            break;
        case UIMessageDefine::UpdateTrainingReward:
            // This message names no slot, so every card redraws its store.
            for (UIStageSlotInfo* c : stageSlotList) c->RefreshAmount();
            break;
        default:
            break;
    }
}
