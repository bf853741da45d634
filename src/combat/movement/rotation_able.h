#pragma once

#include "foundation/update/update_able.h"

namespace game {

/// Whether a rotation is the world's or relative to the parent.
NAMED_ENUM(Space, World, Self);

/// Turns its object on logic ticks. It is enabled only while it turns, and a new turn replaces the one under way.
class RotationAble : public Component, public IUpdateAble, public ITimeScaleAble {
public:
    void Describe(Fields& fields) override;

    // These face a point, whatever its height.
    void LookToByTime(Vec3 position, float duration, Space space);
    void LookToByTime(Vec3 position, float duration, Vec3 up, Space space);
    void LookToBySpeed(Vec3 position, Space space);
    void LookToBySpeed(Vec3 position, float angleSpeed, Space space);
    void LookToBySpeed(Vec3 position, float angleSpeed, Vec3 up, Space space);

    // These reach a rotation, given as Euler angles.
    void LookAtByTime(Vec3 target, float duration, Space space);
    void LookAtBySpeed(Vec3 target, float angleSpeed, Space space);

    void LookAtByTime(Quat start, Quat target, float duration, Space space);
    /// One smoothing step at the pace of the last turn, for following a target tick by tick.
    void LockingAt(Quat target);

    void Stop() { SetEnabled(false); }
    void LookAtComplete();

    bool Able() const { return m_able; }
    /// Forbids turning, or lets an unfinished turn go on.
    void SetAble(bool able);
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override { timeScale = scale; }
    void IUpdate() override;

    float Speed = 720;  ///< Degrees a second.

private:
    void Awake() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;

    Vec3 AnglesFacing(Vec3 position, Vec3 up) const;
    Quat Current(Space space) const;
    void Apply(Quat rotation);

    float m_speed = 0;  ///< Progress per second.
    Quat m_start;
    Quat m_target;
    float m_progress = 1;
    Space m_space = Space::World;
    bool m_able = true;
    float timeScale = 1;
};

}  // namespace game
