/*
 * Draws a reward tile with its icon and amount, and optionally stars and a card gauge, and
 * animates cards leaving it or filling it. SetInfoGoldGem or SetInfoCharacter comes first, since
 * the animations work on the amount and gauge values these store. StartAttach runs Fly, which
 * counts itemAmount down in batches and has CreateCopyItem launch a copy of the tile for each;
 * FlyCopy moves it to the target, keeps it in spareCopies_ for reuse and reports the landing.
 * AccuireCard is separate: Fill raises this tile's own gauge in steps.
 */
#include "popups/cards/UIRoulettItem.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/TweenCurve.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/types/GameItemType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"

namespace {

constexpr float kMaxFlyTerm = 0.2f;
constexpr float kMaxFillTerm = 0.1f;
constexpr float kFillSeconds = 3.0f;

std::string Times(int amount) { return "x" + std::to_string(amount); }

}  // namespace

// Larger amounts leave in larger batches to hold down the number of copies: 50 cards go in twos as
// 25 copies, 60 in fives as 12, 200 in tens as 20.
int UIRoulettItem::FlyBatch(int itemAmount) {
    if (itemAmount > 100) return 10;
    if (itemAmount > 50) return 5;
    if (itemAmount > 10) return 2;
    return 1;
}

// Fewer cards than one batch would divide by zero: such an amount leaves in one term.
float UIRoulettItem::FlyTerm(float cardCreateTerm, int itemAmount) {
    // Spreads cardCreateTerm over the batches: 60 cards make 12 batches, so a term of 1.2 s gives
    // 0.1 s between them, while 3 cards would give 0.4 s and are held to 0.2 s.
    const int batches = std::max(1, itemAmount / FlyBatch(itemAmount));
    return std::min(kMaxFlyTerm, cardCreateTerm / static_cast<float>(batches));
}

int UIRoulettItem::FillStep(int addAmount) {
    if (addAmount > 100) return 100;
    if (addAmount > 50) return 10;
    if (addAmount > 10) return 5;
    return 1;
}

float UIRoulettItem::FillTerm(int addAmount) {
    // The cap rules up to 3099 cards: 60 cards make 6 steps of 10, and 3 s over 6 is 0.5, cut to
    // 0.1. From 3100 cards, which make 31 steps of 100, the share of about 0.097 s takes over.
    const int steps = std::max(1, addAmount / FillStep(addAmount));
    return std::min(kMaxFillTerm, kFillSeconds / static_cast<float>(steps));
}

void UIRoulettItem::Load(const nlohmann::json& values) {
    CardCreateTerm = values.value("CardCreateTerm", CardCreateTerm);
    cardCharactetScale = ReadTweenVec3(values, "cardCharactetScale", cardCharactetScale);
    cardWeaponScale = ReadTweenVec3(values, "cardWeaponScale", cardWeaponScale);
    cardSkillScale = ReadTweenVec3(values, "cardSkillScale", cardSkillScale);
    cardCharacterSpeed = values.value("cardCharacterSpeed", cardCharacterSpeed);
    cardWeaponSpeed = values.value("cardWeaponSpeed", cardWeaponSpeed);
    cardSkillSpeed = values.value("cardSkillSpeed", cardSkillSpeed);
}

void UIRoulettItem::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    GoldGem = shell::BindObject(g, "GoldGem");
    Goods = shell::BindObject(g, "GoldGem/Goods");
    GoldGemAmount = shell::Bind<eng::Text>(g, "GoldGem/GoldGemAmount");
    Character = shell::BindObject(g, "Character");
    CharacterIcon = shell::Bind<eng::Image>(g, "Character/CharacterIcon");
    CharacterAmount = shell::Bind<eng::Text>(g, "Character/CharacterAmount");
    Weapon = shell::BindObject(g, "Weapon");
    WeaponIcon = shell::Bind<eng::Image>(g, "Weapon/WeaponIcon");
    WeaponAmount = shell::Bind<eng::Text>(g, "Weapon/WeaponAmount");
    Skill = shell::BindObject(g, "Skill");
    SkillIcon = shell::Bind<eng::Image>(g, "Skill/SkillIcon");
    SkillAmount = shell::Bind<eng::Text>(g, "Skill/SkillAmount");
    Level = shell::BindObject(g, "Level");
    StarTurnOnAvailableList = cards::CollectStars(shell::BindObject(g, "Level/startTurnOn"));
    CardGauge = shell::BindObject(g, "CardGauge");
    currentAmount = shell::Bind<eng::Text>(g, "CardGauge/currentAmount");
    currentFillAmount = shell::Bind<eng::Image>(g, "CardGauge/currentFillAmount");
    upgradeEnable = shell::BindObject(g, "CardGauge/upgradeEnable");
    New = shell::BindObject(g, "New");
}

void UIRoulettItem::Awake() { BindWidgets(); }

// Unscaled, so the flights and the gauge keep moving while game time is slowed or stopped.
double UIRoulettItem::Now() const { return world().time().unscaledTime(); }

// Fly lowers itemAmount and Fill draws the gauge, so both must end before new contents are set.
// Flights of copies already launched are not stopped here.
void UIRoulettItem::StopAnimations() {
    fly_.Stop();
    fill_.Stop();
}

void UIRoulettItem::SetInfoGoldGem(int /*resType*/, int amount, const std::string& goodsName) {
    BindWidgets();
    StopAnimations();
    shell::Show(GoldGem, true);
    shell::Show(Character, false);
    shell::Show(Weapon, false);
    shell::Show(Skill, false);
    if (Goods) UIGoodsList::instance()->SetGoodsItem(Goods, goodsName);
    if (GoldGemAmount) GoldGemAmount->SetText(Times(amount));
    itemAmount = amount;
    ChangeAmountText = GoldGemAmount;
    shell::Show(Level, false);
    shell::Show(CardGauge, false);
    shell::Show(New, false);
    isMaxLv = false;
}

// The type is a GameItemType as a number. With useLevelUI false the tile shows icon and amount and
// the save is not consulted; the flying copies are filled that way.
void UIRoulettItem::SetInfoCharacter(int type, int index, int amount, bool useLevelUI) {
    BindWidgets();
    StopAnimations();
    itemType = type;
    itemIndex = index;
    shell::Show(Level, useLevelUI);
    shell::Show(CardGauge, useLevelUI);
    shell::Show(New, false);
    shell::Show(GoldGem, false);
    isMaxLv = false;

    const auto kind = static_cast<GameItemType>(type);
    const bool isCharacter = kind == GameItemType::character || kind == GameItemType::newCharacter;
    const bool isWeapon = kind == GameItemType::weapon;
    const bool isSkill = kind == GameItemType::skill;
    shell::Show(Character, isCharacter);
    shell::Show(Weapon, isWeapon);
    shell::Show(Skill, isSkill);
    const TableManager* tables = TableManager::instance();
    eng::Image* icon = nullptr;
    std::string sprite;
    ChangeAmountText = nullptr;
    if (isCharacter) {
        icon = CharacterIcon;
        sprite = tables->GetCharacterUI(index);
        ChangeAmountText = CharacterAmount;
    } else if (isWeapon) {
        icon = WeaponIcon;
        sprite = tables->GetWeaponUI(index);
        ChangeAmountText = WeaponAmount;
    } else if (isSkill) {
        icon = SkillIcon;
        sprite = tables->GetSkillUI(index);
        ChangeAmountText = SkillAmount;
    }
    if (icon) icon->SetSprite(sprite);
    if (ChangeAmountText) ChangeAmountText->SetText(Times(amount));
    itemAmount = amount;
    if (!useLevelUI) return;

    UserDataManager* data = UserDataManager::instance();
    bool owned = false;
    cards::Gauge gauge;
    // Generic because the three level lists have different row types. The owned flag has to be set
    // before the call, since an item not owned is measured as count 0 at level 0, whatever is
    // passed.
    auto measure = [&](const auto* list, int count, int lv) {
        if (owned) {
            myCount = count;
            myLv = lv;
        } else {
            myCount = 0;
            myLv = 0;
        }
        gauge = cards::GaugeOf(myCount, myLv, list, " / ");
        isMaxLv = owned && gauge.isMax;
        // A level list without even a first row has nothing to count towards.
        UpgradeAmount = gauge.isMax ? 0 : gauge.need;
    };
    if (isCharacter) {
        const UserCharacterInfo* c = data->GetCharacterInfo(index);
        owned = c != nullptr;
        measure(tables->CharacterUpgradeList.Find(index), c ? c->amount : 0, c ? c->lv : 0);
    } else if (isWeapon) {
        const UserCharacterInfo* c = data->GetCharacterInfo(index);
        const TableCharacterInfo* row = tables->GetCharacterInfo(index);
        owned = c != nullptr;
        measure(row ? tables->WeaponList.Find(row->WeaponNo) : nullptr, c ? c->weaponAmount : 0, c ? c->weaponLv : 0);
    } else if (isSkill) {
        const UserSkillInfo* s = data->GetSkillInfo(index);
        owned = s != nullptr;
        measure(tables->SkillList.Find(index), s ? s->amount : 0, s ? s->lv : 0);
    }
    shell::Show(New, !owned);
    cards::SetGauge(currentAmount, currentFillAmount, gauge);
    shell::Show(upgradeEnable, !gauge.isMax && gauge.enough);
    if (isMaxLv) shell::Show(upgradeEnable, false);
    cards::ShowStars(StarTurnOnAvailableList, myLv);
}

void UIRoulettItem::StartAttach(eng::GameObject* target, Landed finish) {
    // Cards that have not left yet are still in itemAmount, so a second call sends the rest to the
    // new target.
    fly_.Stop();
    if (itemAmount <= 0) return;  // an empty tile flies nothing
    fly_ = StartCoroutine(Fly(eng::WeakRef<eng::GameObject>(target), std::move(finish)));
}

eng::Task UIRoulettItem::Fly(eng::WeakRef<eng::GameObject> target, Landed finish) {
    const int batch = FlyBatch(itemAmount);
    const float term = FlyTerm(CardCreateTerm, itemAmount);
    double last = Now();
    double accumulated = 0;
    while (itemAmount > 0) {
        co_await eng::NextFrame();
        const double now = Now();
        accumulated += now - last;
        last = now;
        if (accumulated <= term) continue;
        // Subtracting the term instead of resetting to zero carries the surplus over and keeps the
        // average pace. With a term of 0.08 s and frames of 0.05 s, the second frame reaches 0.10,
        // releases a batch and leaves 0.02.
        accumulated -= term;
        int leaving = batch;
        itemAmount -= batch;
        // The last batch may be short: with 1 card left and a batch of 2, itemAmount falls to -1,
        // leaving becomes 1 and itemAmount goes back to 0.
        if (itemAmount < 0) {
            leaving += itemAmount;
            itemAmount = 0;
        }
        if (ChangeAmountText) ChangeAmountText->SetText(Times(itemAmount));
        CreateCopyItem(target.get(), finish, leaving);
    }
}

void UIRoulettItem::CreateCopyItem(eng::GameObject* target, Landed finish, int amount) {
    eng::GameObject* parent = gameObject().parent();
    eng::GameObject* copy = nullptr;
    // Spares are weak references, so entries whose object is gone are discarded until a live one
    // turns up; with none left the tile itself is cloned.
    while (!spareCopies_.empty() && !copy) {
        copy = spareCopies_.back().get();
        spareCopies_.pop_back();
    }
    if (copy) copy->SetParent(parent);
    else copy = eng::Templates::Clone(world(), gameObject(), parent);
    if (!copy) return;
    copy->SetName(gameObject().name() + "_Copy");
    copy->SetLocalPosition(gameObject().localPosition());
    copy->SetLocalScale(gameObject().localScale());
    copy->SetActive(true);
    copy->SetAsFirstSibling();
    if (auto* tile = copy->GetComponent<UIRoulettItem>()) {
        tile->isCopy_ = true;
        tile->SetInfoCharacter(itemType, itemIndex, amount, false);
        shell::Show(tile->New, false);
    }
    eng::Vec3 endScale = copy->localScale();
    float speed = 1;
    // A type without a case, such as newCharacter, keeps the tile's scale and takes one second to
    // fly.
    switch (static_cast<GameItemType>(itemType)) {
        case GameItemType::character: endScale = cardCharactetScale; speed = cardCharacterSpeed; break;
        case GameItemType::weapon: endScale = cardWeaponScale; speed = cardWeaponSpeed; break;
        case GameItemType::skill: endScale = cardSkillScale; speed = cardSkillSpeed; break;
        default: break;
    }
    // Counted before the start, because a flight of zero length reaches its decrement without
    // waiting for a frame.
    ++inFlight_;
    // The flight is owned by the tile, not the fly: copies in the air land even when the tile
    // is given new contents.
    StartCoroutine(FlyCopy(copy, eng::WeakRef<eng::GameObject>(target), endScale, speed, std::move(finish), amount));
}

eng::Task UIRoulettItem::FlyCopy(eng::WeakRef<eng::GameObject> copy, eng::WeakRef<eng::GameObject> target,
                                 eng::Vec3 endScale, float speed, Landed finish, int amount) {
    // Speed is flights per second: 2 means half a second, and 0 or less lands on the first pass.
    const float seconds = speed > 0 ? 1.0f / speed : 0.0f;
    const eng::Vec3 from = copy ? copy->position() : eng::Vec3{};
    // Both ends are fixed at the start, so a target that moves is not followed. Without a target
    // the copy stays where it is and still reports its landing.
    const eng::Vec3 to = target ? target->position() : from;
    const eng::Vec3 scaleFrom = copy ? copy->localScale() : eng::Vec3{1, 1, 1};
    const double start = Now();
    for (;;) {
        const float t = seconds > 0 ? std::min(1.0f, static_cast<float>((Now() - start) / seconds)) : 1.0f;
        if (eng::GameObject* c = copy.get()) {
            c->SetPosition(from + (to - from) * t);
            c->SetLocalScale(scaleFrom + (endScale - scaleFrom) * t);
        }
        if (t >= 1) break;
        co_await eng::NextFrame();
    }
    --inFlight_;
    if (eng::GameObject* c = copy.get()) {
        c->SetActive(false);
        spareCopies_.push_back(copy);
    }
    // The callback comes last, after the copy is hidden and stored as a spare, and it runs even if
    // the copy is gone, so the cards still count.
    if (finish) finish(amount);
}

void UIRoulettItem::AccuireCard(int current, int addAmount) {
    fill_.Stop();
    // A negative amount counts as 0: the bar is set for the current count and no step follows.
    fill_ = StartCoroutine(Fill(current, std::max(0, addAmount)));
}

eng::Task UIRoulettItem::Fill(int from, int addAmount) {
    const int need = isMaxLv ? 0 : UpgradeAmount;
    // A step that asks for no cards counts towards nothing: an empty bar and no mark, as at rest.
    auto redraw = [&](int count) {
        if (isMaxLv) {
            if (currentAmount) currentAmount->SetText(std::to_string(count) + "/MAX");
            if (currentFillAmount) currentFillAmount->SetFillAmount(1);
            return;
        }
        const float fill = need > 0 ? std::min(1.0f, static_cast<float>(count) / static_cast<float>(need)) : 0.0f;
        if (currentFillAmount) currentFillAmount->SetFillAmount(fill);
        if (need > 0 && fill >= 1) shell::Show(upgradeEnable, true);
        if (currentAmount) currentAmount->SetText(std::to_string(count) + "/" + std::to_string(need));
    };
    // The bar jumps to the starting count at once; the number label waits for the first step.
    if (isMaxLv) {
        if (currentFillAmount) currentFillAmount->SetFillAmount(1);
    } else {
        const float fill = need > 0 ? std::min(1.0f, static_cast<float>(from) / static_cast<float>(need)) : 0.0f;
        if (currentFillAmount) currentFillAmount->SetFillAmount(fill);
        if (need > 0 && fill >= 1) shell::Show(upgradeEnable, true);
    }
    const int step = FillStep(addAmount);
    const float term = FillTerm(addAmount);
    int added = 0;
    double last = Now();
    double accumulated = 0;
    while (added < addAmount) {
        co_await eng::NextFrame();
        const double now = Now();
        accumulated += now - last;
        last = now;
        if (accumulated <= term) continue;
        accumulated -= term;
        // The last step is cut to what remains: from 3 with 12 added, the steps of 5 show 8, 13
        // and 15, and with a need of 10 the bar goes to 0.8 and then stays full.
        added = std::min(added + step, addAmount);
        redraw(from + added);
    }
}
