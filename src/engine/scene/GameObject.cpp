#include "engine/scene/GameObject.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/scene/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    ++world_->hierarchyVersion_;  // paths found by name may now lead elsewhere
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    PropagateActive(parentActive);
}

void GameObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& c : components_) c->RefreshActiveAndEnabled();  // before any hook runs
    if (now) {
        // Awake and OnEnable run for this object's components, then for the children.
        for (size_t i = 0; i < components_.size(); ++i) world_->Activate(*components_[i]);
    } else {
        for (size_t i = 0; i < components_.size(); ++i) world_->Deactivate(*components_[i]);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(now);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->world_ = world_;
    components_.push_back(std::move(c));
    if (destroyed_) {
        // Added to an object already torn down: it never runs, and the frame loop never
        // holds it, so nothing touches it once the object's memory goes.
        raw->destroyed_ = true;
        raw->RefreshActiveAndEnabled();
        raw->Expire();
        return raw;
    }
    raw->RefreshActiveAndEnabled();
    world_->Register(*raw);
    return raw;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    std::unique_ptr<GameObject> self = world_->Detach(*this);
    ++world_->hierarchyVersion_;
    parent_ = parent;
    if (parent) parent->children_.push_back(std::move(self));
    else world_->AdoptRoot(std::move(self));
    ++transformStamp_;
    LocalTransformChanged(kAllWorld, kAllWorld);  // before any hook can read them
    PropagateActive(parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->mutableRoots();
    const int from = GetSiblingIndex();
    if (from < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    ++world_->hierarchyVersion_;
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->destroyed_) continue;
        if (ch->name_ == head) {
            if (slash == std::string_view::npos) return ch.get();
            if (auto* found = ch->FindChild(path.substr(slash + 1))) return found;
        }
    }
    if (slash == std::string_view::npos) {
        for (auto& ch : children_)
            if (auto* found = ch->FindChild(path)) return found;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

namespace {
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Setting a value to the very bits it holds changes no result, so it keeps the world values.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
}  // namespace

void GameObject::SetLocalPosition(Vec3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    ++transformStamp_;
    LocalTransformChanged(kWorldPosition, kWorldPosition);
}

void GameObject::SetLocalScale(Vec3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    ++transformStamp_;
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
    inverseScale_ = {inv(s.x), inv(s.y), inv(s.z)};
    LocalTransformChanged(kWorldScale, kWorldScale | kWorldPosition);
}

void GameObject::SetLocalRotation(float degrees) {
    if (SameBits(degrees, localRotation_)) return;
    localRotation_ = degrees;
    ++transformStamp_;
    localTrigDue_ = true;
    LocalTransformChanged(kWorldRotation, kWorldRotation | kWorldPosition);
}

void GameObject::LocalTransformChanged(uint8_t own, uint8_t below) {
    worldKept_ &= static_cast<uint8_t>(~own);
    // Asked here rather than in the call: most children of a moving object keep nothing.
    for (auto& ch : children_)
        if (ch->worldKeptBelow_ & below) ch->DropWorldValues(below);
    // What no descendant keeps any more, this object no longer keeps below unless it keeps it itself.
    worldKeptBelow_ &= static_cast<uint8_t>(~(below & ~worldKept_));
}

void GameObject::DropWorldValues(uint8_t kinds) {
    const uint8_t kept = worldKeptBelow_ & kinds;
    if (!kept) return;  // nothing of these kinds kept here or below
    if (worldKept_ & kept) ++transformStamp_;
    worldKept_ &= static_cast<uint8_t>(~kept);
    worldKeptBelow_ &= static_cast<uint8_t>(~kept);
    for (auto& ch : children_)
        if (ch->worldKeptBelow_ & kept) ch->DropWorldValues(kept);
}

void GameObject::MarkWorldValue(uint8_t kind) const {
    worldKept_ |= kind;
    // Every ancestor of an object that keeps a kind is marked, so the first marked one ends the walk.
    for (const GameObject* g = this; g && !(g->worldKeptBelow_ & kind); g = g->parent_) g->worldKeptBelow_ |= kind;
}

void GameObject::KeepWorldValues() const {
    (void)position();
    (void)rotation();
    (void)lossyScale();
}

Vec3 GameObject::ToParentSpace(Vec3 p) const {
    p = Vec3::Scale(p, localScale_);
    if (localRotation_ != 0) {
        if (localTrigDue_) {
            const float r = localRotation_ * kDeg2Rad;
            localCos_ = std::cos(r);
            localSin_ = std::sin(r);
            localTrigDue_ = false;
        }
        p = {p.x * localCos_ - p.y * localSin_, p.x * localSin_ + p.y * localCos_, p.z};
    }
    return p + localPosition_;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    // Asked many times a frame by bodies, triggers and fighters: walk up in a loop.
    Vec3 p = local;
    for (const GameObject* g = this; g; g = g->parent_) p = g->ToParentSpace(p);
    return p;
}

Vec2 GameObject::TransformPointXY(Vec2 local) const {
    const Vec3 p = ToParentSpace({local.x, local.y, 0});
    // Where p's x and y are the local position's very bits, the walk above gives the world
    // position's x and y: each level's x and y come from the x and y below alone.
    if (SameBits(p.x, localPosition_.x) && SameBits(p.y, localPosition_.y)) return position().xy();
    return (parent_ ? parent_->TransformPoint(p) : p).xy();
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    return Vec3::Scale(p, inverseScale_);
}

Vec3 GameObject::WorkOutPosition() const {
    if (!parent_) return localPosition_;
    worldPosition_ = parent_->TransformPoint(localPosition_);
    MarkWorldValue(kWorldPosition);
    return worldPosition_;
}

void GameObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float GameObject::WorkOutRotation() const {
    if (!parent_) return 0.0f + localRotation_;
    worldRotation_ = parent_->rotation() + localRotation_;
    MarkWorldValue(kWorldRotation);
    return worldRotation_;
}

void GameObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ ? parent_->rotation() : 0.0f));
}

Vec3 GameObject::WorkOutScale() const {
    if (!parent_) return localScale_;
    worldScale_ = Vec3::Scale(parent_->lossyScale(), localScale_);
    MarkWorldValue(kWorldScale);
    return worldScale_;
}

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_) handled |= components_[i]->ReceiveMessage(name, arg);
    return handled;
}

bool GameObject::SendMessageUpwards(std::string_view name, const MessageArg& arg) {
    bool handled = false;
    for (GameObject* g = this; g; g = g->parent_) handled |= g->SendMessage(name, arg);
    return handled;
}

}  // namespace eng
