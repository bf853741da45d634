/*
 * Carries a projectile along a line or an arc to the end point of its handle, and then ends the
 * flight or waits for the landing. OnStartFly calls Flying, whose update action feeds each point
 * to MoveTo; a progress of 1 leads to FlyComplete, which completes the flight or sets a timer for
 * Land. Derived classes decide how the contact test starts and what a landing does. Timers,
 * contact tests and bound effects are registered with the handle, so that they can be stopped
 * along with the launch.
 */
#include "combat/projectiles/flying_path_object.h"

#include "combat/effects/effect_manager.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"

namespace game {

namespace {

// An effect that is already complete is left alone, so its end animation is not started twice.
void EndEffect(const Shared<FXHandle>& effect) {
    if (effect && !effect->isComplete) effect->PlayEndAnimationAndComplete();
}

}  // namespace

void FlyingPathObject::Describe(Fields& fields) {
    FlyingObject::Describe(fields);
    fields("speedType", speedType);
    fields("interpolationType", interpolationType);
    fields("usedFixedUpdate", usedFixedUpdate);
    fields("speed", speed);
    fields("randomRotationSpeed", randomRotationSpeed);
    fields("hitRange", hitRange);
    fields("delayComplete", delayComplete);
    fields("slerpCenterOffset", slerpCenterOffset);
    fields("handleHitCompleteEffect", handleHitCompleteEffect);
    fields("hitCompleteEffectInfo", hitCompleteEffectInfo);
    fields("warningEffectInfo", warningEffectInfo);
    fields("handleDelayCompleteEffect", handleDelayCompleteEffect);
    fields("rotationFlowParent", rotationFlowParent);
    fields("delayCompleteEffectInfo", delayCompleteEffectInfo);
}

void FlyingPathObject::OnStartFly(const Shared<FlyHandle>& flying) {
    speed = flying->Speed;
    // Has to match the update list that MakePath picks, since the tumbling of each step is scaled
    // by this length.
    m_usedTime = usedFixedUpdate ? Time::kPhysicsStep : UpdateManager::LogicFrameTime;
    m_startPosition = Object()->Position();
    m_endPosition = flying->EndPosition;
    if (rotationFlowParent && flying->Parent) Object()->SetRotation(flying->Parent->Rotation());

    Flying(m_startPosition, m_endPosition, m_usedTime, slerpCenterOffset);
    SetHitUpdateAction();
    ShowWarning();
}

void FlyingPathObject::ShowWarning() {
    if (warningEffectInfo.Name.empty()) return;
    m_warningEffectHandle = EffectManager::PlayEffect(warningEffectInfo, Object(), nullptr, m_handle->EndPosition);
    m_handle->EffectHandles().push_back(m_warningEffectHandle);
    // The marker did not exist when the scale was last set, so it is brought into line here;
    // launched during a pause, it starts frozen.
    OnTimeScaleUpdate(TimeScale());
}

void FlyingPathObject::OnTimeScaleUpdate(float scale) {
    if (m_warningEffectHandle && !m_warningEffectHandle->isComplete) m_warningEffectHandle->SetTimeScale(scale);
}

// Emptying the member keeps later changes of the time scale, and the next launch, away from the
// ended marker.
void FlyingPathObject::OnFlyingComplete() { EndEffect(std::exchange(m_warningEffectHandle, nullptr)); }

void FlyingPathObject::Flying(Vec3 start, Vec3 end, float usedTime, Vec3 centerOffset) {
    // A second leg, such as a boomerang's return, replaces the first; otherwise two actions would
    // move the same object.
    if (const auto previous = m_handle->FlyingUpdateAction()) previous->StopUpdate();
    const Shared<InterpolationUpdateAction> path = MakePath(start, end, centerOffset);
    // An action can run once more after it was stopped, when the component may already serve
    // another launch. The step therefore checks the launch that it was made for, not m_handle.
    const auto follow = [this, launch = Ref(*m_handle), usedTime](Vec3 point, float progress) {
        if (launch && launch->IsFlying()) MoveTo(point, progress, usedTime);
    };
    path->SetUpdateAction({this, follow});
    // The axis is drawn anew for each leg, before the action starts and can use it.
    if (randomRotationSpeed > 0) m_rotationDirction = RandomSpinAxis();
    path->StartUpdate(true);
    m_handle->SetFlyingUpdateAction(path);
}

Shared<InterpolationUpdateAction> FlyingPathObject::MakePath(Vec3 start, Vec3 end, Vec3 centerOffset) const {
    const UpdateType list = usedFixedUpdate ? UpdateType::Fixed : UpdateType::Logic;
    switch (interpolationType) {
        case Interpolation::Line: return MakeShared<LineInterpolationUpdateAction>(start, end, speedType, speed, list);
        case Interpolation::Slerp:
            return MakeShared<SlerpInterpolationUpdateAction>(start, end, speedType, speed, centerOffset, list);
    }
    // Reached only by a value outside the enum. On the first leg the error goes up to FlyObject,
    // which recovers the projectile.
    throw Error("未知的插值方式");
}

void FlyingPathObject::MoveTo(Vec3 point, float progress, float usedTime) {
    if (randomRotationSpeed > 0) {
        // At 180 degrees a second, a step of 0.02 seconds and a scale of 0.5, it turns by 1.8
        // degrees a step.
        Object()->Rotate(m_rotationDirction * (randomRotationSpeed * usedTime * TimeScale()));
    } else {
        // It turns before it moves, because once it stands on the point there is no direction left
        // to face.
        Object()->LookAt(point);
    }
    Object()->SetPosition(point);
    if (progress < 1) return;

    // The last point is reported even if a pause began just before it. The arrival then waits for the pause to end.
    if (IsThisPausing()) {
        m_handle->AddTimer(0, {this, &FlyingPathObject::FlyComplete});
    } else {
        FlyComplete();
    }
}

// Stopping the old test first leaves at most one running for this component, also when a new
// interval is asked for.
void FlyingPathObject::StartHitAction(int ticks) {
    StopHitAction();
    if (hitRange <= 0) return;
    m_hitAction = MakeShared<UpdateAction>(Action<>(this, &FlyingPathObject::CheckHit), ticks);
    UpdateManager::RegistLogic(m_hitAction);
    m_handle->UpdateActions().push_back(m_hitAction);
}

void FlyingPathObject::StopHitAction() {
    // The member is emptied as the test is taken off, so a second call, as from a hit and then
    // from the end of the flight, does nothing.
    if (m_hitAction) UpdateManager::UnRegistLogic(std::exchange(m_hitAction, {}));
}

void FlyingPathObject::FlyComplete() {
    // Played before CompleteFly, which can send the projectile back to the pool, while the effect
    // still needs its place and its handle.
    m_hitCompleteEffectHandle = PlayHere(hitCompleteEffectInfo, handleHitCompleteEffect);
    // With a delay of 0 the flight ends here and Land is not called; with 1.5, Land follows after
    // 1.5 seconds of the flight's own time, so a pause extends the wait.
    if (delayComplete <= 0) return m_handle->CompleteFly();
    const auto land = [this] {
        // The timer has fired, so its reference is dropped before Land, which may end the flight.
        m_delayComplete = nullptr;
        Land();
    };
    m_delayComplete = m_handle->AddTimer(delayComplete, {this, land});
}

void FlyingPathObject::PlayLandingEffect() {
    m_delayCompleteEffectHandle = PlayHere(delayCompleteEffectInfo, handleDelayCompleteEffect);
}

Shared<FXHandle> FlyingPathObject::PlayHere(const EffectPlayInfo& request, bool endsWithProjectile) {
    if (request.Name.empty()) return nullptr;
    const Shared<FXHandle> effect = EffectManager::PlayEffect(request, Object(), nullptr, {}, true);
    if (endsWithProjectile) {
        // The callback holds the effect itself, not the member, which the next launch may
        // overwrite. It is added during the flight because the launch clears OnRecovery before it
        // starts.
        m_handle->OnRecovery += [effect](Ref<FlyingObject>) { EndEffect(effect); };
        m_handle->EffectHandles().push_back(effect);
    }
    return effect;
}

}  // namespace game
