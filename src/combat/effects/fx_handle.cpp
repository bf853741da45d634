/*
 * Carries one play of an effect from a pooled object to its return. CreateObject takes the object,
 * places it and runs the creation callbacks; a timer or a caller then leads, with or without an
 * end animation, to Complete, which gives the object back. Once isComplete is set, creation,
 * following, timers and time scaling all refuse to start.
 */
#include "combat/effects/fx_handle.h"

#include "actors/animation/player_animator.h"
#include "actors/hero/player_entity.h"
#include "combat/effects/effect_controllers.h"
#include "combat/effects/effect_manager.h"
#include "engine/render/effects/particle_system.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"

namespace game {

namespace {

/// Effects are heard only in a level, and not during the hero's spin shot, which would set off dozens at once.
bool EffectsAreHeard() {
    const Ref<GameManager> level = GameManager::Instance();
    return level && !(level->playerEntity && level->playerEntity->bSiShenAtk);
}

// True only for a node that was set and has since been destroyed. An empty reference is not gone,
// so an effect without a parent still plays.
bool IsGone(const Ref<SceneObject>& node) { return node.Id() != ObjectId() && !node; }

void Cancel(Shared<TimeManager>& timer) { MyTimeManager::RemoveTimer(std::exchange(timer, nullptr)); }

}  // namespace

void FXHandle::CreateObject(Ref<SceneObject> original, Vec3 position) {
    // The template may arrive after the handle has ended or its parent was destroyed; then nothing
    // is taken from the pool.
    if (!original || isComplete || IsGone(setting.Parent)) return;
    if (setting.SoundID != 0 && EffectsAreHeard()) AudioManager::Instance().PlaySounds(setting.SoundID);

    fxObject = ObjectPool::Instance().GetObject(name, original);
    fxCtrl = fxObject->GetComponent<FXController>();
    fxObject->SetActive(true);
    if (fxCtrl && fxCtrl->farCry) fxCtrl->PlayOnAwake();
    if (timeScale != 1) SetParticleSpeed(timeScale);
    Place(position);
    SetLockPositionAction(setting.LockToPosition);

    // Set before the callbacks, so that an onCreateComplete made inside one of them runs at once
    // instead of waiting.
    isInited = true;
    std::exchange(setting.OnCreateComplete, nullptr)(fxObject);
    std::exchange(_onCreateComplete, nullptr)();
}

void FXHandle::Place(Vec3 position) {
    // Read before the new parent and ScaleAdd change it, because ReturnObject restores it. With a
    // scale of 1 and a ScaleAdd of 0.5 this play gets 1.5; without the restoring, the next would
    // get 2.
    pooledScale = fxObject->WorldScale();
    fxObject->SetParent(setting.Parent ? setting.Parent : ObjectPool::Instance().Object());
    if (setting.Parent && setting.UserLocalSpace) {
        fxObject->SetLocalPosition(position);
        fxObject->SetLocalRotation(setting.Rotation);
    } else {
        fxObject->SetPosition(position);
        fxObject->SetRotation(setting.Rotation);
    }
    fxObject->SetLocalScale(fxObject->LocalScale() + setting.ScaleAdd);
}

void FXHandle::onCreateComplete(Action<> callback) {
    if (isInited) return callback();
    // Only one callback can wait; a second call before creation replaces the first.
    _onCreateComplete = std::move(callback);
}

void FXHandle::SetLockPositionAction(Ref<SceneObject> lockToPosition) {
    ClearLockPositionAction();
    // An empty node only stops the following. A destroyed one still has its id and passes this
    // check, and Follow then hides the effect.
    if (isComplete || lockToPosition.Id() == ObjectId()) return;
    m_lockPositionAction = MakeShared<UpdateAction>(Action<>(this, [this, lockToPosition] { Follow(lockToPosition); }));
    UpdateManager::RegistLogic(m_lockPositionAction);
}

void FXHandle::ClearLockPositionAction() {
    if (!m_lockPositionAction) return;
    m_lockPositionAction->Set([] {});  // It may still tick once, when the object is another effect's.
    UpdateManager::UnRegistLogic(std::exchange(m_lockPositionAction, nullptr));
}

void FXHandle::Follow(Ref<SceneObject> node) {
    if (!fxObject) return;
    const bool isShown = node && node->IsActive();
    if (isShown) fxObject->SetPosition(node->Position() + setting.LockPosition);
    if (fxObject->IsActiveSelf() != isShown) fxObject->SetActive(isShown);
}

void FXHandle::SetCompleteTimer(float duration) {
    // A duration of 0 or less also leaves a timer that is already running as it is.
    if (duration > 0) StartTimer(completeTimer, duration, &FXHandle::PlayEndAnimationAndComplete);
}

void FXHandle::StartTimer(Shared<TimeManager>& timer, float seconds, void (FXHandle::*then)()) {
    if (isComplete) return;
    // Starting again replaces the earlier timer, so the two can't both fire.
    Cancel(timer);
    timer = MyTimeManager::AddTimeTask(seconds, {this, then});
    timer->SetTimeScale(timeScale);
}

void FXHandle::PlayEndAnimationAndComplete() {
    // The ending is already playing, so another request must not restart it. Complete can still
    // cut it short.
    if (endAnimatiorTimer) return;
    const bool hasEnding = !isComplete && fxObject && setting.EndDuration > 0;
    const Ref<PlayerAnimator> animator = hasEnding ? fxObject->GetComponent<PlayerAnimator>() : nullptr;
    if (!animator) return Complete();

    animator->PlayAnimation(PlayAnimatorType::End);
    StartTimer(endAnimatiorTimer, setting.EndDuration, &FXHandle::Complete);
}

void FXHandle::Complete() {
    if (isComplete) return Log::Error("[EffectManager] complete completed fxhandle");
    isComplete = true;

    // The list may hold the last reference, and removing the handle from it would then destroy
    // this object halfway through.
    const Shared<FXHandle> self = SharedFrom(this);
    EffectManager::RemoveToAllHandles(self);
    Cancel(completeTimer);
    Cancel(endAnimatiorTimer);
    ClearLockPositionAction();
    if (fxObject) ReturnObject();
    fxCtrl = nullptr;

    // The callbacks often hold this handle.
    _onCreateComplete = nullptr;
    setting.OnCreateComplete = nullptr;
    // Runs last, when the timers are cancelled and the object has been returned, so the callback
    // sees a handle that has fully ended.
    std::exchange(setting.OnRelease, {})();
}

void FXHandle::ReturnObject() {
    ObjectPool& pool = ObjectPool::Instance();
    if (fxObject->Parent() != pool.Object()) fxObject->SetParent(pool.Object());
    fxObject->SetLocalScale(pooledScale);
    // CreateObject sets the speed only when the scale is not 1, so a changed speed must not stay
    // on the pooled object.
    if (timeScale != 1) SetParticleSpeed(1);

    const bool farCry = fxCtrl && fxCtrl->farCry;
    if (farCry) fxCtrl->End(true);
    pool.SetObject(name, fxObject, farCry);
}

void FXHandle::SetTimeScale(float scale) {
    if (scale == timeScale || !setting.IsCanTimeScale || isComplete) return;
    // Before creation the scale is only remembered; CreateObject and StartTimer apply it when
    // there is something to scale.
    timeScale = scale;
    if (completeTimer) completeTimer->SetTimeScale(scale);
    if (endAnimatiorTimer) endAnimatiorTimer->SetTimeScale(scale);
    if (fxObject) SetParticleSpeed(scale);
}

void FXHandle::SetParticleSpeed(float speed) {
    for (const auto& system : fxObject->GetComponentsInChildren<ParticleSystem>(Among::All)) {
        system->simulationSpeed = speed;
    }
}

}  // namespace game
