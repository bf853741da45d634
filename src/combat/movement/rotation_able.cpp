/*
 * Turns an object by interpolating from a start rotation to a target while `m_progress` runs from
 * 0 to 1. Points are converted to angles and speeds to durations, until each request ends in the
 * `Quat` form of `LookAtByTime`, which stores the turn and enables the component. Enabling
 * registers it for logic ticks, and disabling unregisters it.
 */
#include "combat/movement/rotation_able.h"

#include <limits>
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(RotationAble);

namespace {

/// `LockingAt` leaves a smaller difference alone.
constexpr float kLockTolerance = 1;

}  // namespace

void RotationAble::Describe(Fields& fields) { fields("Speed", Speed); }

void RotationAble::OnEnable() {
    // Progress starts at 1, so enabling it before there is a turn has no effect. `SetAble(false)`
    // leaves the progress as it is, which lets the turn resume later.
    if (m_progress < 1 && m_able) {
        UpdateManager::RegistLogic(this);
    } else {
        SetEnabled(false);
    }
}

void RotationAble::OnDisable() { UpdateManager::UnRegistLogic(this); }

void RotationAble::SetAble(bool able) {
    m_able = able;
    SetEnabled(able);
}

void RotationAble::LookToByTime(Vec3 position, float duration, Space space) {
    LookToByTime(position, duration, kUp, space);
}

void RotationAble::LookToByTime(Vec3 position, float duration, Vec3 up, Space space) {
    LookAtByTime(AnglesFacing(position, up), duration, space);
}

void RotationAble::LookToBySpeed(Vec3 position, Space space) { LookToBySpeed(position, Speed, space); }

void RotationAble::LookToBySpeed(Vec3 position, float angleSpeed, Space space) {
    LookToBySpeed(position, angleSpeed, kUp, space);
}

void RotationAble::LookToBySpeed(Vec3 position, float angleSpeed, Vec3 up, Space space) {
    LookAtBySpeed(AnglesFacing(position, up), angleSpeed, space);
}

void RotationAble::LookAtByTime(Vec3 target, float duration, Space space) {
    LookAtByTime(Current(space), Euler(target), duration, space);
}

void RotationAble::LookAtBySpeed(Vec3 target, float angleSpeed, Space space) {
    const float angle = Angle(Current(space), Euler(target));
    // At 720 degrees a second, 180 degrees take 0.25 seconds. An angle of 0 is handled apart, so
    // that a speed of 0 does not give 0 / 0.
    LookAtByTime(target, angle == 0 ? 0 : angle / angleSpeed, space);
}

void RotationAble::LookAtByTime(Quat start, Quat target, float duration, Space space) {
    m_start = start;
    m_target = target;
    m_progress = 0;
    m_space = space;
    // A duration of 0 becomes a huge but finite speed, which finishes the turn in one tick.
    m_speed = duration == 0 ? std::numeric_limits<float>::max() : 1 / duration;
    SetEnabled(true);
}

void RotationAble::LockingAt(Quat target) {
    const Quat current = Current(m_space);
    // Closes a share of the angle that is left, so the steps shrink near the target. With
    // `m_speed` 4, a tick of 0.02 seconds would close 8 percent.
    if (Angle(current, target) >= kLockTolerance) Apply(Lerp(current, target, UpdateManager::LogicFrameTime * m_speed));
}

void RotationAble::LookAtComplete() {
    m_progress = 1;
    Stop();
}

void RotationAble::IUpdate() {
    if (!IsActiveAndEnabled()) return;  // It was stopped earlier in this tick.
    // The tick that brings the progress to 1 still applies its rotation; the one after it ends the
    // turn.
    if (m_progress >= 1) return LookAtComplete();
    if (timeScale == 0) return;
    m_progress += m_speed * UpdateManager::LogicFrameTime * timeScale;
    Apply(Lerp(m_start, m_target, m_progress));
}

Vec3 RotationAble::AnglesFacing(Vec3 position, Vec3 up) const {
    return ToEuler(LookRotation(WithY(position - Object()->Position(), 0), up));
}

Quat RotationAble::Current(Space space) const {
    return space == Space::Self ? Object()->LocalRotation() : Object()->Rotation();
}

void RotationAble::Apply(Quat rotation) {
    if (m_space == Space::Self) {
        Object()->SetLocalRotation(rotation);
    } else {
        Object()->SetRotation(rotation);
    }
}

}  // namespace game
