#include "engine/scene/GameObject.h"

#include <algorithm>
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
    components_.push_back(std::move(c));
    if (destroyed_) {
        // Added to an object already torn down: it never runs, and the frame loop never
        // holds it, so nothing touches it once the object's memory goes.
        raw->destroyed_ = true;
        raw->Expire();
        return raw;
    }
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
}  // namespace

Vec3 GameObject::TransformPoint(Vec3 local) const {
    // Asked many times a frame by bodies, triggers and fighters: walk up in a loop.
    Vec3 p = local;
    for (const GameObject* g = this; g; g = g->parent_)
        p = Rotate(Vec3::Scale(p, g->localScale_), g->localRotation_) + g->localPosition_;
    return p;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

Vec3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void GameObject::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float GameObject::rotation() const { return (parent_ ? parent_->rotation() : 0.0f) + localRotation_; }

void GameObject::SetRotation(float degrees) {
    localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec3 GameObject::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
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
