#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that walks: it slides along what it meets, and knows no gravity. Setting its object's position
/// teleports it. `Scenes::FindComponents<CharacterController>()` lists them. The default is a person on its feet.
class CharacterController : public CapsuleCollider, public Mobile {
public:
    CharacterController();

    void Describe(Fields& fields) override;

    /// Moves its object by as much of `motion` as there is room for, after stepping out of anything it stands in.
    /// Does nothing while it is switched off.
    void Move(Vec3 motion);

    float SkinWidth() const { return skinWidth; }

private:
    Quat ShapeRotation() const override { return {}; }

    float skinWidth = 0.05f;  ///< The gap that it keeps.
    float slopeLimit = 45;    ///< Anything steeper is a wall...
    float stepOffset = 0.8f;  ///< ...unless its top is at most this far above the feet.
};

}  // namespace engine
