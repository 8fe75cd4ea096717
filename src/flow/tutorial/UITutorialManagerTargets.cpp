// The tutorial director's step table and the targets its steps point at: which control each
// pointer step lifts or copies, and the two battle steps of the attack lesson.
#include <algorithm>
#include <optional>
#include <string>

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpritePlacement.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "engine/util/Log.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/UITutorialManager.h"
#include "pages/worldtour/UIScrollItem_WorldTourRound.h"
#include "pages/worldtour/UIScrollView_WorldTourRound.h"

// The pointer steps: their wait, target and whether a tap on the target moves on by itself
// (false: the next step comes from another screen's event). Each shows its own word (WordCode).
bool UITutorialManager::PointerStep(int stepNo, Pointer& p) const {
    auto set = [&p](float wait, Aim aim, const Paths* path, bool runs) {
        p.wait = wait;
        p.aim = aim;
        p.path = path;
        p.setsRunNext = runs;
        return true;
    };
    switch (stepNo) {
        case 1: return set(kPointerWait, Aim::BlockerTap, nullptr, true);
        case 2:
            p.round = 1;
            return set(kPointerWait, Aim::RoundCopy, nullptr, true);
        case 3: return set(kPointerWait, Aim::Lift, &ButtonCharacterSelect, true);
        case 4: return set(kPointerWait, Aim::Lift, &ButtonPlay, false);
        case 8: return set(kPointerWait, Aim::Copy, &ButtonOpenChest, false);
        case 9: return set(kPointerWait, Aim::Copy, &ButtonOpenChest2, false);
        case 10: return set(kPointerWait, Aim::RewardSlot, nullptr, false);
        // The round the player has reached: round 2 after the lesson's round, and still a round
        // that can be started when the lesson's match was lost.
        case 11: return set(kPointerWait, Aim::RoundCopy, nullptr, true);
        case 12: return set(kPointerWait, Aim::Lift, &ButtonUpgrade, true);
        case 13: return set(kPointerWait, Aim::Lift, &ButtonSkillEquip, true);
        case 14:
            p.useArrow2 = true;
            return set(kPointerWait, Aim::Lift, &ButtonBack, true);
        case 101: return set(kPointerWait, Aim::Copy, &ButtonOpenChest2, false);
        case 102: return set(kPointerWait, Aim::RewardSlot, nullptr, false);
        case 103: return set(kPointerWait, Aim::RoundCopy, nullptr, true);
        case 104: return set(kPointerWait, Aim::Lift, &ButtonUpgrade, true);
        case 105: return set(kPointerWait, Aim::Lift, &ButtonUpgradeWeapon, false);
        case 201: return set(kLeagueWait, Aim::BlockerTap, nullptr, true);
        case 202: return set(kLeagueWait, Aim::Lift, &ButtonMode3, true);
        case 203: return set(kPointerWait, Aim::BlockerTap, nullptr, true);
        default: return false;
    }
}

// A control of another screen by its path; only a shown one can be pointed at.
eng::GameObject* UITutorialManager::Control(const Paths& paths) const {
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        eng::GameObject* g = world().Find(path);
        if (g && g->activeInHierarchy()) return g;
    }
    return nullptr;
}

eng::GameObject* UITutorialManager::RoundCopySource() const {
    eng::GameObject* list = Control(WorldTourRound);
    auto* rounds = list ? list->GetComponent<UIScrollView_WorldTourRound>() : nullptr;
    return rounds ? rounds->GetStartEnableRound() : nullptr;
}

void UITutorialManager::SetUpTarget(const Pointer& p) {
    if (p.aim == Aim::BlockerTap || !ButtonParent) return;
    eng::WeakRef<UITutorialManager> self(this);
    auto tap = [self] {
        if (UITutorialManager* t = self.get()) t->OnClickButtonCallback();
    };
    eng::GameObject* shown = nullptr;
    switch (p.aim) {
        case Aim::Lift: {
            eng::GameObject* control = p.path ? Control(*p.path) : nullptr;
            if (target_.Lift(control, *ButtonParent, tap)) shown = control;
            break;
        }
        case Aim::RewardSlot: {
            UIPopupManager* popups = UIManager::IsInstance() ? UIManager::instance()->GetPopup() : nullptr;
            eng::GameObject* slot = popups ? popups->GetChestOpen2RewardItem() : nullptr;
            if (slot && slot->activeInHierarchy() && target_.Lift(slot, *ButtonParent, tap)) shown = slot;
            break;
        }
        case Aim::Copy: {
            eng::GameObject* control = p.path ? Control(*p.path) : nullptr;
            if (control) shown = target_.Copy(world(), control, *ButtonParent, control->lossyScale(), false, tap);
            break;
        }
        case Aim::RoundCopy: {
            eng::GameObject* source = RoundCopySource();
            const int roundNo = p.round > 0 ? p.round : UserDataManager::instance()->GetCurrentWorldTourRoundNo();
            const TableWorldTourInfo* row = TableManager::instance()->WorldTourList.Find(roundNo);
            if (!source || !row) break;
            // The copy is a round item of its own: its tap starts its round as the item's does.
            // It covers the item exactly, or the item's own number and star show around it.
            eng::GameObject* copy = target_.Copy(world(), source, *ButtonParent, source->lossyScale(), true, tap);
            auto* item = copy ? copy->GetComponent<UIScrollItem_WorldTourRound>() : nullptr;
            if (!item) {
                target_.PutBack();
                break;
            }
            item->InitItem(*row);
            item->SetSelect(true);
            shown = copy;
            break;
        }
        default: break;
    }
    if (!shown) {
        // Never a crash and never a trap: the step goes on with a tap anywhere.
        targetMissing_ = true;
        eng::Log::Warning("UITutorialManager: step " + std::to_string(step) +
                          " has nothing to point at; a tap on the screen goes on");
        return;
    }
    PointAt(shown, p.useArrow2);
}

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

eng::Rect Inflated(const eng::Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

eng::Rect Clipped(const eng::Rect& r, const eng::Rect& clip) {
    const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const float x1 = std::min(r.xMax(), clip.xMax()), y1 = std::min(r.yMax(), clip.yMax());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// Something drawn on the screen, in drawing order, as much of it as its masks let show.
struct Drawn {
    eng::Rect rect;
    float area = 0;     // its whole size, masks aside
    bool text = false;  // words, or a fighter's model: always read
    bool cover = false; // an opaque picture: what it covers whole is hidden
};

bool HoldsModel(const eng::GameObject& g) {
    for (const auto& ch : g.children())
        if (ch->activeInHierarchy() && !ch->GetComponent<eng::RectTransform>() &&
            ch->GetComponentInChildren<eng::SpriteRenderer>())
            return true;
    return false;
}

void Collect(const eng::GameObject& g, const eng::GameObject* root, const eng::GameObject* skip,
             std::optional<eng::Rect> clip, std::vector<Drawn>& out) {
    if (!g.activeInHierarchy() || &g == skip) return;
    if (&g != root && g.GetComponent<eng::UiRoot>()) return;  // drawn in its own order
    auto* rt = g.GetComponent<eng::RectTransform>();
    if (rt) {
        const eng::Rect whole = rt->WorldRect();
        const eng::Rect shown = clip ? Clipped(whole, *clip) : whole;
        const float area = whole.width * whole.height;
        if (shown.width > 0 && shown.height > 0) {
            for (const auto& c : g.components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const eng::Image*>(c.get()); image && image->color().a > 0.01f)
                    out.push_back({shown, area, false, image->color().a >= 0.9f});
                else if (auto* text = dynamic_cast<const eng::Text*>(c.get());
                         text && !text->text().empty() && text->color().a > 0.01f)
                    out.push_back({shown, area, true, false});
            }
            if (HoldsModel(g)) out.push_back({shown, area, true, false});
        }
        if (auto* mask = g.GetComponent<eng::RectMask>(); mask && mask->isActiveAndEnabled())
            clip = clip ? Clipped(*clip, whole) : whole;
    }
    for (const auto& ch : g.children()) Collect(*ch, root, skip, clip, out);
}

// The sprites the cameras draw (fighters, the stage), in the UI's space: under every UI root.
void CollectSprites(const eng::World& world, std::vector<Drawn>& out) {
    const eng::UiView ui = eng::UiView::Of(world);
    std::vector<eng::Camera*> cameras;
    for (eng::Camera* c : world.FindObjectsOfType<eng::Camera>())
        if (c->isActiveAndEnabled() && c != ui.camera()) cameras.push_back(c);
    for (const eng::SpriteRenderer* s : world.FindObjectsOfType<eng::SpriteRenderer>()) {
        const eng::GameObject& g = s->gameObject();
        if (!s->isActiveAndEnabled() || !g.activeInHierarchy() || s->color().a <= 0.01f) continue;
        bool inUi = false;
        for (const eng::GameObject* p = &g; p && !inUi; p = p->parent()) inUi = p->GetComponent<eng::UiRoot>();
        if (inUi) continue;
        for (const eng::Camera* cam : cameras) {
            if (!cam->Sees(g.layer())) continue;
            const eng::Vec3 at = cam->WorldToScreenPoint(g.position());
            const eng::SpriteDraw d = eng::PlaceSprite(*s, cam->PixelsPerUnit(), {at.x, at.y});
            const eng::Vec2 centre = ui.FromScreen({at.x, at.y});
            const float w = d.rect.w / ui.pixelsPerUnit(), h = d.rect.h / ui.pixelsPerUnit();
            if (!(w > 0.5f) || !(h > 0.5f)) continue;
            out.push_back({{centre.x - w / 2, centre.y - h / 2, w, h}, w * h, false, false});
            break;
        }
    }
}

}  // namespace

// What the player reads on the screen now, under the tutorial's own layer: every text, fighter
// and picture no bigger than `largestPicture`, where it shows (outside the masks and the opaque
// panels drawn over it nothing shows).
std::vector<eng::Rect> UITutorialManager::ReadOnScreen(float largestPicture) const {
    std::vector<Drawn> drawn;
    CollectSprites(world(), drawn);
    for (const eng::UiRoot* root : eng::UiRoot::RootsInDrawOrder(world()))
        Collect(root->gameObject(), &root->gameObject(), &gameObject(), std::nullopt, drawn);
    std::vector<eng::Rect> read;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        if (!d.text && d.area > largestPicture) continue;  // a panel behind
        bool hidden = false;
        for (size_t j = i + 1; j < drawn.size() && !hidden; ++j)
            hidden = drawn[j].cover && drawn[j].area > largestPicture && Inside(d.rect, drawn[j].rect);
        if (!hidden) read.push_back(d.rect);
    }
    return read;
}

// The edges of the big opaque panels on screen (a popup's frame, a page's map): a box laid
// across one reads as if it had slipped off its panel.
std::vector<eng::Rect> UITutorialManager::PanelEdges(float smallestPanel) const {
    std::vector<Drawn> drawn;
    for (const eng::UiRoot* root : eng::UiRoot::RootsInDrawOrder(world()))
        Collect(root->gameObject(), &root->gameObject(), &gameObject(), std::nullopt, drawn);
    std::vector<eng::Rect> edges;
    const float w = 2;
    for (const Drawn& d : drawn) {
        if (!d.cover || d.area < smallestPanel) continue;
        const eng::Rect& r = d.rect;
        edges.push_back({r.x - w, r.y, 2 * w, r.height});
        edges.push_back({r.xMax() - w, r.y, 2 * w, r.height});
        edges.push_back({r.x, r.y - w, r.width, 2 * w});
        edges.push_back({r.x, r.yMax() - w, r.width, 2 * w});
    }
    return edges;
}

namespace {

bool CoversAny(const eng::Rect& at, const std::vector<eng::Rect>& read) {
    for (const eng::Rect& r : read)
        if (Overlap(r, at)) return true;
    return false;
}

// The place nearest `preferred` (a centre) where a box of that size covers none of `read`, kept
// `gap` clear of it and inside `screen`; none if there is no such place.
std::optional<eng::Vec2> FreePlace(const eng::Rect& screen, eng::Vec2 size, eng::Vec2 preferred,
                                   const std::vector<eng::Rect>& read, float gap) {
    auto boxAt = [&](eng::Vec2 c) { return eng::Rect{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}; };
    const float step = 8;
    const float x0 = screen.x + gap + size.x / 2, x1 = screen.xMax() - gap - size.x / 2;
    const float y0 = screen.y + gap + size.y / 2, y1 = screen.yMax() - gap - size.y / 2;
    if (x0 > x1 || y0 > y1) return std::nullopt;
    std::vector<eng::Vec2> places;
    places.push_back({std::clamp(preferred.x, x0, x1), std::clamp(preferred.y, y0, y1)});
    for (float x = x0; x <= x1; x += step)
        for (float y = y0; y <= y1; y += step) places.push_back({x, y});
    auto distance = [&](eng::Vec2 c) {
        const float dx = c.x - preferred.x, dy = c.y - preferred.y;
        return dx * dx + dy * dy;
    };
    std::stable_sort(places.begin(), places.end(),
                     [&](eng::Vec2 a, eng::Vec2 b) { return distance(a) < distance(b); });
    for (eng::Vec2 c : places)
        if (!CoversAny(Inflated(boxAt(c), gap), read)) return c;
    return std::nullopt;
}

}  // namespace

// The text box goes where it covers nothing the player reads, nor the control and its pointer:
// the wide box at `preferred` when that is clear, else the nearest clear place of the first of
// its shapes that has one. With no clear place at all it stays wide at `preferred`.
void UITutorialManager::PlaceText(eng::Vec2 preferred, const std::vector<eng::Rect>& keepClear) {
    if (!Description || !ButtonParent) return;
    auto* box = Description->GetComponent<eng::RectTransform>();
    auto* layer = ButtonParent->GetComponent<eng::RectTransform>();
    if (!box || !layer) return;
    if (TextBoxSizes.empty()) TextBoxSizes.push_back(box->sizeDelta());
    const eng::Rect screen = layer->WorldRect();
    std::vector<eng::Rect> read = ReadOnScreen(kLargestReadPicture);
    read.insert(read.end(), keepClear.begin(), keepClear.end());
    for (const eng::Rect& edge : PanelEdges(kLargestReadPicture)) read.push_back(edge);
    eng::Vec2 size = TextBoxSizes.front();
    eng::Vec2 at = preferred;
    for (eng::Vec2 shape : TextBoxSizes)
        if (auto place = FreePlace(screen, shape, preferred, read, kTextGap)) {
            size = shape;
            at = *place;
            break;
        }
    // The frame, its fill and the words keep their margins at every size.
    const eng::Vec2 frame = box->sizeDelta();
    auto resize = [&](eng::GameObject* part) {
        auto* rt = part ? part->GetComponent<eng::RectTransform>() : nullptr;
        if (rt) rt->SetSizeDelta(size - (frame - rt->sizeDelta()));
    };
    resize(Description->FindChild("Fill"));
    resize(Description->FindChild("DescText"));
    box->SetSizeDelta(size);
    // The box is placed by its centre, in the layer's world space.
    const eng::Vec2 offset = box->WorldRect().center() - Description->position().xy();
    Description->SetPosition({at.x - offset.x, at.y - offset.y, Description->position().z});
}

namespace {

bool Within(const eng::GameObject* g, const eng::GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// Whether a pointer drawn at `at` would cover something the player reads: a text or a picture on
// screen, not the control it points at, not the tutorial's own layer, not a panel behind it all.
bool CoversSomething(const eng::World& world, const eng::Rect& at, const eng::GameObject* target,
                     const eng::GameObject* layer) {
    auto covered = [&](const eng::Component& c, float alpha) {
        const eng::GameObject& g = c.gameObject();
        if (!c.isActiveAndEnabled() || !g.activeInHierarchy() || alpha <= 0.01f) return false;
        if (Within(&g, target) || Within(&g, layer)) return false;
        auto* rt = g.GetComponent<eng::RectTransform>();
        if (!rt) return false;
        const eng::Rect r = rt->WorldRect();
        return Overlap(r, at) && r.width * r.height < 4 * at.width * at.height;
    };
    for (const eng::Text* t : world.FindObjectsOfType<eng::Text>())
        if (!t->text().empty() && covered(*t, t->color().a)) return true;
    for (const eng::Image* i : world.FindObjectsOfType<eng::Image>())
        if (covered(*i, i->color().a)) return true;
    return false;
}

}  // namespace

void UITutorialManager::PointAt(eng::GameObject* target, bool useArrow2) {
    if (!target) return;
    auto* box = target->GetComponent<eng::RectTransform>();
    const eng::Rect goal = box ? box->WorldRect() : eng::Rect{target->position().x, target->position().y, 0, 0};
    // A pointer's picture touches the control's edge: the down arrow over its top, the left arrow
    // beside its right. The step's own pointer unless it would cover something the other does not.
    struct Place {
        eng::GameObject* arrow;
        eng::Vec3 at;
        eng::Rect drawn;
    };
    auto place = [&](eng::GameObject* arrow, bool beside) -> std::optional<Place> {
        eng::GameObject* image = arrow ? arrow->FindChild("Image") : nullptr;
        auto* rt = image ? image->GetComponent<eng::RectTransform>() : nullptr;
        if (!rt) return std::nullopt;
        const eng::Rect r = rt->rect();
        const eng::Vec3 offset = image->localPosition();
        const float gap = 4;
        eng::Vec3 at = arrow->position();
        if (beside) {
            at.x = goal.xMax() + gap - r.x - offset.x;
            at.y = goal.center().y - offset.y;
        } else {
            at.x = goal.center().x - offset.x;
            at.y = goal.yMax() + gap - r.y - offset.y;
        }
        return Place{arrow, at, {at.x + offset.x + r.x, at.y + offset.y + r.y, r.width, r.height}};
    };
    auto first = place(useArrow2 ? Arrow02 : Arrow01, useArrow2);
    auto other = place(useArrow2 ? Arrow01 : Arrow02, !useArrow2);
    if (!first) return;
    Place chosen = *first;
    if (other && CoversSomething(world(), first->drawn, target, ButtonParent) &&
        !CoversSomething(world(), other->drawn, target, ButtonParent))
        chosen = *other;
    chosen.arrow->SetPosition(chosen.at);
    shell::Show(chosen.arrow, true);
    // The pointer and the text stay over the control they point at, the text in the other half
    // of the screen so that it never covers the control.
    chosen.arrow->SetAsLastSibling();
    if (Description) {
        Description->SetAsLastSibling();
        const eng::Vec3 centre = ButtonParent ? ButtonParent->position() : eng::Vec3{};
        const float y = goal.center().y < centre.y ? kTextOffsetY : -kTextOffsetY;
        PlaceText({centre.x, centre.y + y}, {goal, chosen.drawn});
    }
}

// Step 5: the battle stands still until the attack button is tapped.
void UITutorialManager::EnterAttackLesson() {
    SetBlocker(kClearAlpha);
    ShowText(WordCode(5));
    SetBlocker(kDimAlpha);
    eng::WeakRef<UITutorialManager> self(this);
    eng::GameObject* attack = Control(ButtonAttack);
    if (!ButtonParent || !target_.Lift(attack, *ButtonParent, [self] {
            if (UITutorialManager* t = self.get()) t->OnClickButtonCallback();
        })) {
        // Without its button the lesson cannot be taken: the match goes on unfrozen.
        eng::Log::Warning("UITutorialManager: no attack button to point at; the lesson is skipped");
        targetMissing_ = true;
        runNext = true;
        return;
    }
    PointAt(attack, false);
    runNext = true;
    world().time().SetTimeScale(0);
}

// Step 6: normal time, and only the two attack buttons answer for the rest of the match.
void UITutorialManager::EnterFreeAttack() {
    world().time().SetTimeScale(1);
    if (ButtonParent) {
        target_.Lift(Control(ButtonAttackRed), *ButtonParent, nullptr);
        target_.Lift(Control(ButtonAttackBlue), *ButtonParent, nullptr);
    }
    SetBlocker(kClearAlpha);
}
