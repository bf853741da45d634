/*
 * Steers a projectile straight at its handle's target, aiming anew every logic tick, so the path
 * curves as the target moves. OnStartFly registers it for updates, and IUpdate then moves it,
 * tests for contact and may turn it.
 */
#include "combat/projectiles/flying_tracking_object.h"

#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(FlyingTrackingObject);

void FlyingTrackingObject::Describe(Fields& fields) {
    FlyingObject::Describe(fields);
    fields("targetPositionOffset", targetPositionOffset);
    fields("hitRange", hitRange);
    fields("lookAtTarget", lookAtTarget);
}

void FlyingTrackingObject::OnStartFly(const Shared<FlyHandle>& flying) {
    m_currentCheckHitFrame = 0;
    flying->SetFlyingUpdateAction(this);
    StartUpdate(true);
}

void FlyingTrackingObject::StartUpdate(bool /*reset*/) { UpdateManager::RegistLogic(this); }

void FlyingTrackingObject::StopUpdate() { UpdateManager::UnRegistLogic(this); }

void FlyingTrackingObject::IUpdate() {
    if (!IsMoving()) return;
    const Ref<SceneObject> target = m_handle->TargetTransform;
    // Losing the target only ends the updates; the flight is not completed here.
    if (!target) return StopUpdate();

    // The direction is taken before the step, and the same value later turns the object.
    const Vec3 direction = Normalized(target->Position() + targetPositionOffset - Object()->Position());
    Object()->SetPosition(Object()->Position() + direction * TickDistance());
    CheckHit();
    if (lookAtTarget) Object()->SetForward(direction);
}

void FlyingTrackingObject::CheckHit() {
    if (hitRange > 0) CheckColliderSphere(hitRange);
}

}  // namespace game
