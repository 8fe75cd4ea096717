/*
 * Drives three alike widget groups through shared helpers. Refresh calls write the total through
 * SetCounter, pop up the change label and start a HideLater coroutine to take it away; Set calls
 * touch the counter alone. The amounts are read from UserDataManager or the installed rank score
 * at the time of the call, so the caller must have changed the saved amount first. Widgets are
 * bound by path once, and each may be missing.
 */
#include "flow/shell/UIGoldGem.h"

#include <nlohmann/json.hpp>

#include <string>

#include "data/save/UserDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/IRankScore.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UINumericChange.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"

void UIGoldGem::Load(const nlohmann::json& values) {
    if (auto it = values.find("goldSound"); it != values.end()) gold_.sound = eng::AudioClip::FromJson(*it);
    if (auto it = values.find("gemSound"); it != values.end()) gem_.sound = eng::AudioClip::FromJson(*it);
    gainColor_ = eng::ReadColor(values, "gainColor", gainColor_);
    spendColor_ = eng::ReadColor(values, "spendColor", spendColor_);
    if (auto it = values.find("rankPointSound"); it != values.end()) rank_.sound = eng::AudioClip::FromJson(*it);
}

// Paths are built from the group's root: "Gold" with "AddGold" and "Text_AddGold" gives
// "Gold/AddGold/Text_AddGold". The counter is looked up at the same path as the text because both
// components sit on one object.
void UIGoldGem::BindGroup(Group& g, const char* root, const char* text, const char* add, const char* addText,
                          const char* icon, const char* effect) {
    const eng::GameObject& self = gameObject();
    const std::string r = std::string(root) + "/";
    g.root = shell::BindObject(self, root);
    g.text = shell::Bind<eng::Text>(self, r + text);
    g.counter = shell::Bind<UINumericChange>(self, r + text);
    g.add = shell::BindObject(self, r + add);
    g.addText = shell::Bind<eng::Text>(self, r + add + "/" + addText);
    g.icon = shell::BindObject(self, r + icon);
    g.effect = shell::BindObject(self, r + effect);
}

void UIGoldGem::BindWidgets() {
    // Awake, OnEnable and Show each call this, so whichever comes first binds and the others
    // return at once.
    if (bound_) return;
    bound_ = true;
    BindGroup(rank_, "Rank", "Text_RankPoint", "AddRankPoint", "Text_AddRankPoint", "Icon_RankPoint",
              "Get_RankPointEffect");
    BindGroup(gold_, "Gold", "Text_Gold", "AddGold", "Text_AddGold", "Icon_Gold", "Get_GoldEffect");
    BindGroup(gem_, "Gem", "Text_Gem", "AddGem", "Text_AddGem", "Icon_Gem", "Get_GemEffect");
    audio_ = gameObject().GetComponent<eng::AudioSource>();
}

void UIGoldGem::Awake() {
    BindWidgets();
    for (Group* g : {&rank_, &gold_, &gem_})
        if (g->text) g->text->SetText("0");
    BindMessage("OnOpenGoldPopup", [this] { OnOpenGoldPopup(); });
    BindMessage("OnOpenGemPopup", [this] { OnOpenGemPopup(); });
}

// Starts with the change labels and effects hidden, whatever state they had in the content or when
// the display was last switched off.
void UIGoldGem::OnEnable() {
    BindWidgets();
    for (Group* g : {&rank_, &gold_, &gem_}) {
        shell::Show(g->add, false);
        shell::Show(g->effect, false);
    }
}

void UIGoldGem::OnDisable() {
    // On shutdown the saved data may go first; it must not be created anew just to fill a display
    // that is closing.
    if (!UserDataManager::CheckInstance()) return;
    const UserDataManager* data = UserDataManager::instance();
    // Puts the counters on the saved totals, so a display hidden in the middle of a count does not
    // keep a number from halfway.
    SetGold(data->GetGold());
    SetGem(data->GetGem());
}

const UIGoldGem::Group* UIGoldGem::GroupOf(int group) const {
    switch (group) {
        case kRank: return &rank_;
        case kGold: return &gold_;
        case kGem: return &gem_;
        // Callers pass plain ints; an unknown group becomes null, and the public getters below
        // turn that into false or null.
        default: return nullptr;
    }
}

// A counting animation cannot run on a hidden counter: there the number is written at once.
void UIGoldGem::SetCounter(Group& g, int amount) {
    if (!g.text) return;
    if (g.counter && g.text->gameObject().activeInHierarchy()) g.counter->SetNumber(amount);
    else g.text->SetText(std::to_string(amount));
}

void UIGoldGem::SetGold(int amount) { SetCounter(gold_, amount); }
void UIGoldGem::SetGem(int amount) { SetCounter(gem_, amount); }
void UIGoldGem::SetRankPoint(int amount) { SetCounter(rank_, amount); }

int UIGoldGem::RankScore() const {
    if (rankScore_) return rankScore_->GetMyScore();
    // The flag is mutable so that this const query can log the missing source once and not at
    // every refresh.
    if (!rankScoreMissingLogged_) {
        rankScoreMissingLogged_ = true;
        eng::Log::Error("UIGoldGem: no rank score source is installed");
    }
    return 0;
}

// `amount` is the new total and `addAmount` only the change shown beside it; the two are not
// added. With 800 gold left after spending 200, RefreshGold(-200) counts to 800 and shows "-200"
// in the spend colour, without effect or sound.
void UIGoldGem::Refresh(Group& g, int amount, int addAmount) {
    SetCounter(g, amount);
    shell::Show(g.add, true);
    if (g.addText) g.addText->SetColor(addAmount < 0 ? spendColor_ : gainColor_);
    if (addAmount < 0) {
        if (g.addText) g.addText->SetText(std::to_string(addAmount));
    } else {
        // Zero takes this branch too: it reads "+0" and plays the effect and sound of a gain.
        if (g.addText) g.addText->SetText("+" + std::to_string(addAmount));
        shell::Show(g.effect, true);
        if (audio_ && !g.sound.empty()) audio_->PlayOneShot(g.sound);
    }
    // Each change has its own timer: the first to end hides the label, even over a newer amount.
    if (gameObject().activeInHierarchy()) StartCoroutine(HideLater(g.add, g.effect));
}

void UIGoldGem::RefreshGold(int addAmount) { Refresh(gold_, UserDataManager::instance()->GetGold(), addAmount); }
void UIGoldGem::RefreshGem(int addAmount) { Refresh(gem_, UserDataManager::instance()->GetGem(), addAmount); }
void UIGoldGem::RefreshRankPoint(int addAmount) { Refresh(rank_, RankScore(), addAmount); }

// Takes the two objects and not the group, so one coroutine serves all three groups; shell::Show
// is called on them after the wait, whatever has been refreshed meanwhile.
eng::Task UIGoldGem::HideLater(eng::GameObject* add, eng::GameObject* effect) {
    co_await eng::Wait(kAddSeconds);
    shell::Show(add, false);
    shell::Show(effect, false);
}

void UIGoldGem::Show(bool rank, bool gold, bool gem) {
    BindWidgets();
    shell::Show(rank_.root, rank);
    shell::Show(gold_.root, gold);
    shell::Show(gem_.root, gem);
    // The roots are switched first, so SetCounter finds the hidden counter inactive and writes the
    // saved total at once. A group that stays visible is left alone, so its running count is not
    // disturbed.
    if (!gold) SetGold(UserDataManager::instance()->GetGold());
    if (!gem) SetGem(UserDataManager::instance()->GetGem());
}

bool UIGoldGem::GetShowState(int group) const {
    const Group* g = GroupOf(group);
    // Tells the group's own switch, not whether it can be seen: it stays true while a parent, such
    // as the whole display, is hidden.
    return g && g->root && g->root->activeSelf();
}

void UIGoldGem::OnOpenGoldPopup() {
    // enable_ starts false, so taps do nothing until the shell turns the buttons on.
    if (!enable_) return;
    if (UIPopupManager* popups = UIManager::instance()->GetPopup())
        popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kInfoWord);
}

// Both buttons open the same notice, as one text explains both currencies.
void UIGoldGem::OnOpenGemPopup() { OnOpenGoldPopup(); }

const eng::Text* UIGoldGem::counterText(int group) const {
    const Group* g = GroupOf(group);
    return g ? g->text : nullptr;
}
const eng::Text* UIGoldGem::addText(int group) const {
    const Group* g = GroupOf(group);
    return g ? g->addText : nullptr;
}
eng::GameObject* UIGoldGem::addLabel(int group) const {
    const Group* g = GroupOf(group);
    return g ? g->add : nullptr;
}
eng::GameObject* UIGoldGem::effect(int group) const {
    const Group* g = GroupOf(group);
    return g ? g->effect : nullptr;
}
