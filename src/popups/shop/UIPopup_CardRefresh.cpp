/*
 * Takes the gems for a refresh and reports the outcome through the callback given to Open.
 * OnRefreshNow charges inside a save step and closes the popup, ClosePopup sets the answer aside,
 * and OnClosed delivers it before ending the step.
 */
#include "popups/shop/UIPopup_CardRefresh.h"

#include <string>
#include <utility>

#include "core/SoundManager.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "popups/OwnClose.h"

void UIPopup_CardRefresh::Awake() {
    UIPopup::Awake();
    price = shell::Bind<eng::Text>(gameObject(), "ButtonRefresh/Price");
    BindMessage("OnRefreshNow", [this] { OnRefreshNow(); });
}

void UIPopup_CardRefresh::Open(std::function<void(int)> result) {
    finish = std::move(result);
    paid_ = false;
    result_ = 0;
    if (price) price->SetText(std::to_string(GameConfig::instance()->GetCardRefershGemAmount()));
    if (UIGoldGem* g = UIManager::instance()->GetGoldGem()) {
        g->Show(false, true, true);
        g->SetEnable(true);
    }
}

void UIPopup_CardRefresh::OnRefreshNow() {
    // A second press while the popup is closing must not charge again.
    if (paid_) return;
    SoundManager::instance()->PlayButtonClick2();
    const int cost = GameConfig::instance()->GetCardRefershGemAmount();
    UserDataManager* data = UserDataManager::instance();
    if (data->GetGem() < cost) {
        if (UIPopupManager* p = UIManager::instance()->GetPopup()) p->OpenPopup_Notice(UIPopupOKStype::OKOnly, kTooFewGemsWord);
        return;
    }
    step_.emplace(data->BeginStep());
    if (!data->UseGem(cost)) {
        // A refused charge ends the step and leaves the popup open for another try.
        step_.reset();
        return;
    }
    if (UIGoldGem* g = UIManager::instance()->GetGoldGem()) g->RefreshGem(-cost);
    paid_ = true;
    result_ = 1;
    OwnClose::Close(*this);
}

void UIPopup_CardRefresh::ClosePopup() {
    answer_ = result_;
    answering_ = std::exchange(finish, nullptr);
    result_ = 0;
}

void UIPopup_CardRefresh::OnClosed() {
    // The callback is taken out before it runs, so a repeated OnClosed finds nothing to call.
    auto answer = std::exchange(answering_, nullptr);
    if (answer) answer(answer_);
    step_.reset();
}
