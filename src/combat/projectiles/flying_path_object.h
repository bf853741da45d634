#pragma once

#include "combat/projectiles/flying_object.h"
#include "foundation/update/interpolation_update_action.h"

namespace game {

/// The shape of a path: straight, or an arc.
NAMED_ENUM(Interpolation, Line, Slerp);

/// Base of the flights that travel to their handle's end point under a warning marker, and land there after a delay.
class FlyingPathObject : public FlyingObject {
public:
    void Describe(Fields& fields) override;
    void OnFlyingComplete() override;

    SpeedType speedType = SpeedType::TimeLength;
    Interpolation interpolationType = Interpolation::Line;
    bool usedFixedUpdate = false;            ///< It moves at physics steps instead of logic ticks.
    float speed = 0;                         ///< Taken from the handle.
    float randomRotationSpeed = 0;           ///< Degrees a second. Above 0 it tumbles instead of facing its way.
    float hitRange = 0;                      ///< The radius of its contact test; none for 0 or less.
    float delayComplete = 0;                 ///< Seconds from arrival to landing; with 0 or less it ends on arrival.
    Vec3 slerpCenterOffset;                  ///< From the middle of the line to the centre of the arc.
    bool handleHitCompleteEffect = false;    ///< The arrival effect ends with the projectile.
    EffectPlayInfo hitCompleteEffectInfo;    ///< On arrival.
    EffectPlayInfo warningEffectInfo;        ///< Relative to the end point, until the flight ends.
    bool handleDelayCompleteEffect = false;  ///< The landing effect ends with the projectile.
    bool rotationFlowParent = false;         ///< It starts turned like its shooter.
    EffectPlayInfo delayCompleteEffectInfo;  ///< On landing.

protected:
    void OnStartFly(const Shared<FlyHandle>& flying) override;
    void OnTimeScaleUpdate(float scale) override;

    /// Starts the contact test.
    virtual void SetHitUpdateAction() = 0;
    /// Sets off on a leg; `usedTime` is the length of one step.
    virtual void Flying(Vec3 start, Vec3 end, float usedTime, Vec3 centerOffset);
    virtual void CheckHit() { CheckColliderSphere(hitRange); }
    /// It has arrived.
    virtual void FlyComplete();
    /// The delay after its arrival is over.
    virtual void Land() = 0;

    /// Tests at the next logic tick, and then every `ticks`.
    void StartHitAction(int ticks);
    void StopHitAction();
    void PlayLandingEffect();

    Vec3 m_startPosition;
    Vec3 m_endPosition;
    float m_usedTime = 0;
    Shared<FXHandle> m_delayCompleteEffectHandle;

private:
    Shared<InterpolationUpdateAction> MakePath(Vec3 start, Vec3 end, Vec3 centerOffset) const;
    void MoveTo(Vec3 point, float progress, float usedTime);
    void ShowWarning();
    /// Nothing if the request has no name.
    Shared<FXHandle> PlayHere(const EffectPlayInfo& request, bool endsWithProjectile);

    Vec3 m_rotationDirction;
    Ticker m_hitAction;
    Shared<FXHandle> m_warningEffectHandle;
    Shared<FXHandle> m_hitCompleteEffectHandle;
    Shared<TimeManager> m_delayComplete;
};

}  // namespace game
