#pragma once
// A node of the scene tree: name, tag, layer, active flag, parent and ordered children,
// a 2D transform (local position, scale and z rotation) and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

namespace eng {

class World;

class GameObject : public Object {
public:
    ~GameObject() override;

    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Active state: own flag, and whether it and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy. SetParent keeps the local transform values.
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Finds a descendant by name or by a "a/b/c" path of names.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    GameObject* root();

    // Transform. Positions carry z for draw order; rotation is about z, in degrees.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    // World values are kept between reads (see worldKept_): read many times a frame, they change
    // far less often.
    Vec3 position() const { return worldKept_ & kWorldPosition ? worldPosition_ : WorkOutPosition(); }
    void SetPosition(Vec3 world);
    float rotation() const { return worldKept_ & kWorldRotation ? worldRotation_ : WorkOutRotation(); }
    void SetRotation(float degrees);
    Vec3 lossyScale() const { return worldKept_ & kWorldScale ? worldScale_ : WorkOutScale(); }
    Vec3 TransformPoint(Vec3 local) const;
    // TransformPoint's x and y (which no z changes), bit for bit, from the kept world position
    // when the point lands on this object's own origin: a collider without an offset.
    Vec2 TransformPointXY(Vec2 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // A count that moves on whenever this object's world transform may change. Reading it keeps
    // the world values, so that a change above reaches this object: the same count read twice
    // means the very same world transform (position, rotation, scale, TransformPoint) in between.
    uint32_t worldTransformStamp() const {
        if (parent_ && (worldKept_ & kAllWorld) != kAllWorld) KeepWorldValues();
        return transformStamp_;
    }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->destroyed_) continue;  // asked first: it is cheaper than the class
            if (auto* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeInHierarchy()) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Sends a named message to this object's components, and then its ancestors'.
    bool SendMessage(std::string_view name, const MessageArg& arg = {});
    bool SendMessageUpwards(std::string_view name, const MessageArg& arg = {});

    bool destroyed() const { return destroyed_; }

    // The template node this object was made from (for copies); null for code-made objects.
    const std::shared_ptr<const nlohmann::json>& templateSource() const { return templateSource_; }
    void SetTemplateSource(std::shared_ptr<const nlohmann::json> s) { templateSource_ = std::move(s); }

private:
    friend class World;
    GameObject(World& world, std::string name);
    void Expire() { ExpireHandles(); }
    Component* Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_) {
            if (c->destroyed_) continue;  // asked first: it is cheaper than the class
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        }
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void PropagateActive(bool parentActive);

    // World values kept between reads. Each is worked out by the very same walk up the parents as
    // without keeping, so it is the value that walk would give now; it is dropped when a local
    // value of this object or of an ancestor changes, or the object changes parent.
    enum : uint8_t { kWorldPosition = 1, kWorldRotation = 2, kWorldScale = 4, kAllWorld = 7 };
    // A local value changed: drops the kinds `own` of this object and `below` of its descendants.
    void LocalTransformChanged(uint8_t own, uint8_t below);
    void DropWorldValues(uint8_t kinds);
    void MarkWorldValue(uint8_t kind) const;
    void KeepWorldValues() const;
    Vec3 WorkOutPosition() const;
    float WorkOutRotation() const;
    Vec3 WorkOutScale() const;
    // This object's local transform applied to a point of its own space.
    Vec3 ToParentSpace(Vec3 p) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool keepAcrossLoads_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    Vec3 inverseScale_{1, 1, 1};  // 1 / each scale (0 for 0), for the walks back from world space
    float localRotation_ = 0;
    // cos and sin of the local rotation, worked out on the first walk after it changed.
    mutable float localCos_ = 1, localSin_ = 0;
    mutable bool localTrigDue_ = false;
    mutable uint8_t worldKept_ = 0;       // kinds whose value below is current
    mutable uint8_t worldKeptBelow_ = 0;  // kinds this object or a descendant may keep
    mutable Vec3 worldPosition_{};
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    uint32_t transformStamp_ = 0;  // see worldTransformStamp()
    std::shared_ptr<const nlohmann::json> templateSource_;
};

}  // namespace eng
