#pragma once

#include "combat/projectiles/flying_straight_line_object.h"

namespace game {

/// A straight flight whose child "tuowei1" weaves from side to side as it advances. The root waits at the start, and
/// catches up only at a contact.
class FlyingWavyLineObject : public FlyingStraightLineObject {
public:
    void OnHit(Ref<SceneObject> hitedGo) override;

    Ref<SceneObject> traChild;  ///< Where the projectile really is.

protected:
    void OnStartFly(const Shared<FlyHandle>& flying) override;
    void OnCollider(Ref<Collider> item) override;
    void CheckCollider() override;
    void Advance() override;

private:
    void CatchUp();

    float swayTime = 0;
};

}  // namespace game
