#pragma once
// Box2D callbacks of one physics world: the layer filter, and the first touch of two solid
// colliders, queued as collision-enter reports. Internal to the physics folder.
#include <box2d/box2d.h>

namespace eng {

class LayerMatrix;
class PhysicsWorld;

class ContactRecorder : public b2ContactListener, public b2ContactFilter {
public:
    ContactRecorder(PhysicsWorld& physics, const LayerMatrix& layers) : physics_(physics), layers_(layers) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;

private:
    PhysicsWorld& physics_;
    const LayerMatrix& layers_;
};

}  // namespace eng
