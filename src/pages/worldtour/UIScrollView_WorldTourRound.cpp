/*
 * Builds the round items from the table, keeps track of the selected one and moves the list to a
 * wanted round. InitList must run first, since the other methods work on the items it makes.
 * Selection goes through ChangeSelectItem, which moves the frame from the old item to the new one
 * and then announces the round to the rest of the page. Positioning runs as a coroutine, of which
 * only the latest counts.
 */
#include "pages/worldtour/UIScrollView_WorldTourRound.h"

#include <string>

#include "core/UIMessageProcess.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "pages/worldtour/UIScrollItem_WorldTourRound.h"

void UIScrollView_WorldTourRound::InitList() {
    BindList();
    // The list is built once: a later call finds items and changes nothing.
    if (!itemList.empty() || !contentsParent) return;
    for (const auto& [no, row] : TableManager::instance()->WorldTourList) {
        eng::GameObject* made = eng::Templates::Instantiate(world(), item, contentsParent);
        auto* round = made ? made->GetComponent<UIScrollItem_WorldTourRound>() : nullptr;
        if (!round) {
            eng::Log::Error("UIScrollView_WorldTourRound: the item template " + item + " has no round item");
            // The same template serves each row, so one failure ends the loop. Items made before
            // it stay in the list.
            break;
        }
        made->SetName("Round" + std::to_string(row.RoundNo));
        // The slot is the number of items already listed, so this must come before the push_back:
        // the first item gets slot 0, the second slot 1.
        made->SetLocalPosition(ItemPosition(static_cast<int>(itemList.size())));
        made->SetLocalScale({1, 1, 1});
        round->InitItem(row);
        made->SetActive(true);
        itemList.push_back(round);
    }
    totalItemCount = static_cast<int>(itemList.size());
}

void UIScrollView_WorldTourRound::OnEnable() {
    for (UIScrollItem_WorldTourRound* i : itemList) i->RefreshItem();
    // The redraw hides every frame; the remembered selection keeps its own, so the centred round
    // stays startable without waiting for another selection change.
    if (selectIndex >= 0 && selectIndex < totalItemCount) itemList[static_cast<size_t>(selectIndex)]->SetSelect(true);
}

eng::GameObject* UIScrollView_WorldTourRound::GetSelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(itemList.size())) return nullptr;
    eng::GameObject& g = itemList[static_cast<size_t>(index)]->gameObject();
    return g.activeSelf() ? &g : nullptr;
}

void UIScrollView_WorldTourRound::ChangeSelectItem(int idx) {
    if (idx < 0 || idx >= static_cast<int>(itemList.size())) return;
    UIScrollItem_WorldTourRound* next = itemList[static_cast<size_t>(idx)];
    selectIndex = idx;
    // Selecting the same item again skips this, so its frame is not switched off first.
    if (selectItem && selectItem != &next->gameObject())
        if (auto* before = selectItem->GetComponent<UIScrollItem_WorldTourRound>()) before->SetSelect(false);
    next->SetSelect(true);
    selectItem = &next->gameObject();
    UIMessage m;
    m.messageID = UIMessageDefine::WorldTourRoundChange;
    m.param1 = next->GetRoundNo();
    // IsGameStart reads the selection frame, so the message can only be filled in after
    // SetSelect(true) above.
    m.param2 = next->IsGameStart() ? 1 : 0;
    UIMessageProcess::instance()->ProcessMessage(m);
}

void UIScrollView_WorldTourRound::SetRoundPosition(int round, int offset) {
    positionCo_.Stop();
    positionCo_ = StartCoroutine(SetCurrentRoundPosition(round, offset));
}

eng::Task UIScrollView_WorldTourRound::SetCurrentRoundPosition(int round, int offset) {
    co_await eng::EndOfFrame();
    UIScrollItem_WorldTourRound* target = nullptr;
    // A round past the table's last one, as after winning everything, rests on the last item and
    // ignores the offset. Otherwise round 8 with offset -1 looks for the item numbered 7.
    if (round > TableManager::instance()->GetMaxWorldTourRoundNo()) {
        if (!itemList.empty()) target = itemList.back();
    } else {
        for (UIScrollItem_WorldTourRound* i : itemList)
            if (i->GetRoundNo() == round + offset) {
                target = i;
                break;
            }
    }
    // No item has the wanted number, or the list is empty: the list stays where it is.
    if (!target) co_return;
    CentreOn(target->gameObject());
    target->SetSelect(true);
}

eng::GameObject* UIScrollView_WorldTourRound::GetStartEnableRound() {
    if (selectIndex < 0 || selectIndex >= static_cast<int>(itemList.size())) return nullptr;
    return &itemList[static_cast<size_t>(selectIndex)]->gameObject();
}
