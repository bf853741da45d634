/*
 * Takes a projectile from its hits through completion and recovery to clearing. `Hit` tells the
 * launcher, then the flying object, and may go on to `CompleteFly`, which runs the closing
 * callbacks, recovers the handle if so configured and ends in `Clear`. `Clear` stops the mover,
 * removes timers and tickers and leaves the volley. Callbacks can lead back into these methods, so
 * flags are set and members emptied before the calls that could repeat them.
 */
#include "combat/projectiles/fly_handle.h"

#include "combat/effects/fx_handle.h"
#include "combat/projectiles/fire_context.h"
#include "combat/projectiles/flying_object.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/update/update_manager.h"

namespace game {

// A launcher's callback that throws is guarded, so that its projectile still ends and goes back to the pool.

void FlyHandle::CompleteFly() {
    // The flag is set before anything else runs, so a hit and the length timer cannot both
    // complete the flight.
    if (std::exchange(_onComplete, true)) return;
    const auto pin = Pin();
    // `_onComplete` is already set, so this hit does not complete the flight again through
    // `isCompleteOnHit`.
    if (isHitOnComplete) Hit(nullptr);
    if (const Ref<FlyingObject> flight = OwnFlight()) flight->OnFlyingComplete();
    Guard("projectile completion", [this] { std::exchange(OnComplete, {})(m_flyingObject); });
    if (onCompleteAutoRecovery) Recover(false);
    Clear();
}

void FlyHandle::Hit(Ref<SceneObject> gameObject) {
    // A hit that is raised while another is being handled is ignored.
    if (_onHit || !IsFlying()) return;
    const auto pin = Pin();
    _onHit = true;
    ++_hitCount;
    // The launcher comes first: the damage belongs to the leg that has ended, and the flight may start another.
    Guard("projectile hit", [&] { OnHit(m_flyingObject, gameObject, _hitCount); });
    // The launcher's callback may have ended the flight. Then only the hit effect is played, and
    // only if the flying object still belongs to this handle.
    if (IsFlying()) {
        m_flyingObject->OnHit(gameObject);
    } else if (const Ref<FlyingObject> ended = OwnFlight()) {
        ended->PlayHitFX(gameObject);
    }
    if (isCompleteOnHit) CompleteFly();
    _onHit = false;
}

void FlyHandle::Recover(bool clear) {
    const auto pin = Pin();
    if (clear) Clear();
    isRecovered = true;
    // Taken out before it is called, so a second recovery does not run it again.
    std::exchange(OnRecovery, {})(m_flyingObject);

    // These often lead back to this handle.
    OnComplete.Clear();
    OnHit = nullptr;
    skillContext = nullptr;
}

void FlyHandle::Clear() {
    if (const Ref<FlyingObject> flight = OwnFlight()) {
        flight->SetTimeScale(1);
        if (const auto action = FlyingUpdateAction()) action->StopUpdate();
    }
    isCleared = true;
    m_flyingUpdateAction = {};
    MyTimeManager::RemoveTimer(std::exchange(LengthTimer, nullptr));
    if (fireContext) std::exchange(fireContext, nullptr)->Remove(this);
    ejectionIndex = 0;
    _tempHitList.clear();
    ClearTempTimers();
    ClearTempUpdateActions();
}

void FlyHandle::SetLengthTimer() {
    MyTimeManager::RemoveTimer(std::exchange(LengthTimer, nullptr));
    // A duration of 0 or less means no time limit.
    if (MaxDuration <= 0) return;
    LengthTimer = MyTimeManager::AddTimeTask(MaxDuration, {this, &FlyHandle::CompleteFly}, true);
    LengthTimer->SetTimeScale(FlightTimeScale());
}

Shared<TimeManager> FlyHandle::AddTimer(float seconds, Action<> action) {
    const Shared<TimeManager> timer = MyTimeManager::AddTimeTask(seconds, std::move(action), true);
    timer->SetTimeScale(FlightTimeScale());
    m_timers.push_back(timer);
    return timer;
}

void FlyHandle::PassTimeScale(float scale) {
    if (const auto action = FlyingUpdateAction()) action->SetTimeScale(scale);
    if (LengthTimer) LengthTimer->SetTimeScale(scale);
    for (const Shared<TimeManager>& timer : m_timers) timer->SetTimeScale(scale);
}

void FlyHandle::ClearTempTimers() {
    // The list is emptied before the loop, so a timer added meanwhile lands in the new list and
    // does not disturb the iteration.
    for (const Shared<TimeManager>& timer : std::exchange(m_timers, {})) MyTimeManager::RemoveTimer(timer);
}

void FlyHandle::ClearTempUpdateActions() {
    for (const Ticker& action : std::exchange(m_updateActions, {})) {
        // The list does not record which loop a ticker joined, so it is taken off both.
        UpdateManager::UnRegistLogic(action);
        UpdateManager::UnRegistFixed(action);
    }
}

void FlyHandle::ClearEffects() {
    for (const Shared<FXHandle>& effect : std::exchange(m_effectHandles, {})) {
        if (effect && !effect->isComplete) effect->Complete();
    }
}

Ref<IFlyingObjectUpdateAction> FlyHandle::FlyingUpdateAction() const {
    return m_flyingUpdateAction.As<IFlyingObjectUpdateAction>();
}

void FlyHandle::SetFlyingUpdateAction(Ticker action) {
    m_flyingUpdateAction = std::move(action);
    // A mover set in mid-flight takes on the time scale that already applies.
    if (const auto mover = FlyingUpdateAction()) mover->SetTimeScale(FlightTimeScale());
}

Ref<FlyingObject> FlyHandle::OwnFlight() const {
    // The flying object may carry another handle by now, and then this one must not stop or
    // rescale its flight.
    return m_flyingObject && m_flyingObject->m_handle.Get() == this ? m_flyingObject : nullptr;
}

float FlyHandle::FlightTimeScale() const { return m_flyingObject ? m_flyingObject->TimeScale() : 1; }

}  // namespace game
