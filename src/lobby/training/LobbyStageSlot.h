#pragma once
// The training-room cards of the lobby's main page, one per room, each kept over its room and
// told the training messages.
#include <string>
#include <vector>

#include "core/UIMessage.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

class UIStageSlotInfo;

class LobbyStageSlot : public eng::Component {
public:
    void InitList();
    void RefreshInfo();
    void UpdateUI(int index, eng::Vec3 screenPoint);
    eng::Vec3 GetRewardStorageUIPOS(int index) const;
    void OnMessage(const UIMessage& m);
    UIStageSlotInfo* card(int slot) const;
    int cardCount() const { return static_cast<int>(stageSlotList.size()); }

    // {"StageItem": template, "ContentsBase": child path}
    void Load(const nlohmann::json& values) override;

private:
    std::string StageItem;
    std::string contentsPath_;
    std::vector<UIStageSlotInfo*> stageSlotList;
};
