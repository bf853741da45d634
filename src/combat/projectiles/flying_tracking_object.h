#pragma once

#include "combat/projectiles/flying_object.h"

namespace game {

/// Homes in on its handle's target, and stays where it is once that is gone.
class FlyingTrackingObject : public FlyingObject, public IFlyingObjectUpdateAction {
public:
    void Describe(Fields& fields) override;

    void StartUpdate(bool reset) override;
    void StopUpdate() override;
    void IUpdate() override;
    float TimeScale() const override { return FlyingObject::TimeScale(); }
    void SetTimeScale(float scale) override { FlyingObject::SetTimeScale(scale); }

    Vec3 targetPositionOffset;
    float hitRange = 0;  ///< The radius of its contact test; none for 0 or less.
    bool lookAtTarget = false;

protected:
    void OnStartFly(const Shared<FlyHandle>& flying) override;
    void OnTimeScaleUpdate(float /*scale*/) override {}
    virtual void CheckHit();

private:
    int m_currentCheckHitFrame = 0;
};

}  // namespace game
