#pragma once

#include "combat/projectiles/flying_straight_line_object.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// Flies straight out until it hits, meets a wall or runs out of time, and then returns to its thrower.
class FlyingStraightLineBoomerangObject : public FlyingStraightLineObject {
public:
    void Describe(Fields& fields) override;

    void IUpdate() override;
    void OnHit(Ref<SceneObject> hitedGo) override;

    bool IsBack() const { return m_handle->isBack; }
    void SetIsBack(bool value) { m_handle->isBack = value; }
    /// On the way back it can hit everyone again.
    void GoBack();

    float maxFlyDuration = 0;  ///< Seconds until it turns by itself; never for 0 or less.
    Vec3 backPositionOffset;
    float backSpeedP = 1;  ///< The factor on its speed on the way back.
    Ref<TrailRenderer> trailRenderer1;
    Ref<TrailRenderer> trailRenderer2;

protected:
    void OnStartFly(const Shared<FlyHandle>& flying) override;
    void OnCollider(Ref<Collider> item) override;
    void Advance() override;

private:
    void SetBackTimer();
    void ClearBackTimer();

    Ref<SceneObject> m_backTarget;
    Shared<TimeManager> m_backTimer;
};

}  // namespace game
